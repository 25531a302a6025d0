#include "core/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "core/critical_section.h"

namespace {

// Counts its passes until it is asked to stop.
class LoopingThread : public cThread {
public:
    ~LoopingThread() override { Stop(); }
    std::atomic<int> passes{0};
    std::promise<void> firstPass;

protected:
    void Run() override {
        while (!StopRequested()) {
            if (passes++ == 0) firstPass.set_value();
            Sleep(10.0);
        }
    }
};

TEST(Thread, StaysStoppedUntilResumed) {
    LoopingThread thread;
    EXPECT_FALSE(thread.IsStarted());
    EXPECT_EQ(thread.passes.load(), 0);
    EXPECT_EQ(thread.Resume(), 1);
    EXPECT_EQ(thread.Resume(), 0);
    thread.firstPass.get_future().wait();
    EXPECT_TRUE(thread.IsStarted());
}

TEST(Thread, DestructionWakesASleepingBodyAndWaitsForIt) {
    auto thread = std::make_unique<LoopingThread>();
    thread->Resume();
    thread->firstPass.get_future().wait();
    // The body sleeps for ten seconds per pass; the stop request must cut that short.
    thread.reset();
    SUCCEED();
}

TEST(Thread, ANeverStartedThreadIsDestroyedWithoutRunning) {
    auto thread = std::make_unique<LoopingThread>();
    thread.reset();
    SUCCEED();
}

// Deletes itself at the end of its body, as the location loader does.
class SelfDeletingThread : public cThread {
public:
    explicit SelfDeletingThread(std::promise<void>& done) : m_done(done) {}

protected:
    void Run() override {
        std::promise<void>& done = m_done;
        delete this;
        done.set_value();
    }

private:
    std::promise<void>& m_done;
};

TEST(Thread, ABodyMayDeleteItsOwnObject) {
    std::promise<void> done;
    (new SelfDeletingThread(done))->Resume();
    done.get_future().wait();
    SUCCEED();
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
