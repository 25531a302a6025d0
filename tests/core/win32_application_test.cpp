/*
 * Drives the application's main loop with a scripted clock, event source and game, then checks
 * what the game was asked to do, which frame times it got and what the listeners heard. The
 * MainLoop fixture holds these parts; a test queues its events and game answers first and then
 * calls Run, which uses them up in order. The Application tests work without the loop: they cover
 * the single-instance locks, the window with its titles, and the argument check.
 */
#include "core/app/win32_application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/window.h"
#include "support/fake_loop.h"
#include "support/temp_dir.h"

namespace {

using platform::EventType;
using testing_support::FakeClock;
using testing_support::FakeEventSource;
using testing_support::RecordingGame;

// Sets the type alone, which is enough for the focus and close messages these tests hand straight
// to HandleMessage.
platform::Event Of(EventType type) {
    platform::Event event;
    event.type = type;
    return event;
}

// Records what the activation listeners hear.
struct ActivationLog {
    void OnActivate(bool active) { heard.push_back(active); }
    void OnClose(bool quitRequested) { closes.push_back(quitRequested); }
    std::vector<bool> heard;
    std::vector<bool> closes;
};

// GoogleTest builds a new fixture for each test, so the quit request, the listeners and the queued
// events of one test do not reach the next.
class MainLoop : public testing::Test {
protected:
    // Runs the loop over the clock's times; the game runs `frames` frames, then ends it.
    std::vector<float> RunFrames(std::vector<double> times, size_t frames) {
        // The clock is local and the application keeps a pointer to it, so the pointer is reset
        // before returning. One time more than the number of frames is needed, since the first is
        // read at the start.
        FakeClock clock(std::move(times));
        m_app.SetClock(&clock);
        m_app.SetEventSource(&m_events);
        // With 3 frames this gives two true answers, and the third update ends the loop. The count
        // must be at least 1, as the unsigned subtraction would wrap at 0.
        m_game.updateResults.assign(frames - 1, true);
        m_app.Run(m_game);
        m_app.SetClock(nullptr);
        return m_game.steps;
    }
    // For tests where the events matter more than the times. It leaves updateResults to the caller
    // and returns the code Run ended with.
    int RunWithEvents() {
        FakeClock clock({0.0, 0.01, 0.02, 0.03, 0.04, 0.05});
        m_app.SetClock(&clock);
        m_app.SetEventSource(&m_events);
        const int code = m_app.Run(m_game);
        m_app.SetClock(nullptr);
        return code;
    }
    void Listen() { m_app.AddActivationListener(MakeDelegate(&m_log, &ActivationLog::OnActivate)); }

    cWin32Application m_app;
    FakeEventSource m_events;
    RecordingGame m_game;
    ActivationLog m_log;
};

TEST_F(MainLoop, FrameTimesFollowTheClock) {
    // Each step is the difference of neighbouring times, held between 0 and 0.1. In the stall row
    // 0.25 becomes 0.1, and the next step is 0.26 - 0.25 = 0.01. In the backwards row 1.02 lies
    // before 1.05 and gives 0, then 1.08 - 1.05 gives 0.03.
    const struct {
        const char* name;
        std::vector<double> times;  // the first is read when the loop starts
        std::vector<float> steps;
    } cases[] = {
        {"regular frames", {10.0, 10.02, 10.05}, {0.02f, 0.03f}},
        // A stall is capped, and the next frame measures from the stalled frame.
        {"stall", {0.0, 0.25, 0.26}, {0.1f, 0.01f}},
        {"exactly the cap", {0.0, 0.1, 0.15}, {0.1f, 0.05f}},
        // A clock that steps back gives a zero frame and keeps the older reference.
        {"backwards clock", {1.0, 1.05, 1.02, 1.08}, {0.05f, 0.0f, 0.03f}},
    };
    for (const auto& c : cases) {
        // Every row needs a new application: a false update leaves the quit request set, and Run
        // returns at once when it finds one.
        cWin32Application app;
        FakeClock clock(c.times);
        FakeEventSource events;
        RecordingGame game;
        app.SetClock(&clock);
        app.SetEventSource(&events);
        game.updateResults.assign(c.steps.size() - 1, true);
        app.Run(game);
        // Stops the test on a mismatch, because the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(game.steps.size(), c.steps.size()) << c.name;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_NEAR(game.steps[i], c.steps[i], 1e-6) << c.name << " frame " << i;
        }
    }
}

