// Base class of every worker thread (builders, the location loader, sound streaming). A thread
// is created stopped and starts at the first Resume. It is never killed or frozen: Suspend and
// the destructor ask the body to stop at its next safe point, so a thread is never cut off
// holding a lock. A body may delete its own object; the thread then runs out on its own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class cThread {
public:
    cThread();
    // From another thread: asks the body to stop and waits until it has returned. From the
    // thread itself (the body deleting its object): lets the thread run out on its own.
    virtual ~cThread();
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Starts the thread the first time; later calls change nothing. Returns the number of
    // holds released: 1 when this call started the thread, 0 otherwise. The body may delete
    // the object before this returns.
    int Resume();
    bool IsStarted() const;
    // Whether the body has returned (false before Resume).
    bool IsFinished() const;

    // Asks the body to return at its next safe point and wakes a Sleep in progress; never
    // waits, so it is safe while holding a lock the body needs. Returns 1 when the thread was
    // running, else 0. A suspended thread does not start again.
    int Suspend();
    bool StopRequested() const;
    // Suspend, then waits for the body to return. Subclasses whose Run reads their own
    // members call it first in their destructor, before those members go; the base's
    // destructor calls it for the others. Never call it while holding a lock that Run may
    // need. From the thread itself it only requests the stop.
    void Stop();

protected:
    // The body of the thread; long bodies check StopRequested between steps. Not pure: a
    // thread deleted right after Resume whose destructor does not call Stop may start its body
    // only once the object is down to this base, and then runs this empty one.
    virtual void Run() {}
    // Waits for `seconds` or until a stop is requested; false when the stop came.
    bool Sleep(double seconds);

private:
    // Shared by the object and its running thread, so the thread's last steps never touch
    // the object, which its body may have deleted.
    struct Control {
        std::mutex mutex;
        std::condition_variable changed;
        bool stop = false;
        bool finished = false;
        bool started = false;
        // Set once Resume has handed the thread over; the body waits for it.
        bool released = false;
        std::thread::id id;
    };

    static void Trampoline(cThread* self, std::shared_ptr<Control> control);
    bool OnOwnThread() const;

    std::shared_ptr<Control> m_control;
};
