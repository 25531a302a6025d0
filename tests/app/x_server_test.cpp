// The built game on a real X server (Xvfb), played through xdotool as a person plays: full
// screen at 1280x1024 on a first start, the name typed in 12 ms taps, three letters taken back
// with BackSpace taps and Return tapped, quick clicks (moved and clicked at once) to the options
// window, back, and out through the quit box; once more with the game's frames slowed by a busy
// loop on its one processor, and once in a 1024x768 window. The clicks are aimed where the
// scenes place the buttons, mapped into the window the way the picture fills it (with black
// bars in full screen): that they land shows that the game's cursor, which picks the buttons,
// lines up with the X pointer. Every wait is for a line of the game's log, a file or a window,
// never for time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/support/played_game.h"
#include "app/support/x_display.h"
#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "game/support/sample_services.h"
#include "support/game_process.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace {

namespace fs = std::filesystem;
using app_testing::XDisplay;
using testing_support::GameProcess;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr float kLogicalWidth = 1024.0f;
constexpr float kLogicalHeight = 768.0f;
// Only a game that hangs waits this long for one condition, however loaded the machine.
constexpr auto kHangGuard = std::chrono::minutes(5);

const char kWindowedConfig[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n\t<config>\n"
    "\t\t<item id=\"video.window\" value=\"true\"/>\n\t</config>\n</config>";

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The clicks land off the buttons' centres, each near another corner (the wide buttons are
// 200 x 44, the box's 160 x 44), so a cursor that the game places more than 9 units off the
// X pointer upwards or downwards, or 30 sideways, misses one of them: less than the black
// bars' 25.6 units in full screen.
constexpr Point kWideReach{70.0f, 13.0f};
constexpr Point kSmallReach{55.0f, 13.0f};

// The place a scene gives an object: the translations of the path's nodes, from the scene
// source's resource of that name, added up (the sample game's shell scenes neither turn nor
// scale). Each path segment names a direct child, or failing that the first node of that
// name further down.
std::optional<Point> ScenePlace(const std::string& file, const std::string& resource,
                                const std::string& path) {
    const fs::path source = fs::path(GAME_SOURCE_DIR) / "demo/data/shell" / file;
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cMemoryStream stream;
    stream.Write(bytes.data(), int(bytes.size()));
    stream.Seek(0, kSeekBegin);
    cXmlDocument document(stream);
    const std::function<const cXmlNode*(const cXmlNode*, const std::string&, int)> find =
        [&](const cXmlNode* parent, const std::string& name, int depth) -> const cXmlNode* {
        for (const cXmlNode* child = parent->GetFirstChild(); child; child = child->GetNext()) {
            if (GetAttribute(*child, "name", "") == name) return child;
        }
        if (depth == 0) return nullptr;
        for (const cXmlNode* child = parent->GetFirstChild(); child; child = child->GetNext()) {
            if (const cXmlNode* found = find(child, name, depth - 1)) return found;
        }
        return nullptr;
    };
    const cXmlNode* node = find(&document.GetRoot(), resource, 2);
    Point place;
    std::istringstream segments(path);
    for (std::string segment; node && std::getline(segments, segment, '/');) {
        node = find(node, segment, 8);
        if (!node) break;
        std::istringstream local(GetAttribute(*node, "local", ""));
        std::vector<float> numbers;
        for (float number; local >> number;) numbers.push_back(number);
        if (numbers.size() == 12) {
            place.x += numbers[9];
            place.y += numbers[10];
        }
    }
    if (!node) return std::nullopt;
    return place;
}

class XServerGame : public testing::Test {
protected:
    XServerGame() : m_display(kScreenWidth, kScreenHeight, m_home.path() / "xvfb.txt") {}

    // Plays the whole round; in a window of the logical size, or full screen; slowed or not.
    void Play(bool windowed, bool slow) {
        ASSERT_FALSE(m_display.Name().empty()) << m_display.Error();
        ASSERT_FALSE(app_testing::FindProgram("xdotool").empty())
            << "xdotool is not installed (the Debian package xdotool, which the test command "
               "installs from scripts/packages.txt)";
        if (windowed)
            m_home.Write(std::string(app_testing::kPlayerFolder) + "/lk4.xml", kWindowedConfig);
        std::unique_ptr<app_testing::SharedProcessor> processor;
        if (slow) {
            processor = std::make_unique<app_testing::SharedProcessor>();
            ASSERT_TRUE(processor->IsBusy()) << "no busy loop to share the processor with";
            processor->StartOnIt([this] { StartGame(); });
        } else {
            StartGame();
        }
        ASSERT_TRUE(m_game && m_game->Started());
        if (slow) {
            EXPECT_EQ(AllowedProcessors(m_game->Pid()).find_first_of(",-"), std::string::npos)
                << "the game may run on " << AllowedProcessors(m_game->Pid());
        }

        ASSERT_TRUE(WaitForLog("Window 'Edit Box' is open"));
        const Geometry window = WaitForWindow(windowed ? int(kLogicalWidth) : kScreenWidth,
                                              windowed ? int(kLogicalHeight) : kScreenHeight);
        ASSERT_GT(window.width, 0) << "the game's window never had its size";
        m_picture = PictureIn(window);
        // The keyboard goes to the window under the pointer.
        ASSERT_TRUE(Move({kLogicalWidth / 2, kLogicalHeight / 2}));
        ASSERT_TRUE(m_display.Xdotool({"type", "--delay", "12", "Marigoldxyz"}));
        ASSERT_TRUE(m_display.Xdotool(
            {"key", "--delay", "12", "BackSpace", "BackSpace", "BackSpace", "Return"}));
        ASSERT_TRUE(WaitForLog("Window 'Edit Box' is closed")) << "Return took no effect";
        ASSERT_TRUE(WaitFor([this] { return ProfilesHold(u"Marigold"); }))
            << "profiles.data names no player Marigold";
        EXPECT_FALSE(ProfilesHold(u"Marigoldx")) << "a BackSpace tap was lost";

        ASSERT_TRUE(WaitForLog("Window 'Main Menu' is open"));
        ClickAt("page_rotate.resource", "page_rotate", "rt/target", "mainmenu.resource", "mainmenu",
                "options", {kWideReach.x, -kWideReach.y});
        ASSERT_TRUE(WaitForLog("Window 'Options Menu' is open")) << "the menu took no click";
        ClickAt("", "", "", "options.resource", "options", "window_options/close",
                {-kWideReach.x, kWideReach.y});
        ASSERT_TRUE(WaitForLog("Window 'Options Menu' is closed")) << "the options took no click";
        ClickAt("page_rotate.resource", "page_rotate", "rt/target", "mainmenu.resource", "mainmenu",
                "quit", {-kWideReach.x, -kWideReach.y});
        ASSERT_TRUE(WaitForLog("Window 'Message Box (Yes/No )' is open"))
            << "the menu took no click after the options";
        ClickAt("", "", "", "mb_yn.resource", "mb_yn", "window_profile_small/yes",
                {kSmallReach.x, kSmallReach.y});
        ASSERT_TRUE(WaitFor([this] { return m_game->HasEnded(); })) << "yes did not end the game";
        EXPECT_EQ(m_game->Wait(), 0) << m_home.Read("errors.txt");

        EXPECT_EQ(WindowLines(),
                  (std::vector<std::string>{"'Edit Box' is open", "'Edit Box' is closed",
                                            "'Options Menu' is open", "'Options Menu' is closed",
                                            "'Message Box (Yes/No )' is open"}));
    }

    void StartGame() {
        testing_support::GameStart start;
        start.environment = {
            {"DISPLAY", m_display.Name()},
            {"XDG_DATA_HOME", (m_home.path() / "data").string()},
            {"XDG_RUNTIME_DIR", (m_home.path() / "run").string()},
            {"HOME", m_home.path().string()},
            {"SDL_AUDIODRIVER", "dummy"},
            // The test command's offscreen driver, or a desktop's own, would miss the server.
            {"SDL_VIDEODRIVER", "x11"},
            {"LSAN_OPTIONS", "print_suppressions=0:suppressions=" + std::string(GAME_SOURCE_DIR) +
                                 "/tests/app/support/x_server_leaks.txt"}};
        start.folder = cSampleServices::Folder();
        start.errorOutput = m_home.path() / "errors.txt";
        fs::create_directories(m_home.path() / "run");
        fs::permissions(m_home.path() / "run", fs::perms::owner_all);
        m_game = std::make_unique<GameProcess>(start);
    }

    // Checks again and again (each look is quick) until the condition holds, the game has
    // ended, or the hang guard runs out.
    bool WaitFor(const std::function<bool()>& condition) {
        return testing_support::WaitFor(condition, kHangGuard,
                                        [this] { return m_game && m_game->HasEnded(); });
    }

    // The processors a process may run on, as the kernel lists them ("3", "0-7").
    static std::string AllowedProcessors(pid_t pid) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("Cpus_allowed_list:", 0) == 0) {
                return line.substr(line.find_first_not_of(" \t", 18));
            }
        }
        return "?";
    }

    std::string Log() const {
        return m_home.Read(std::string(app_testing::kPlayerFolder) + "/lk4.txt");
    }

    bool WaitForLog(const std::string& line) {
        const bool seen = WaitFor([&] { return Log().find(line) != std::string::npos; });
        if (!seen) ADD_FAILURE() << "no \"" << line << "\" in the game's log:\n" << Tail();
        return seen;
    }

    std::string Tail() const {
        const std::string log = Log();
        return log.size() > 4000 ? log.substr(log.size() - 4000) : log;
    }

    // The windows the game logged, in order.
    std::vector<std::string> WindowLines() const {
        std::vector<std::string> lines;
        std::istringstream log(Log());
        for (std::string line; std::getline(log, line);) {
            const size_t at = line.find("Window '");
            if (at != std::string::npos && line.find("'Main Menu'") == std::string::npos) {
                lines.push_back(line.substr(at + 7));
            }
        }
        return lines;
    }

    bool ProfilesHold(const std::u16string& name) const {
        const std::string bytes =
            m_home.Read(std::string(app_testing::kPlayerFolder) + "/profiles.data");
        std::string wide;
        for (char16_t unit : name) {
            wide += char(unit & 0xFF);
            wide += char(unit >> 8);
        }
        return !wide.empty() && bytes.find(wide) != std::string::npos;
    }

    // The game's visible window of that size, once it has one.
    Geometry WaitForWindow(int width, int height) {
        Geometry found;
        WaitFor([&] {
            const auto ids = m_display.Run(
                {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_game->Pid())});
            std::istringstream lines(ids.output);
            for (std::string id; std::getline(lines, id);) {
                const Geometry geometry = GeometryOf(id);
                if (geometry.width == width && geometry.height == height) {
                    found = geometry;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    Geometry GeometryOf(const std::string& id) const {
        Geometry geometry;
        const auto shell = m_display.Run({"xdotool", "getwindowgeometry", "--shell", id});
        std::istringstream lines(shell.output);
        for (std::string line; std::getline(lines, line);) {
            const size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string key = line.substr(0, equals);
            const int value = std::atoi(line.c_str() + equals + 1);
            if (key == "X") geometry.x = value;
            if (key == "Y") geometry.y = value;
            if (key == "WIDTH") geometry.width = value;
            if (key == "HEIGHT") geometry.height = value;
        }
        return geometry;
    }

    // Where the logical screen lies in the window: as large as fits, its aspect kept, centred.
    static Geometry PictureIn(const Geometry& window) {
        const double scale =
            std::min(window.width / double(kLogicalWidth), window.height / double(kLogicalHeight));
        Geometry picture;
        picture.width = int(std::lround(kLogicalWidth * scale));
        picture.height = int(std::lround(kLogicalHeight * scale));
        picture.x = window.x + (window.width - picture.width) / 2;
        picture.y = window.y + (window.height - picture.height) / 2;
        return picture;
    }

    // A point of the scenes (x right, y up from the bottom left) on the X screen, as xdotool's
    // two numbers.
    std::vector<std::string> OnScreen(const Point& scene) const {
        const long x = m_picture.x + std::lround(scene.x * m_picture.width / kLogicalWidth);
        const long y = m_picture.y +
                       std::lround((kLogicalHeight - scene.y) * m_picture.height / kLogicalHeight);
        return {std::to_string(x), std::to_string(y)};
    }

    bool Move(const Point& scene) {
        const std::vector<std::string> at = OnScreen(scene);
        return m_display.Xdotool({"mousemove", at[0], at[1]});
    }

    // A quick click: the pointer moved and clicked at once, where the scene places the object
    // (below the base object of another scene, when one is named), that far off its centre.
    void ClickAt(const std::string& baseFile, const std::string& baseResource,
                 const std::string& basePath, const std::string& file, const std::string& resource,
                 const std::string& path, const Point& offCentre) {
        Point base;
        if (!baseFile.empty()) {
            const std::optional<Point> at = ScenePlace(baseFile, baseResource, basePath);
            ASSERT_TRUE(at) << baseResource << "/" << basePath;
            base = *at;
        }
        const std::optional<Point> at = ScenePlace(file, resource, path);
        ASSERT_TRUE(at) << resource << "/" << path;
        const std::vector<std::string> point =
            OnScreen({base.x + at->x + offCentre.x, base.y + at->y + offCentre.y});
        ASSERT_TRUE(m_display.Xdotool({"mousemove", point[0], point[1], "click", "1"}));
    }

    testing_support::TempDir m_home;
    XDisplay m_display;
    std::unique_ptr<GameProcess> m_game;
    Geometry m_picture;
};

TEST_F(XServerGame, FullScreenTapsAndQuickClicksReachTheNameBoxTheMenuAndTheOptions) {
    Play(false, false);
}

TEST_F(XServerGame, TheSameWithTheFramesOfASlowMachine) {
    Play(false, true);
}

TEST_F(XServerGame, ClicksLineUpInAWindowOfTheLogicalSize) {
    Play(true, false);
}

}  // namespace