TEST_F(MainLoop, RoundingIsCarriedSoTheFrameTimesAddUpToTheElapsedTime) {
    // Far from the origin, each frame's length rounds to float the same way; without the
    // carry the error would add up over the run.
    std::vector<double> times;
    const double start = 5000.0;
    const double frame = 0.0123456789;
    // 2001 times make 2000 frames, the first time being the loop's starting point.
    for (int i = 0; i <= 2000; ++i) times.push_back(start + i * frame);
    const std::vector<float> steps = RunFrames(times, 2000);
    // Summed in double, so that the sum adds no float rounding of its own to what is being
    // measured.
    double sum = 0.0;
    for (float dt : steps) sum += dt;
    // The run lasts about 24.69 seconds. A float near 0.0123 can be off by almost 5e-10, which
    // over 2000 equal roundings could reach nearly 1e-6, far above this tolerance.
    EXPECT_NEAR(sum, times.back() - start, 1e-8);
}

TEST_F(MainLoop, AFalseUpdateStillRendersThatFrameThenEndsTheLoop) {
    // Two frames mean one true answer and one false, so the second "render" below is the one that
    // follows the false update.
    RunFrames({0.0, 0.01, 0.02}, 2);
    const std::vector<std::string> expected = {"update 0.010000", "render", "update 0.010000",
                                               "render"};
    EXPECT_EQ(m_game.calls, expected);
    EXPECT_TRUE(m_app.IsQuitRequested());
}

TEST_F(MainLoop, AnEarlierQuitRequestReturnsAtOnce) {
    // Run does not clear a request made before it, so the game is not asked anything and the code
    // is 0.
    m_app.RequestQuit();
    EXPECT_EQ(RunWithEvents(), 0);
    EXPECT_TRUE(m_game.calls.empty());
}

TEST_F(MainLoop, TheQuitEventEndsTheLoopWithItsCode) {
    m_events.PushQuit(7);
    // The 7 comes back as Run's result, and the empty call list shows that the event was taken
    // before a first frame.
    EXPECT_EQ(RunWithEvents(), 7);
    EXPECT_TRUE(m_game.calls.empty());
}

TEST_F(MainLoop, AnInactiveApplicationRendersWhenReadyAndWaitsWithoutUpdating) {
    Listen();
    m_events.Add(EventType::FocusLost);
    m_events.AddNothing();  // inactive, device ready: render, then wait
    // One answer is used up by each idle pass: true leads to a render, false to none. Both passes
    // end in a wait, hence the two waits expected below.
    m_game.readiness = {true, false};
    m_events.AddNothing();  // inactive, device not ready: only wait
    m_events.PushQuit(0);
    RunWithEvents();
    const std::vector<std::string> expected = {"ready?", "render", "ready?"};
    EXPECT_EQ(m_game.calls, expected);
    EXPECT_EQ(m_events.waits, 2);
    EXPECT_EQ(m_log.heard, std::vector<bool>{false});
}

TEST_F(MainLoop, ReactivationRetriesThreeTimesAndTheFourthFailureEndsTheLoop) {
    Listen();
    m_events.Add(EventType::FocusLost);
    m_events.AddNothing();
    m_events.Add(EventType::FocusGained);
    // The first answer goes to the idle pass before focus returns, the other four to the checks
    // after it. Listeners hear true on gaining focus and again after each of the first three
    // failures; the fourth ends the loop.
    m_game.readiness = {false, false, false, false, false};
    RunWithEvents();
    EXPECT_EQ(m_log.heard, (std::vector<bool>{false, true, true, true, true}));
    EXPECT_TRUE(m_game.steps.empty());
    // Giving up on the device ends Run without setting the quit request, unlike a false update.
    EXPECT_FALSE(m_app.IsQuitRequested());
}

