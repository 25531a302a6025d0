/*
 * Plays back what a test scripted, one entry for each call, with a fixed answer once a script has
 * run out.
 */
#include "support/fake_loop.h"

namespace testing_support {

double FakeClock::Now() {
    if (m_times.empty()) return 0.0;
    // The index stops at the last entry while m_next goes on growing: times {1, 2} give 1, 2, 2.
    // An empty list has to return earlier, as size() - 1 would wrap.
    const double now = m_times[std::min(m_next, m_times.size() - 1)];
    ++m_next;
    return now;
}

void FakeEventSource::Add(platform::EventType type) {
    platform::Event event;
    event.type = type;
    m_script.push_back(event);
}

bool FakeEventSource::Poll(platform::Event& out) {
    if (m_script.empty()) return false;
    std::optional<platform::Event> next = m_script.front();
    m_script.pop_front();
    // The empty entry has been taken off the script, so the next Poll moves on to what follows it.
    if (!next) return false;
    out = *next;
    return true;
}

void FakeEventSource::PushQuit(int code) {
    platform::Event event;
    event.type = platform::EventType::Quit;
    event.code = code;
    m_script.push_back(event);
}

bool RecordingGame::IsDeviceReady() {
    calls.push_back("ready?");
    if (readiness.empty()) return true;
    const bool ready = readiness.front();
    readiness.pop_front();
    return ready;
}

bool RecordingGame::Update(float dt) {
    calls.push_back("update " + std::to_string(dt));
    // Before the push, steps.size() is the index of this call's result.
    const bool result = steps.size() < updateResults.size() && updateResults[steps.size()];
    steps.push_back(dt);
    return result;
}

bool FakeEventSource::CursorPosition(int& x, int& y) {
    if (!cursor) return false;
    x = cursor->first;
    y = cursor->second;
    return true;
}

}  // namespace testing_support
