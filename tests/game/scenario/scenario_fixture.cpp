/*
 * Runs test scripts in the recording host; the probes' trace and the log lines gather in static
 * stores that outlive a test, so the constructor empties both.
 */
#include "scenario_fixture.h"

#include "core/log.h"

ScenarioTest::ScenarioTest() {
    cProbe::Register();
    cProbe::Trace().clear();
    LogLines().clear();
    cLog::SetDebugOutput([](const std::string& line) { LogLines().push_back(line); });
}

ScenarioTest::~ScenarioTest() {
    cLog::SetDebugOutput(nullptr);
}

std::string ScenarioTest::ScriptText(const std::string& states) {
    std::string text = "<script>" + states + "</script>";
    for (char& c : text) {
        if (c == '\'') c = '"';
    }
    return text;
}

void ScenarioTest::Load(const std::string& states, const std::string& state) {
    host.LoadScript(ScriptText(states), state);
}

std::string ScenarioTest::Steps(int n) {
    std::string steps;
    for (int i = 0; i < n; ++i) {
        // Cleared before each step, so the first entry leaves out what loading traced.
        cProbe::Trace().clear();
        host.Step();
        // The separator is added even for an empty trace: two silent steps give " | ".
        steps += (i ? " | " : "") + cProbe::Trace();
    }
    return steps;
}

size_t ScenarioTest::LogCount(const std::string& text) {
    size_t count = 0;
    // Adds 0 or 1, so a line repeating the text counts once.
    for (const std::string& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
}

std::vector<std::string>& ScenarioTest::LogLines() {
    static std::vector<std::string> lines;
    return lines;
}
