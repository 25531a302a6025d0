/*
 * Checks that a named lock admits one process at a time, using forked children as the rival
 * processes. Each child reports through its exit status, 1 for acquired and 0 for refused, and the
 * lock files go to a temporary folder set through the environment.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "support/temp_dir.h"

namespace {

// Runs `body` in a child process and returns its exit status (or -1 when it did not exit).
int InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    // _exit skips the exit handlers and buffers inherited from the test process, which must run
    // only once, in the parent.
    if (pid == 0) _exit(body());
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int TryLock(const char* name) {
    platform::SingleInstanceLock lock;
    return lock.Acquire(name) ? 1 : 0;
}

class SingleInstance : public testing::Test {
protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", m_folder.path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }

    testing_support::TempDir m_folder;
};

TEST_F(SingleInstance, ASecondProcessIsRefusedWhileTheFirstHoldsTheLock) {
    platform::SingleInstanceLock lock;
    ASSERT_TRUE(lock.Acquire("Sample_2my_project"));
    EXPECT_EQ(InChild([] { return TryLock("Sample_2my_project"); }), 0);
    EXPECT_EQ(InChild([] { return TryLock("other_name"); }), 1);
    lock.Release();
    EXPECT_EQ(InChild([] { return TryLock("Sample_2my_project"); }), 1);
}

TEST_F(SingleInstance, TheLockEndsWithTheProcessThatHeldIt) {
    // The child exits without releasing, as a crashed game would.
    ASSERT_EQ(InChild([] {
                  // Left undeleted, so no destructor releases the lock and only the end of the
                  // process can.
                  auto* lock = new platform::SingleInstanceLock;
                  return lock->Acquire("Sample_2my_project") ? 1 : 0;
              }),
              1);
    platform::SingleInstanceLock lock;
    EXPECT_TRUE(lock.Acquire("Sample_2my_project"));
    EXPECT_EQ(platform::SingleInstanceLock::PathFor("Sample_2my_project"),
              (m_folder.path() / "Sample_2my_project.lock").string());
}

TEST_F(SingleInstance, AnUnusableLockFolderDoesNotStopTheProgram) {
    setenv("XDG_RUNTIME_DIR", (m_folder.path() / "missing").c_str(), 1);
    platform::SingleInstanceLock lock;
    // Acquire succeeds without a lock, so callers must ask IsHeld to know whether one exists.
    EXPECT_TRUE(lock.Acquire("Sample_2my_project"));
    EXPECT_FALSE(lock.IsHeld());
}

}  // namespace
