// Runs one disabled test case of this test program in a child process, for tests that have to
// watch a process die. The child finds its task in the environment variables it is given.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

struct ChildResult {
    bool exited = false;    // ended by exit, with `status` as its code
    bool signaled = false;  // ended by the signal `status`
    int status = 0;
};

// Starts this program with only `testName` (e.g. "CrashProbe.DISABLED_Run") enabled, with
// `environment` added, and standard output and error sent to `output`; waits for it.
ChildResult RunTestInChild(const std::string& testName,
                           const std::map<std::string, std::string>& environment,
                           const std::filesystem::path& output);

}  // namespace testing_support
