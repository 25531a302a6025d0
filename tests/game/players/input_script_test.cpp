// The test-only input script: what it reads and what it refuses, and the paths it finds.
#include "game/players/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/strings.h"
#include "game/startup/startup_harness.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "scene/window.h"

namespace startup_test {
namespace {

// Never delivers an event of its own, so whatever a test gets out of Poll comes from the script
// wrapped around it.
class NoEvents : public platform::IEventSource {
public:
    bool Poll(platform::Event&) override { return false; }
    void Wait() override {}
    void PushQuit(int) override {}
};

class InputScript : public StartupHarness {
protected:
    InputScript() : StartupHarness(false) {}

    // Every event the script sends until it has finished, frames as None events.
    static std::vector<platform::Event> PlayAll(cInputScript& script) {
        std::vector<platform::Event> events;
        // The cap of 1000 passes ends the loop even for a script that never finishes, so the test
        // goes on to its checks instead of hanging. The event is made anew in each pass, which
        // keeps fields of an earlier one from showing up in a later one.
        for (int pass = 0; pass < 1000 && !script.IsFinished(); ++pass) {
            platform::Event event;
            events.push_back(script.Poll(event) ? event : platform::Event{});
        }
        return events;
    }

    // Where a scene point lands in the window.
    static std::pair<int, int> WindowPoint(float x, float y) {
        // The scene is 1024 by 768 with y growing upwards, while window pixels grow downwards from
        // the area's top left corner, hence 768 - y. In an area of 1024 by 768 at (0, 0) the scene
        // point (510, 380) lands on pixel (510, 388). The casts drop fractions, and the script's
        // events must match the result to the pixel.
        const platform::WindowArea area = cGraphics::Instance()->GetScreenAreaInWindow();
        return {area.x + int(x * float(area.width) / 1024.0f),
                area.y + int((768.0f - y) * float(area.height) / 768.0f)};
    }

    NoEvents window;
};

// Comment lines, blank lines and a carriage return before the line end are accepted. One unknown
// step makes Parse return false although the line before it is well formed. A parsed script with
// steps is unfinished until it is played, while an empty text parses and is finished at once.
TEST_F(InputScript, ReadsItsStepsAndRefusesAnUnknownOne) {
    cInputScript script(window);
    EXPECT_TRUE(script.Parse("# a comment\n\nwait a/b\r\nkey 28\nclose\n"));
    EXPECT_FALSE(script.IsFinished());
    cInputScript wrong(window);
    EXPECT_FALSE(wrong.Parse("wait a\njump b\n"));
    cInputScript empty(window);
    EXPECT_TRUE(empty.Parse(""));
    EXPECT_TRUE(empty.IsFinished());
}

// Only Parse runs here, so the named objects need not exist. The refused lines show the limits: a
// point needs both numbers, a drag needs two targets and at most one count, which may not be 0, a
// frame count may not be negative, and a picture name may not climb out with "..".
TEST_F(InputScript, TakesEveryStepWithWellFormedArgumentsOnly) {
    const struct {
        const char* line;
        bool playable;
    } kCases[] = {
        {"click box/ok", true},       {"click box@10,-20.5", true}, {"click @512,384", true},
        {"click @512", false},        {"click box@x,1", false},     {"click", false},
        {"rclick box", true},         {"move @1,2", true},          {"down", true},
        {"up right", true},           {"down middle", false},       {"drag a b", true},
        {"drag a@1,1 @2,2 5", true},  {"drag a", false},            {"drag a b 0", false},
        {"drag a b c d", false},      {"frames 30", true},          {"frames -1", false},
        {"frames soon", false},       {"key 28", true},             {"key", false},
        {"picture 01_menu", true},    {"picture ../menu", false},   {"picture", false},
    };
    for (const auto& c : kCases) {
        cInputScript script(window);
        EXPECT_EQ(script.Parse(c.line), c.playable) << c.line;
    }
}

TEST_F(InputScript, ADragPressesAtItsFirstTargetAndReleasesAtItsSecondAFrameApart) {
    auto* page = new cWindow("page", Root(), false);
    page->Show();
    // The page has to be in its working state before the drag is played, so the test stops here if
    // it never gets there.
    ASSERT_TRUE(RunUntil([&] { return page->GetState() == cWindow::kWorking; }));
    auto* box = new cSceneObject("box", page);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(500.0f, 400.0f, 0.0f));
    box->GetTransform().SetLocal(placement);
    Frame();
    cInputScript script(window);
    // The offset is added to the object's place: the box at (500, 400) with @10,-20 gives the
    // scene point (510, 380). The second target has no name, so its numbers are a scene point
    // themselves. The last number splits the way into two moves.
    ASSERT_TRUE(script.Parse("drag box@10,-20 @600,300 2\nup right\n"));
    std::vector<platform::Event> sent;
    // Frames are dropped here, so the table below fixes the order and the places of the events but
    // not the number of frames between them.
    for (const platform::Event& event : PlayAll(script)) {
        if (event.type != platform::EventType::None) sent.push_back(event);
    }
    using platform::EventType;
    const auto from = WindowPoint(510.0f, 380.0f), to = WindowPoint(600.0f, 300.0f);
    // The midpoint is taken in window pixels, not in scene units. In a 1024 by 768 area at (0, 0)
    // the drag runs from (510, 388) over (555, 428) to (600, 468). The last row is the separate
    // "up right" step, which names no place and so releases button 1 where the drag left the
    // pointer.
    const struct {
        EventType type;
        std::pair<int, int> at;
        int button;
    } kExpected[] = {
        {EventType::MouseMotion, from, 0},
        {EventType::MouseButtonDown, from, 0},
        {EventType::MouseMotion, {(from.first + to.first) / 2, (from.second + to.second) / 2}, 0},
        {EventType::MouseMotion, to, 0},
        {EventType::MouseButtonUp, to, 0},
        {EventType::MouseButtonUp, to, 1},
    };
    // A wrong count must stop the test, because the loop indexes kExpected by the number of events
    // sent.
    ASSERT_EQ(sent.size(), std::size(kExpected));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].type, kExpected[i].type) << i;
        EXPECT_EQ(std::make_pair(sent[i].x, sent[i].y), kExpected[i].at) << i;
        EXPECT_EQ(sent[i].button, kExpected[i].button) << i;
    }
}