TEST_F(MainLoop, AReactivatedDeviceResumesWithACappedFrame) {
    Listen();
    m_events.Add(EventType::FocusLost);
    m_events.AddNothing();
    m_events.Add(EventType::FocusGained);
    // The idle pass takes the first true; two checks then fail and the last succeeds. With no
    // update results queued, the one frame that follows also ends the loop.
    m_game.readiness = {true, false, false, true};
    // The first frame after the return would measure 30 seconds; the cap turns it into 0.1.
    FakeClock clock({0.0, 30.0});
    m_app.SetClock(&clock);
    m_app.SetEventSource(&m_events);
    m_app.Run(m_game);
    m_app.SetClock(nullptr);
    // Told on gaining focus and after the two failed checks.
    EXPECT_EQ(m_log.heard, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(m_game.steps, std::vector<float>{0.1f});
}

TEST_F(MainLoop, ClosingWithoutAHandlerEndsTheLoop) {
    m_events.Add(EventType::CloseRequest);
    // These updates would keep the loop going, so its end has to come from the close request.
    m_game.updateResults.assign(100, true);
    EXPECT_EQ(RunWithEvents(), 0);
    // The quit is queued behind the close request and taken before any frame runs.
    EXPECT_TRUE(m_game.steps.empty());
}

TEST_F(MainLoop, ACloseHandlerKeepsTheWindowAndHearsTheQuitFlag) {
    m_app.SetCloseHandler(MakeDelegate(&m_log, &ActivationLog::OnClose));
    m_events.Add(EventType::CloseRequest);
    m_events.Add(EventType::CloseRequest);
    // The loop survives both close requests, each heard with false. The false update then sets the
    // quit request, so the request handled after Run is heard with true.
    m_game.updateResults = {false};
    RunWithEvents();
    m_app.HandleMessage(Of(EventType::CloseRequest));
    EXPECT_EQ(m_log.closes, (std::vector<bool>{false, false, true}));
}

TEST_F(MainLoop, ListenersAreKeptOnceAndToldOnlyWhileRunning) {
    ActivationLog other;
    Listen();
    Listen();
    // Same method but another object, so this must not take out the listener of m_log: a delegate
    // is matched by its object too.
    m_app.RemoveActivationListener(MakeDelegate(&other, &ActivationLog::OnActivate));
    // Before Run, activation changes are not passed on.
    m_app.HandleMessage(Of(EventType::FocusLost));
    EXPECT_TRUE(m_log.heard.empty());
    // Each change is sent twice and heard once, which shows both that a repeated state is not
    // passed on and that the listener added twice is stored once.
    m_events.Add(EventType::FocusLost);
    m_events.Add(EventType::FocusLost);
    m_events.Add(EventType::FocusGained);
    m_events.Add(EventType::FocusGained);
    m_events.PushQuit(0);
    RunWithEvents();
    EXPECT_EQ(m_log.heard, (std::vector<bool>{false, true}));
    m_app.RemoveActivationListener(MakeDelegate(&m_log, &ActivationLog::OnActivate));
    m_app.HandleMessage(Of(EventType::FocusLost));
    EXPECT_EQ(m_log.heard.size(), 2u);
}

TEST_F(MainLoop, InputEventsGoToTheInputHandler) {
    std::vector<EventType> seen;
    m_app.SetInputHandler([&seen](const platform::Event& event) { seen.push_back(event.type); });
    m_events.Add(EventType::KeyDown);
    m_events.Add(EventType::MouseButtonDown);
    // An event of type None is not handed to the input handler, so it is missing from the expected
    // list.
    m_events.Add(EventType::None);
    m_events.PushQuit(0);
    RunWithEvents();
    EXPECT_EQ(seen, (std::vector<EventType>{EventType::KeyDown, EventType::MouseButtonDown}));
}

TEST(Application, ASecondCopyGetsNoWindow) {
    // Declared before the applications and so destroyed after them: the folder outlives the lock
    // file placed in it.
    testing_support::TempDir runtime;
    // Must be set before the claim, which puts its lock file in this folder.
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    cWin32Application first;
    ASSERT_TRUE(first.ClaimSingleInstance("Sample_2"));
    cWin32Application second;
    StartupParams params;
    params.showState = 0;
    // The first copy still holds the name, so the call fails before there is a window and
    // GetWindow stays null.
    EXPECT_FALSE(second.CreateAppWindow(params, "Sample_2", "Loading..."));
    EXPECT_EQ(second.GetWindow(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(runtime.path() / "Sample_2my_project.lock"));
    unsetenv("XDG_RUNTIME_DIR");
}

// Two sessions of one user see two runtime folders; the player folder is what they share.
TEST(Application, OnePlayerFolderHasOneGameWhateverRuntimeFolderEachCopySees) {
    testing_support::TempDir folders;
    const std::string players = (folders.path() / "players").string();
    std::filesystem::create_directories(players);
    std::filesystem::create_directories(folders.path() / "session1");
    std::filesystem::create_directories(folders.path() / "session2");
    std::filesystem::create_directories(folders.path() / "other players");

    setenv("XDG_RUNTIME_DIR", (folders.path() / "session1").c_str(), 1);
    cWin32Application first;
    ASSERT_TRUE(first.ClaimSingleInstance("Sample_2", players));
    // With a player folder given, a lock file is made there as well, under the same name as in the
    // runtime folder.
    EXPECT_TRUE(std::filesystem::exists(folders.path() / "players" / "Sample_2my_project.lock"));

    // In the second session's folder the name is still free, so the refusal below can come only
    // from the shared player folder. The third copy claims under this same setting, and would fail
    // if the refused one had kept the session's lock.
    setenv("XDG_RUNTIME_DIR", (folders.path() / "session2").c_str(), 1);
    cWin32Application second;
    EXPECT_FALSE(second.ClaimSingleInstance("Sample_2", players));
    // Refused, it holds nothing: the session's own lock is free for another game.
    cWin32Application third;
    EXPECT_TRUE(third.ClaimSingleInstance("Sample_2", (folders.path() / "other players").string()));
    unsetenv("XDG_RUNTIME_DIR");
}

TEST(Application, TheWindowOpensWithItsTitleAndTakesNarrowAndWideTitles) {
    cWin32Application app;
    StartupParams params;
    params.showState = 0;
    // With the claim left on, another copy holding the same name would make the window fail to
    // open, as in ASecondCopyGetsNoWindow.
    params.singleInstance = false;
    ASSERT_TRUE(app.CreateAppWindow(params, "Sample_2", "Loading..."));
    ASSERT_NE(app.GetWindow(), nullptr);
    EXPECT_EQ(app.GetWindow()->GetTitle(), "Loading...");
    app.SetTitle(std::string("Cheat mode"));
    EXPECT_EQ(app.GetWindow()->GetTitle(), "Cheat mode");
    // Four UTF-16 units come back as eight bytes of UTF-8, two per Cyrillic letter: U+0418 becomes
    // D0 98.
    app.SetTitle(WString(u"\u0418\u0433\u0440\u0430"));
    EXPECT_EQ(app.GetWindow()->GetTitle(), "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0");
    EXPECT_TRUE(app.SetWindowMode(0, 0, 800, 600, false));
}

// Only the argument itself is the switch: a path or another switch that merely holds the text
// (a folder of old packs, say) must not turn a start into a packing run.
TEST(Application, AnArgumentCountsOnlyWhenItIsThatWholeArgument) {
    // The switch may stand at any position, but letter case, an extra dash and a trailing blank
    // all make it a different argument.
    const struct {
        std::vector<std::string> arguments;
        bool pack;
    } cases[] = {
        {{"-pack"}, true},
        {{"--window", "-pack"}, true},
        {{}, false},
        {{"/home/me/old-packs"}, false},
        {{"-packed", "--pack", "x-pack", "-PACK", "-pack "}, false},
    };
    for (const auto& c : cases) {
        StartupParams params;
        params.arguments = c.arguments;
        EXPECT_EQ(params.HasArgument("-pack"), c.pack) << testing::PrintToString(c.arguments);
    }
}

}  // namespace
