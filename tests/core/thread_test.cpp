#include "core/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>

#include "core/critical_section.h"

namespace {

// Counts its passes until it is asked to stop; the counters live outside the object, so they
// can be read after it is gone.
struct Passes {
    std::atomic<int> passes{0};
    std::atomic<bool> returned{false};
    std::promise<void> firstPass;
};

class LoopingThread : public cThread {
public:
    LoopingThread(Passes& passes, double sleepSeconds)
        : m_passes(passes), m_sleepSeconds(sleepSeconds) {}
    ~LoopingThread() override { Stop(); }

protected:
    void Run() override {
        while (!StopRequested()) {
            if (m_passes.passes++ == 0) m_passes.firstPass.set_value();
            Sleep(m_sleepSeconds);
        }
        m_passes.returned = true;
    }

private:
    Passes& m_passes;
    const double m_sleepSeconds;
};

// Generous for a loaded machine; only a missing wake-up ever reaches it.
constexpr auto kHangBound = std::chrono::seconds(60);

TEST(Thread, StaysStoppedUntilResumed) {
    Passes passes;
    LoopingThread thread(passes, 10.0);
    EXPECT_FALSE(thread.IsStarted());
    EXPECT_EQ(passes.passes.load(), 0);
    EXPECT_EQ(thread.Resume(), 1);
    EXPECT_EQ(thread.Resume(), 0);
    passes.firstPass.get_future().wait();
    EXPECT_TRUE(thread.IsStarted());
}

TEST(Thread, DestructionWakesASleepingBodyAndWaitsForIt) {
    auto passes = std::make_shared<Passes>();
    // The body sleeps an hour per pass: only the stop request's wake-up ends it in time.
    auto* thread = new LoopingThread(*passes, 3600.0);
    thread->Resume();
    passes->firstPass.get_future().wait();
    std::promise<bool> destroyed;
    std::future<bool> done = destroyed.get_future();
    // Destroyed on a helper, so a body that is never woken fails the test instead of hanging
    // it; the helper is then left behind with the passes it still reads.
    std::thread([thread, passes, promise = std::move(destroyed)]() mutable {
        delete thread;
        promise.set_value(passes->returned.load());
    }).detach();
    ASSERT_EQ(done.wait_for(kHangBound), std::future_status::ready)
        << "the destructor did not wake the sleeping body";
    EXPECT_TRUE(done.get()) << "the destructor returned before the body did";
}

TEST(Thread, ANeverStartedThreadIsDestroyedWithoutRunning) {
    Passes passes;
    {
        LoopingThread thread(passes, 10.0);
        EXPECT_FALSE(thread.IsStarted());
        EXPECT_FALSE(thread.IsFinished());
    }
    EXPECT_EQ(passes.passes.load(), 0);
    EXPECT_FALSE(passes.returned.load());
}

TEST(Thread, ASuspendedThreadNeverStarts) {
    Passes passes;
    {
        LoopingThread thread(passes, 10.0);
        EXPECT_EQ(thread.Suspend(), 0);
        thread.Resume();
    }
    EXPECT_EQ(passes.passes.load(), 0);
}

// Takes the caller's lock on every pass, as a builder takes the scene manager's.
class LockingThread : public cThread {
public:
    LockingThread(std::mutex& section, std::atomic<int>& passes)
        : m_section(section), m_passes(passes) {}
    ~LockingThread() override { Stop(); }

protected:
    void Run() override {
        while (!StopRequested()) {
            std::lock_guard lock(m_section);
            ++m_passes;
        }
    }

private:
    std::mutex& m_section;
    std::atomic<int>& m_passes;
};

TEST(Thread, SuspendDoesNotWaitForABodyThatNeedsTheCallersLock) {
    std::mutex section;
    std::atomic<int> passes{0};
    LockingThread thread(section, passes);
    {
        std::unique_lock lock(section);
        thread.Resume();
        // The body is blocked on the lock held here: a Suspend that waited would never return.
        EXPECT_EQ(thread.Suspend(), 1);
        EXPECT_TRUE(thread.StopRequested());
    }
    thread.Stop();
    EXPECT_TRUE(thread.IsFinished());
    const int stoppedAt = passes.load();
    EXPECT_LE(stoppedAt, 1);
}

// Deletes itself, as the location loader does, at once or after its last step.
class SelfDeletingThread : public cThread {
public:
    explicit SelfDeletingThread(std::latch& done) : m_done(done) {}

protected:
    void Run() override {
        std::latch& done = m_done;
        delete this;
        done.count_down();
    }

private:
    std::latch& m_done;
};

TEST(Thread, ABodyMayDeleteItsOwnObjectBeforeResumeReturns) {
    // Many immediate self-deletions: one that wins the race against Resume's own steps
    // touches freed memory (the sanitizer build reports it).
    constexpr int kThreads = 3000;
    std::latch done(kThreads);
    for (int i = 0; i < kThreads; ++i) EXPECT_EQ((new SelfDeletingThread(done))->Resume(), 1);
    done.wait();
}

// Returns at once; the counters outlive it.
class QuickThread : public cThread {
public:
    explicit QuickThread(std::atomic<int>& runs) : m_runs(runs) {}
    ~QuickThread() override { Stop(); }

protected:
    void Run() override { ++m_runs; }

private:
    std::atomic<int>& m_runs;
};

TEST(Thread, DestructionIsSafeInEveryOrderAroundTheStart) {
    constexpr int kRounds = 500;
    std::atomic<int> runs{0};
    int expected = 0;
    for (int i = 0; i < kRounds; ++i) {
        // Destroyed while the body may still be starting.
        auto racing = std::make_unique<QuickThread>(runs);
        racing->Resume();
        racing.reset();
        ++expected;
        // Destroyed after the body has returned.
        auto finished = std::make_unique<QuickThread>(runs);
        finished->Resume();
        finished->Stop();
        EXPECT_TRUE(finished->IsFinished());
        finished.reset();
        ++expected;
        // Destroyed without ever starting.
        auto idle = std::make_unique<QuickThread>(runs);
        idle.reset();
        // Every destroyed thread that started has run its body whole.
        ASSERT_EQ(runs.load(), expected);
    }
}

// Needs nothing of its own, so it leaves the stop to the base's destructor.
class IdleThread : public cThread {
protected:
    void Run() override {}
};

TEST(Thread, ASubclassWithoutADestructorIsSafeToDeleteBeforeOrAfterItsBody) {
    constexpr int kRounds = 2000;
    for (int i = 0; i < kRounds; ++i) {
        // The body may start only while the object is being destroyed.
        auto racing = std::make_unique<IdleThread>();
        racing->Resume();
        racing.reset();
        // The body has returned before the object goes.
        auto finished = std::make_unique<IdleThread>();
        finished->Resume();
        finished->Stop();
        ASSERT_TRUE(finished->IsFinished());
        finished.reset();
    }
}

// Holds the section while it takes it again, and counts under it from two threads.
class CountingThread : public cThread {
public:
    CountingThread(CriticalSection& section, int& counter)
        : m_section(section), m_counter(counter) {}
    ~CountingThread() override { Stop(); }

protected:
    void Run() override {
        for (int i = 0; i < 10000; ++i) {
            CriticalSectionLock outer(&m_section);
            CriticalSectionLock inner(&m_section);
            ++m_counter;
        }
    }

private:
    CriticalSection& m_section;
    int& m_counter;
};

TEST(CriticalSection, SerialisesThreadsThatReenterIt) {
    CriticalSection section;
    int counter = 0;
    {
        CountingThread first(section, counter);
        CountingThread second(section, counter);
        first.Resume();
        second.Resume();
    }
    EXPECT_EQ(counter, 20000);
}

}  // namespace