// Building and parsing the script leaves its clock at the given start of 100 seconds; only playing
// it moves the time on.
TEST_F(InputScript, ItsClockLastsAFrameEachPassAndFramesStepsWaitThatMany) {
    cInputScript script(window, 100.0);
    ASSERT_TRUE(script.Parse("frames 3\nkey 28\n"));
    EXPECT_DOUBLE_EQ(script.Now(), 100.0);
    const std::vector<platform::Event> events = PlayAll(script);
    // The frames step is taken up, three frames, then the key step and its first frame.
    ASSERT_GE(events.size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(events[i].type, platform::EventType::None) << i;
    EXPECT_EQ(events[5].type, platform::EventType::KeyDown);
    size_t frames = 0;
    // Passes without an event are frames of 1/60 second, and passes that deliver one take no time.
    // Seven such frames would put the clock at 100 + 7/60. The tolerance covers the rounding of
    // repeated additions.
    for (const platform::Event& event : events) frames += event.type == platform::EventType::None;
    EXPECT_NEAR(script.Now(), 100.0 + double(frames) / 60.0, 1e-9);
}

// The hidden box is made first and has an "ok" too, so a search that took the first match by name
// would return the wrong child. A bare "ok" must also pass over the one below the hidden box.
TEST_F(InputScript, APathIsFoundBelowTheFirstShownObjectOfItsFirstName) {
    auto* hidden = new cSceneObject("box", Root());
    new cSceneObject("ok", hidden);
    hidden->SetVisible(false);
    auto* shown = new cSceneObject("box", Root());
    auto* ok = new cSceneObject("ok", shown);
    EXPECT_EQ(cInputScript::FindObject("box/ok"), ok);
    EXPECT_EQ(cInputScript::FindObject("box/cancel"), nullptr);
    EXPECT_EQ(cInputScript::FindObject("ok"), ok);
    // Being shown matters for the last name of the path as well, not just for the first.
    ok->SetVisible(false);
    EXPECT_EQ(cInputScript::FindObject("box/ok"), nullptr);
}

TEST_F(InputScript, KeyStepsSendThePressAndTheReleaseFramesApart) {
    cInputScript script(window);
    ASSERT_TRUE(script.Parse("key 28\n"));
    platform::Event event;
    EXPECT_FALSE(script.Poll(event));  // the step is taken up: a frame runs
    ASSERT_TRUE(script.Poll(event));
    EXPECT_EQ(event.type, platform::EventType::KeyDown);
    EXPECT_EQ(event.key, 28);
    // A frame has to run between press and release; with both in one frame, a game that looks at
    // the key state once a frame could miss the key. One more frame follows the release before the
    // script counts as finished.
    EXPECT_FALSE(script.Poll(event));
    ASSERT_TRUE(script.Poll(event));
    EXPECT_EQ(event.type, platform::EventType::KeyUp);
    EXPECT_FALSE(script.Poll(event));
    EXPECT_TRUE(script.IsFinished());
}

// What a type step types reaches the input layer as typed: each character one press of its
// key, shift held for the characters that need it.
TEST_F(InputScript, ATypeStepTypesEveryPrintableCharacterAsTyped) {
    constexpr int kLeftShift = 42;
    // Characters typed with shift held on a US keyboard; the test derives from it which characters
    // of each text must arrive with the key down.
    const std::string kNeedShift = "ABCDEFGHIJKLMNOPQRSTUVWXYZ~!@#$%^&*()_+{}|:\"<>?";
    std::string everyPrintable;
    for (char c = ' '; c <= '~'; ++c) everyPrintable += c;
    // The repeated dot in "a/b.." checks that two equal characters give two presses. The last text
    // holds the 95 characters from space to tilde.
    for (const std::string& text : {std::string("O'Brien"), std::string("a/b.."), everyPrintable}) {
        SCOPED_TRACE(text);
        cInputScript script(window);
        ASSERT_TRUE(script.Parse("type " + text + "\n"));
        cInputManager& input = *cInputManager::Instance();
        std::string typed, shifted;
        // Events go to the input layer until the script lets a frame run; then the layer is
        // updated and its text is read. The shift key is looked at in that same frame, so
        // `shifted` collects just the characters that arrived while it was down. For "O'Brien"
        // that must be "OB".
        for (const platform::Event& event : PlayAll(script)) {
            if (event.type != platform::EventType::None) {
                input.HandleEvent(event);
                continue;
            }
            input.Update(kFrame);
            WString pressed;
            if (!input.GetPressedText(pressed)) continue;
            typed += WideToUtf8(pressed);
            if (input.IsKeyDown(kLeftShift)) shifted += WideToUtf8(pressed);
        }
        std::string needShift;
        for (char c : text) {
            if (kNeedShift.find(c) != std::string::npos) needShift += c;
        }
        EXPECT_EQ(typed, text);
        EXPECT_EQ(shifted, needShift);
        // A shift left down after the step would change what later keys type.
        EXPECT_FALSE(input.IsKeyDown(kLeftShift));
    }
}

TEST_F(InputScript, ATypeStepLogsWhatNoKeyTypes) {
    static std::string logged;
    logged.clear();
    // The output is set before the script is built, so a message from parsing is caught as well as
    // one from playing. The string is static because the lambda captures nothing, and it is
    // cleared above since it outlives a single run of the test.
    cLog::SetDebugOutput([](const std::string& line) { logged += line + "\n"; });
    cInputScript script(window);
    ASSERT_TRUE(script.Parse("type Zo\xc3\xab\n"));
    size_t presses = 0;
    for (const platform::Event& event : PlayAll(script)) {
        // Key 42 is the left shift that goes down for the capital Z; it types nothing, so it is
        // left out of the count.
        presses += event.type == platform::EventType::KeyDown && event.key != 42;
    }
    cLog::SetDebugOutput(nullptr);
    EXPECT_NE(logged.find("Input script: no key types \"\xc3\xab\"; the step types the rest of "
                          "\"Zo\xc3\xab\""),
              std::string::npos)
        << logged;
    // Z, o and Enter.
    EXPECT_EQ(presses, 3u);
}

}  // namespace
}  // namespace startup_test
