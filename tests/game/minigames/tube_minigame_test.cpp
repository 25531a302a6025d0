// The flute solved as a black box: the test learns the melody only from what the game shows
// (a right valve stays down, a wrong one brings every pressed valve back up) and wins within
// 25 presses; reopening draws a new melody with every valve up and pressable.
#include "game/minigames/tube_minigame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

std::string Valve(int number) {
    return "kapan_off_" + std::to_string(number);
}

class TubeMinigame : public MinigameHarness {
protected:
    TubeMinigame() {
        Sounds().Watch({"flute1", "flute2", "flute3", "flute4", "flute5", "keys", "victory"});
        tube = dynamic_cast<cTubeMinigame*>(Open("tube"));
    }

    void Settle() {
        EXPECT_TRUE(RunUntilPlayable(true));
    }

    float Alpha(const std::string& path) { return Find(path)->GetTransform().GetColor().a; }
    // What the player sees: the valve's raised look has faded out.
    bool IsDown(int valve) { return Alpha(Valve(valve)) < 0.5f; }
    bool IsOpen(int opening) { return Alpha("open_" + std::to_string(opening)) > 0.5f; }

    // Presses the valve and waits until the game has judged it; returns whether it stayed down.
    bool PressValve(int valve) {
        ++presses;
        Click(Valve(valve));
        EXPECT_NE(tube->GetPressedValve(), nullptr) << "valve " << valve << " took the press";
        EXPECT_TRUE(RunUntil(
            [&] { return tube->GetPressedValve() == nullptr && !tube->IsAnimating(); }, 2.0f));
        return IsDown(valve);
    }

    // After a wrong valve: every valve up and pressable again, the display back at its start.
    void ExpectStartedOver(int correctBefore) {
        for (int valve = 1; valve <= 5; ++valve) {
            EXPECT_FALSE(IsDown(valve)) << valve;
            EXPECT_TRUE(Find(Valve(valve))->IsEnabled()) << valve;
        }
        EXPECT_TRUE(IsOpen(1));
        EXPECT_TRUE(correctBefore == 0 || !IsOpen(correctBefore + 1))
            << "the step reached goes out";
        EXPECT_EQ(tube->GetNotesPlayed(), 0);
    }

    // Learns the melody valve by valve, replaying what is known after every wrong guess.
    void Solve() {
        std::vector<int> known;
        while (known.size() < 5 && presses <= 25) {
            for (int guess = 1; guess <= 5; ++guess) {
                if (std::find(known.begin(), known.end(), guess) != known.end()) continue;
                if (PressValve(guess)) {
                    known.push_back(guess);
                    EXPECT_TRUE(IsOpen(int(known.size()) + 1));
                    break;
                }
                ExpectStartedOver(int(known.size()));
                if (known.size() >= 2) ++wrongAfterTwo;
                for (int valve : known) EXPECT_TRUE(PressValve(valve)) << "replaying " << valve;
            }
        }
        EXPECT_LE(presses, 25);
    }

    cTubeMinigame* tube = nullptr;
    int presses = 0;
    int wrongAfterTwo = 0;
};

TEST_F(TubeMinigame, TheMelodyFoundByTryingOpensTheFluteAndWinsOnceTheKeysHaveSounded) {
    ASSERT_NE(tube, nullptr);
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        Settle();
        EXPECT_TRUE(IsOpen(1));
        for (int valve = 1; valve <= 5; ++valve) EXPECT_FALSE(IsDown(valve));
        presses = 0;
        Sounds().Clear();
        Solve();
        EXPECT_EQ(tube->GetNotesPlayed(), 5);
        EXPECT_GT(Alpha("key"), 0.99f) << "the key has appeared";
        ASSERT_TRUE(RunUntil([&] { return tube->IsSolved(); }, 2.0f));
        EXPECT_FALSE(tube->IsSoundPlaying("keys"));
        EXPECT_TRUE(RunUntilClosed());
        EXPECT_EQ(tube->GetResult(), "win");
        const std::vector<std::string>& heard = Sounds().Started();
        const auto keys = std::find(heard.begin(), heard.end(), "keys");
        EXPECT_EQ(Sounds().Count("keys"), 1);
        EXPECT_EQ(Sounds().Count("victory"), 1);
        EXPECT_NE(std::find(keys, heard.end(), "victory"), heard.end()) << "victory after the keys";
        tube->Show();
        for (int n = 2; n <= 6; ++n) EXPECT_FALSE(IsOpen(n)) << "the display starts again";
    }
    EXPECT_GE(wrongAfterTwo, 1) << "some melody needed a guess after two right valves";
}

TEST_F(TubeMinigame, AValveDownTakesNoPressAndReopeningRaisesAndFreesEveryValve) {
    ASSERT_NE(tube, nullptr);
    Settle();
    int first = 0;
    for (int guess = 1; guess <= 5 && first == 0; ++guess) {
        if (PressValve(guess)) first = guess;
    }
    ASSERT_NE(first, 0);
    Sounds().Clear();
    Click(Valve(first));
    EXPECT_EQ(tube->GetPressedValve(), nullptr) << "a valve that is down takes no press";
    EXPECT_EQ(Sounds().Count("flute" + std::to_string(first)), 0);
    EXPECT_EQ(tube->GetNotesPlayed(), 1);

    // Closed with one valve down and another still going down.
    const int other = first % 5 + 1;
    Click(Valve(other));
    ASSERT_NE(tube->GetPressedValve(), nullptr);
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());

    tube->Show();
    EXPECT_EQ(tube->GetPressedValve(), nullptr);
    EXPECT_EQ(tube->GetNotesPlayed(), 0);
    Settle();
    for (int valve = 1; valve <= 5; ++valve) {
        EXPECT_FALSE(IsDown(valve)) << valve;
        EXPECT_TRUE(Find(Valve(valve))->IsEnabled()) << valve;
    }
    Sounds().Clear();
    Click(Valve(first));
    EXPECT_EQ(Sounds().Count("flute" + std::to_string(first)), 1) << "pressable again";
}

}  // namespace
