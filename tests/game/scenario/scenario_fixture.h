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

    // The states in a script element; the tests quote with ' for readability, the reader
    // takes ".
    static std::string ScriptText(const std::string& states);
    // Loads ScriptText(states), selecting `state`.
    void Load(const std::string& states, const std::string& state = "main");
    // Steps n times; the probes' trace of each step, steps joined by " | ".
    std::string Steps(int n);
    // How many log lines hold the text.
    static size_t LogCount(const std::string& text);
    static std::vector<std::string>& LogLines();

    RecordingHost host;
};
