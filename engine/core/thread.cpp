#include "core/thread.h"

#include <chrono>
#include <system_error>

#include "core/crash/crash_handler.h"
#include "core/log.h"

cThread::cThread() : m_control(std::make_shared<Control>()) {}

cThread::~cThread() {
    if (OnOwnThread()) return;  // the body deleted its object; the thread runs out alone
    Stop();
}

void cThread::Trampoline(cThread* self, std::shared_ptr<Control> control) {
    // A stack overflow on this thread is reported only from a signal stack of its own.
    PrepareCrashStackForThread();
    {
        // Resume hands the thread over before the body runs, so a body that deletes its
        // object at once never races Resume's own bookkeeping.
        std::unique_lock lock(control->mutex);
        control->changed.wait(lock, [&] { return control->released; });
    }
    self->Run();
    // The object may be gone now: only the shared control is touched.
    std::lock_guard lock(control->mutex);
    control->finished = true;
    control->changed.notify_all();
}

int cThread::Resume() {
    const std::shared_ptr<Control> control = m_control;
    std::lock_guard lock(control->mutex);
    // A thread asked to stop before it ever ran has nothing left to do.
    if (control->started || control->stop) return 0;
    std::thread thread;
    try {
        thread = std::thread(&cThread::Trampoline, this, control);
    } catch (const std::system_error& error) {
        LOG_ERROR("Could not start a thread: %s", error.what());
        return 0;
    }
    control->started = true;
    control->id = thread.get_id();
    // Waiting for the end goes through the control, so no thread ever joins itself and a
    // self-deleting body needs nothing from the object.
    thread.detach();
    control->released = true;
    control->changed.notify_all();
    return 1;
}

bool cThread::IsStarted() const {
    std::lock_guard lock(m_control->mutex);
    return m_control->started;
}

bool cThread::IsFinished() const {
    std::lock_guard lock(m_control->mutex);
    return m_control->finished;
}

bool cThread::OnOwnThread() const {
    std::lock_guard lock(m_control->mutex);
    return m_control->started && m_control->id == std::this_thread::get_id();
}

int cThread::Suspend() {
    std::lock_guard lock(m_control->mutex);
    m_control->stop = true;
    m_control->changed.notify_all();
    return m_control->started && !m_control->finished ? 1 : 0;
}

bool cThread::StopRequested() const {
    std::lock_guard lock(m_control->mutex);
    return m_control->stop;
}

void cThread::Stop() {
    Suspend();
    if (OnOwnThread()) return;
    std::unique_lock lock(m_control->mutex);
    m_control->changed.wait(lock, [this] { return !m_control->started || m_control->finished; });
}

bool cThread::Sleep(double seconds) {
    std::unique_lock lock(m_control->mutex);
    const auto timeout = std::chrono::duration<double>(seconds);
    return !m_control->changed.wait_for(lock, timeout, [this] { return m_control->stop; });
}
