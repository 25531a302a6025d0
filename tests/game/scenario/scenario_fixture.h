// The fixture of the script tests: a recording location, the probe keyword, and the log's
// lines while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probe_command.h"
#include "recording_host.h"

class ScenarioTest : public testing::Test {
protected:
    ScenarioTest();
    ~ScenarioTest() override;

    // Wraps the states in a script element and loads them, selecting "main"; ' quotes become
    // " ones.
    void Load(const std::string& states, const std::string& state = "main");
    // Steps n times; the probes' trace of each step, steps joined by " | ".
    std::string Steps(int n);
    // How many log lines hold the text.
    static size_t LogCount(const std::string& text);
    static std::vector<std::string>& LogLines();

    RecordingHost host;
};
