// Base class of every worker thread (builders, the location loader, sound streaming). A thread
// is created stopped and starts at the first Resume. It is never killed or suspended: its
// destructor asks it to stop and waits for it, so a thread is never cut off holding a lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class cThread {
public:
    cThread() = default;
    virtual ~cThread();
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Starts the thread the first time; later calls change nothing. Returns the number of
    // holds released: 1 when this call started the thread, 0 otherwise.
    int Resume();
    bool IsStarted() const { return m_thread.joinable(); }

    // Asks Run to return at its next safe point and wakes a Sleep in progress.
    void RequestStop();
    bool StopRequested() const { return m_stop.load(); }
    // RequestStop, then waits for Run to return. Subclasses whose Run reads their own members
    // call it first in their destructor, before those members go. Never call it while holding
    // a lock that Run may need. From the thread itself it only requests the stop.
    void Stop();

protected:
    // The body of the thread; long bodies check StopRequested between steps.
    virtual void Run() = 0;
    // Waits for `seconds` or until a stop is requested; false when the stop came.
    bool Sleep(double seconds);

private:
    static void Trampoline(cThread* self);

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
};
