/*
 * Keeps the owning thread's id in an atomic so any thread can compare itself with it. Before
 * SetGlThread runs, the default id matches no running thread, so OnGlThread is false everywhere.
 */
#include "platform/gl/gl_thread.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/platform_log.h"

namespace platform::gl {
namespace {

std::atomic<std::thread::id> g_glThread{};

}  // namespace

void SetGlThread() {
    g_glThread.store(std::this_thread::get_id());
}

bool OnGlThread() {
    return g_glThread.load() == std::this_thread::get_id();
}

void CheckGlThread(const char* where) {
#ifndef NDEBUG
    if (!OnGlThread()) {
        Log(LogLevel::Error, "OpenGL call off the main thread: %s", where);
        std::abort();
    }
#else
    (void)where;
#endif
}

}  // namespace platform::gl
