// Stand-ins for the main loop's clock, event source and game: scripted times, scripted
// events and a game that records every call, so the loop runs without a window.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/app/game_base.h"
#include "platform/events.h"

namespace testing_support {

// Returns the scripted times in turn, then keeps the last one.
class FakeClock : public platform::IClock {
public:
    explicit FakeClock(std::vector<double> times) : m_times(std::move(times)) {}
    double Now() override;

private:
    std::vector<double> m_times;
    size_t m_next = 0;
};

// Each Poll takes the next scripted entry: an event, or "nothing waiting" for an empty one.
// With the script used up, nothing is ever waiting.
class FakeEventSource : public platform::IEventSource {
public:
    void Add(platform::EventType type);
    void Add(const platform::Event& event) { m_script.push_back(event); }
    void AddNothing() { m_script.push_back(std::nullopt); }
    bool Poll(platform::Event& out) override;
    void Wait() override { ++waits; }
    void PushQuit(int code) override;
    bool CursorPosition(int& x, int& y) override;

    int waits = 0;
    // What CursorPosition tells; none: it cannot tell.
    std::optional<std::pair<int, int>> cursor;

private:
    std::deque<std::optional<platform::Event>> m_script;
};

// Records "update <dt>", "render" and "ready?" in call order. Update returns the scripted
// results in turn and false once they are used up; IsDeviceReady likewise (true when used up).
class RecordingGame : public cGameBase {
public:
    bool IsDeviceReady() override;
    bool Update(float dt) override;
    void Render() override { calls.push_back("render"); }

    std::vector<bool> updateResults;
    std::deque<bool> readiness;
    std::vector<float> steps;
    std::vector<std::string> calls;
};

}  // namespace testing_support
