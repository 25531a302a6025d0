#include "core/thread.h"

#include <chrono>

#include "core/crash/crash_handler.h"

cThread::~cThread() {
    if (!m_thread.joinable()) return;
    if (m_thread.get_id() == std::this_thread::get_id()) {
        // Deleted from its own Run: the body returns right after, touching nothing of the
        // object, so the thread may simply run out on its own.
        m_thread.detach();
        return;
    }
    Stop();
}

void cThread::Trampoline(cThread* self) {
    // A stack overflow on this thread is reported only from a signal stack of its own.
    PrepareCrashStackForThread();
    // Nothing may follow Run: the object may have deleted itself inside it.
    self->Run();
}

int cThread::Resume() {
    if (m_thread.joinable()) return 0;
    m_thread = std::thread(&cThread::Trampoline, this);
    return 1;
}

void cThread::RequestStop() {
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_stop = true;
    }
    m_wake.notify_all();
}

void cThread::Stop() {
    RequestStop();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

bool cThread::Sleep(double seconds) {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    const auto timeout = std::chrono::duration<double>(seconds);
    return !m_wake.wait_for(lock, timeout, [this] { return m_stop.load(); });
}
