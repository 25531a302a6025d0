// The random player of long unattended runs: its argument, a sequence that depends on its seed
// alone, its heartbeat and clean end, and the way it gets a new player past the name prompt
// and into the cheat mode in the sample game's main menu.
#include "game/players/random_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/random.h"
#include "scene/recording_objects.h"
#include "shell/main_menu.h"
#include "shell/message_boxes.h"
#include "shell/shell_harness.h"

namespace {

using platform::Event;
using platform::EventType;

// Delivers nothing, so the events a test sees are the player's own.
class NoWindowEvents : public platform::IEventSource {
public:
    bool Poll(Event&) override { return false; }
    void Wait() override {}
    void PushQuit(int) override {}
};

// The player takes ownership of its event source, so a test has just the player to keep alive.
std::unique_ptr<cRandomInput> MakePlayer(uint32_t seed, int64_t frames) {
    return std::make_unique<cRandomInput>(std::make_unique<NoWindowEvents>(), seed, frames);
}

// One frame's events as text, "" for a frame without any.
std::string TakeFrame(cRandomInput& player, bool& quit) {
    std::string frame;
    Event event;
    // Poll returning false marks the end of a frame. A quit event ends the reading at once, since
    // no further frame follows it; `quit` is only ever set to true here, so the caller must start
    // it at false.
    while (player.Poll(event)) {
        if (event.type == EventType::Quit) {
            quit = true;
            return frame;
        }
        frame += std::to_string(int(event.type)) + "," + std::to_string(event.key) + "," +
                 std::to_string(event.button) + "," + std::to_string(event.x) + "," +
                 std::to_string(event.y) + "," + event.text + ";";
    }
    return frame;
}

// The seed covers the full 32-bit range, so 4294967295 passes and 4294967296 does not. The count
// starts at 1. Signs, leading spaces, trailing letters and a third part are refused rather than
// skipped.
TEST(RandomInputArgument, TakesASeedAndAPositiveFrameCount) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"7:100", true},   {"0:1", true},     {"4294967295:5", true}, {"7:0", false},
        {"7:-1", false},   {":5", false},     {"7:", false},          {"7", false},
        {"x:5", false},    {"7:5x", false},   {"-1:5", false},        {"4294967296:5", false},
        {"7:5:3", false},  {"", false},       {" 7:5", false}};
    for (const auto& [text, valid] : cases) {
        uint32_t seed = 0;
        int64_t frames = 0;
        EXPECT_EQ(cRandomInput::ParseArgument(text, seed, frames), valid) << text;
    }
    uint32_t seed = 0;
    int64_t frames = 0;
    ASSERT_TRUE(cRandomInput::ParseArgument("12:3456", seed, frames));
    EXPECT_EQ(seed, 12u);
    EXPECT_EQ(frames, 3456);
}

TEST(RandomInputArgument, AMalformedOneStartsNoPlayer) {
    EXPECT_EQ(cRandomInput::FromArguments({"game", "--random-input=5"}), nullptr);
    EXPECT_EQ(cRandomInput::FromArguments({"game"}), nullptr);
}

class RandomInput : public ShellHarness {
protected:
    // The text of every frame until the player quits.
    static std::vector<std::string> Play(uint32_t seed, int64_t frames, int gameDraws) {
        // The draws after each frame play the part of a game that uses the shared generator. A run
        // of n frames gives n + 1 strings, because the quit comes in the pass after the last
        // frame.
        const std::unique_ptr<cRandomInput> player = MakePlayer(seed, frames);
        std::vector<std::string> played;
        bool quit = false;
        while (!quit) {
            played.push_back(TakeFrame(*player, quit));
            for (int i = 0; i < gameDraws; ++i) Rand();
        }
        return played;
    }
};

// The shared generator is seeded differently and drawn from at a different rate in the two runs,
// so equal sequences mean the player keeps its own generator. Another seed must give another
// sequence. The count of busy frames rules out that two runs match merely because both are nearly
// empty.
TEST_F(RandomInput, TheSameSeedPlaysTheSameEventsWhateverTheGameDrawsFromItsOwnGenerator) {
    SeedRandom(1);
    const std::vector<std::string> first = Play(7, 400, 0);
    SeedRandom(99);
    const std::vector<std::string> second = Play(7, 400, 3);
    EXPECT_EQ(first, second);
    EXPECT_NE(Play(8, 400, 0), first);
    size_t busy = 0;
    for (const std::string& frame : first) busy += frame.empty() ? 0 : 1;
    EXPECT_GT(busy, 50u);
}

TEST_F(RandomInput, QuitsWithCodeZeroAfterItsFramesAndLogsEachTenthFrame) {
    LogCapture log;
    std::unique_ptr<cRandomInput> player = MakePlayer(3, 25);
    int frames = 0;
    Event event;
    for (;;) {
        if (!player->Poll(event)) {
            ++frames;
            continue;
        }
        if (event.type == EventType::Quit) break;
    }
    EXPECT_EQ(frames, 25);
    // The loop leaves on the quit event, so `event` still holds it and its code can be read here.
    EXPECT_EQ(event.code, 0);
    EXPECT_EQ(player->FramesRun(), 25);
    // Polled again, it stays quiet instead of quitting twice.
    EXPECT_FALSE(player->Poll(event));
    // The player is destroyed before the log is counted, so that lines written up to and including
    // its end are in it.
    player.reset();
    EXPECT_EQ(LogCapture::Count("Random input: frame 10"), 1u);
    EXPECT_EQ(LogCapture::Count("Random input: frame 20"), 1u);
    // Counting the bare prefix shows that no other frame was logged, such as the 25th. The closing
    // line has its number before the word and does not match.
    EXPECT_EQ(LogCapture::Count("Random input: frame "), 2u);
    EXPECT_EQ(LogCapture::Count("Random input: 25 frames ran"), 1u);
}

TEST_F(RandomInput, NamesANewPlayerAndSwitchesOnTheCheatModeInTheMainMenu) {
    CreateMessageBoxes();
    auto* menu = new cMainMenu("page_rotate");
    Frame();
    menu->Show();
    cProfileManager* profiles = cProfileManager::Instance();
    const std::unique_ptr<cRandomInput> player = MakePlayer(11, 100000);
    // Play ends as soon as the cheat mode is on, or after 3000 frames if it never comes on. The
    // player's own limit of 100000 lies far beyond that, so no quit event interferes. A frame's
    // events are handed over before the frame runs, so the menu reacts to them in that frame.
    for (int frame = 0; frame < 3000 && !profiles->GetCheatMode(); ++frame) {
        Event event;
        while (player->Poll(event)) cInputManager::Instance()->HandleEvent(event);
        Frame();
    }
    // Without a current profile the player never got past the name prompt.
    EXPECT_NE(profiles->GetCurrentProfile(), nullptr);
    EXPECT_TRUE(profiles->GetCheatMode());
}

}  // namespace
