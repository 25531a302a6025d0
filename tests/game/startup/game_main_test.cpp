// The whole start-up run in this process, on the sample game's data, with the player's input
// injected through the main loop's event source and frames timed by a stepping clock: the
// logos, the loading, the main menu's name prompt answered by typing, the close request
// answered by a click on "yes", and what the run leaves on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/app/win32_application.h"
#include "core/profiles/profile.h"
#include "core/singleton.h"
#include "game/startup/game_main.h"
#include "graphics/graphics.h"
#include "platform/events.h"
#include "scene/window.h"
#include "shell/edit_box_window.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "startup_harness.h"
#include "support/temp_dir.h"

namespace startup_test {
namespace {

namespace fs = std::filesystem;
using platform::Event;
using platform::EventType;

constexpr double kFrame = 1.0 / 60.0;
// A run that has not finished its script by then is stuck.
constexpr int kMaxFrames = 60 * 120;
constexpr int kEnterKey = 28;

// Each Now() is one frame later than the last.
class SteppingClock : public platform::IClock {
public:
    double Now() override { return m_time += kFrame; }

private:
    double m_time = 0.0;
};

// Plays a script of steps: each waits for its condition, then sends its events; a gap in the
// events lets one frame run.
class PlayerScript : public platform::IEventSource {
public:
    using Events = std::vector<std::optional<Event>>;
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<Events()> events;
    };

    explicit PlayerScript(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    bool Poll(Event& out) override {
        if (!m_pending.empty()) {
            std::optional<Event> next = m_pending.front();
            m_pending.pop_front();
            if (!next) return CountFrame();
            out = *next;
            return true;
        }
        if (m_quit) {
            out.type = EventType::Quit;
            out.code = m_quitCode;
            m_quit = false;
            return true;
        }
        if (m_next < m_steps.size() && m_steps[m_next].ready()) {
            for (const std::optional<Event>& event : m_steps[m_next].events()) {
                m_pending.push_back(event);
            }
            ++m_next;
        }
        return CountFrame();
    }
    void Wait() override {}
    void PushQuit(int code) override {
        m_quit = true;
        m_quitCode = code;
    }

    // The step the script waits for, or empty when every step has been played.
    std::string Waiting() const { return m_next < m_steps.size() ? m_steps[m_next].what : ""; }

private:
    bool CountFrame() {
        if (++m_frames > kMaxFrames) PushQuit(1);
        return false;
    }

    std::vector<Step> m_steps;
    std::deque<std::optional<Event>> m_pending;
    size_t m_next = 0;
    int m_frames = 0;
    bool m_quit = false;
    int m_quitCode = 0;
};

Event KeyEvent(EventType type, int key) {
    Event event;
    event.type = type;
    event.key = key;
    return event;
}

PlayerScript::Events TypeName(const std::vector<std::pair<int, std::string>>& keys) {
    PlayerScript::Events events;
    for (const auto& [code, text] : keys) {
        events.push_back(KeyEvent(EventType::KeyDown, code));
        Event typed;
        typed.type = EventType::TextInput;
        typed.text = text;
        events.push_back(typed);
        events.push_back(std::nullopt);
        events.push_back(KeyEvent(EventType::KeyUp, code));
        events.push_back(std::nullopt);
    }
    events.push_back(KeyEvent(EventType::KeyDown, kEnterKey));
    events.push_back(std::nullopt);
    events.push_back(KeyEvent(EventType::KeyUp, kEnterKey));
    return events;
}

// A left click at a point of the logical screen (y downwards), in window pixels.
PlayerScript::Events ClickAt(int x, int y) {
    const platform::WindowArea area = cGraphics::Instance()->GetScreenAreaInWindow();
    Event event;
    event.x = area.x + x * area.width / 1024;
    event.y = area.y + y * area.height / 768;
    PlayerScript::Events events;
    event.type = EventType::MouseMotion;
    events.push_back(event);
    events.push_back(std::nullopt);
    event.type = EventType::MouseButtonDown;
    events.push_back(event);
    events.push_back(std::nullopt);
    event.type = EventType::MouseButtonUp;
    events.push_back(event);
    return events;
}

bool Working(cWindow* window) {
    return window && window->IsVisible() && window->GetState() == cWindow::kWorking;
}

// The process's environment and folder as a player's start has them, put back afterwards.
class PlayerEnvironment {
public:
    explicit PlayerEnvironment(const fs::path& home) : m_folder(fs::current_path()) {
        Set("XDG_DATA_HOME", (home / "data").string());
        Set("XDG_RUNTIME_DIR", home.string());
        Set("HOME", home.string());
        fs::current_path(cSampleServices::Folder());
    }
    ~PlayerEnvironment() {
        fs::current_path(m_folder);
        for (const auto& [name, value] : m_saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    fs::path m_folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(GameMainRun, ANewPlayerNamesThemselfAndQuitsThroughTheQuestion) {
    SingletoneBase::DestroyAll();
    testing_support::TempDir home;
    PlayerEnvironment environment(home.path());
    PlayerScript script({
        {"the name prompt", [] { return Working(g_editBox); },
         [] { return TypeName({{30, "A"}, {32, "d"}, {30, "a"}}); }},
        {"the new player", [] { return cProfile::GetCurrent() != nullptr; },
         [] {
             Event close;
             close.type = EventType::CloseRequest;
             return PlayerScript::Events{close};
         }},
        // The question's "yes" sits at (422, 304) from the bottom left.
        {"the quit question", [] { return Working(g_messageBoxYesNo); },
         [] { return ClickAt(422, 768 - 304); }},
    });
    SteppingClock clock;
    cWin32Application::Instance()->SetEventSource(&script);
    cWin32Application::Instance()->SetClock(&clock);
    StartupParams params;
    const int result = GameMain(params);
    EXPECT_EQ(script.Waiting(), "");
    SingletoneBase::DestroyAll();

    EXPECT_EQ(result, 0);
    const fs::path folder = home.path() / "data" / "Quenby's games" / "lk4";
    const std::string log = home.Read("data/Quenby's games/lk4/lk4.txt");
    EXPECT_NE(log.find("there is no player yet, so it asks for a name"), std::string::npos) << log;
    EXPECT_NE(log.find(" Log end: "), std::string::npos) << log;
    // The game held the lock where the player's files are, beside the session's own.
    EXPECT_TRUE(fs::exists(folder / "Sample_2my_project.lock"));
    EXPECT_TRUE(fs::exists(home.path() / "Sample_2my_project.lock"));
    EXPECT_NE(home.Read("data/Quenby's games/lk4/lk4.xml").find("video.width"), std::string::npos);
    // "PRFL", version 17, one player "Ada", who is the current one.
    const std::string list = home.Read("data/Quenby's games/lk4/profiles.data");
    const std::string ada("A\0d\0a\0", 6);
    const std::string expected = std::string("PRFL\x11\0\0\0\x01\0\0\0\x03\0\0\0", 16) + ada +
                                 std::string("\x03\0\0\0", 4) + ada;
    EXPECT_EQ(list, expected);
}

}  // namespace
}  // namespace startup_test
