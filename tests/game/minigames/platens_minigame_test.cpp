// The platens played by ear: the test listens to the melody the game plays (the melody sounds
// the recording sound player hears) and clicks the rollers in that order, round by round.
#include "game/minigames/platens_minigame.h"

#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/minigames/support/minigame_harness.h"
#include "game/minigames/support/scene_override.h"
#include "scene/scene_node_desc.h"
#include "scene/window.h"

namespace {

TEST(PlatensRules, ASequenceNeverRepeatsARollerAndNeedsOne) {
    SeedRandom(7);
    std::set<int> seen;
    for (int deal = 0; deal < 200; ++deal) {
        const std::vector<int> notes = cPlatensMinigame::DealSequence(6, 6);
        ASSERT_EQ(notes.size(), 6u);
        for (size_t i = 0; i < notes.size(); ++i) {
            ASSERT_GE(notes[i], 0);
            ASSERT_LT(notes[i], 6);
            if (i > 0) {
                ASSERT_NE(notes[i], notes[i - 1]) << "deal " << deal;
            }
            seen.insert(notes[i]);
        }
    }
    EXPECT_EQ(seen.size(), 6u) << "every roller is dealt";
    EXPECT_TRUE(cPlatensMinigame::DealSequence(4, 0).empty()) << "no rollers, no notes";
    EXPECT_EQ(cPlatensMinigame::DealSequence(3, 1), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(cPlatensMinigame::NotesInRound(0), 2);
    EXPECT_EQ(cPlatensMinigame::NotesInRound(4), 6);
}

class PlatensMinigame : public MinigameHarness {
protected:
    PlatensMinigame() {
        Sounds().Watch({"melody1", "melody2", "melody3", "melody4", "melody5", "melody6", "bingo",
                        "error", "victory"});
        platens = dynamic_cast<cPlatensMinigame*>(Open("platens"));
    }

    // Waits for the game to finish playing and returns the rollers (1-based) it was heard
    // playing since the recorder was last cleared.
    std::vector<int> Listen() {
        EXPECT_TRUE(RunUntil([&] { return !platens->IsPlayingBack() && !platens->IsAnimating(); }));
        std::vector<int> rollers;
        for (const std::string& sound : Sounds().Started()) {
            if (sound.rfind("melody", 0) == 0) rollers.push_back(std::stoi(sound.substr(6)));
        }
        Sounds().Clear();
        return rollers;
    }

    void ClickRoller(int roller) {
        Click("walik_" + std::to_string(roller));
        ASSERT_TRUE(RunUntil([&] { return !platens->IsAnimating(); }, 2.0f));
    }

    // Listens to the round's melody and plays it back; true when the round was won (the
    // recorder is cleared again before the next melody starts).
    bool PlayRound(int round) {
        const std::vector<int> melody = Listen();
        EXPECT_EQ(int(melody.size()), cPlatensMinigame::NotesInRound(round)) << "round " << round;
        for (int roller : melody) ClickRoller(roller);
        const bool won = Sounds().Count("bingo") == 1 && Sounds().Count("error") == 0;
        Sounds().Clear();
        return won;
    }

    bool Lights(const std::string& lamp) {
        return Find(lamp)->GetMotionController().IsMotionPlaying("fadeon");
    }

    cPlatensMinigame* platens = nullptr;
};

TEST_F(PlatensMinigame, TheTuneIsHeardAgainOnRequest) {
    ASSERT_NE(platens, nullptr);
    const std::vector<int> tune = Listen();
    ASSERT_EQ(tune.size(), 2u);

    // Half of it played back, then the tune asked for again: it plays from its start...
    ClickRoller(tune[0]);
    Sounds().Clear();
    Click("again");
    EXPECT_TRUE(platens->IsPlayingBack());
    EXPECT_EQ(Listen(), tune);
    // ...and the player plays it from its start too.
    for (int roller : tune) ClickRoller(roller);
    EXPECT_EQ(Sounds().Count("bingo"), 1);
    EXPECT_EQ(Sounds().Count("error"), 0);
    EXPECT_EQ(platens->GetRound(), 1);
    Sounds().Clear();

    // Asked for while the game plays, it changes nothing.
    ASSERT_TRUE(platens->IsPlayingBack());
    Click("again");
    EXPECT_EQ(Listen().size(), 3u);
}

// A frame that takes longer to come in than the pause before the first tune (as on a slow
// machine): no note is played over it, and the tune follows once it is shown.
class PlatensSlowFrame : public MinigameHarness {};

TEST_F(PlatensSlowFrame, TheFirstTuneWaitsForTheFrameToBeShown) {
    const std::string roller =
        "motion=\"m_roller\"><add_motion name=\"start\" first=\"0\" last=\"0\" "
        "length=\"0.05\"/><add_motion name=\"wal1\" first=\"0\" last=\"2\" "
        "length=\"0.4\"/></geometry>";
    SceneOverride scene(
        "platens",
        "<geometry name=\"border\" model=\"mg_box\" motion=\"m_fade\" "
        "local=\"1 0 0 0 1 0 0 0 1 512 411 0\"><add_motion name=\"appear\" first=\"0\" "
        "last=\"1\" length=\"2.0\"/></geometry>"
        "<geometry name=\"walik_1\" model=\"platens_roller_1\" "
        "local=\"1 0 0 0 1 0 0 0 1 400 420 -10\" " + roller +
        "<geometry name=\"walik_2\" model=\"platens_roller_2\" "
        "local=\"1 0 0 0 1 0 0 0 1 600 420 -10\" " + roller);
    Sounds().Watch({"melody1", "melody2"});
    cMinigame* platens = Open("platens");
    ASSERT_NE(platens, nullptr);
    while (platens->GetState() == cWindow::kAppear) {
        ASSERT_TRUE(Sounds().Started().empty()) << "a note while the frame fades in";
        Step();
    }
    EXPECT_TRUE(Sounds().Started().empty());
    EXPECT_TRUE(RunUntil([&] { return Sounds().Started().size() == 2; }, 3.0f));
}

TEST_F(PlatensMinigame, FiveRoundsPlayedBackByEarWin) {
    ASSERT_NE(platens, nullptr);
    for (int round = 0; round < cPlatensMinigame::kRounds - 1; ++round) {
        EXPECT_TRUE(PlayRound(round));
        EXPECT_EQ(platens->GetRound(), round + 1);
        EXPECT_GT(Find("lamp_green_" + std::to_string(round + 1))->GetTransform().GetColor().a,
                  0.99f);
    }
    const std::vector<int> melody = Listen();
    ASSERT_EQ(melody.size(), 6u);
    for (size_t i = 0; i + 1 < melody.size(); ++i) ClickRoller(melody[i]);
    Click("walik_" + std::to_string(melody.back()));
    Step();
    EXPECT_TRUE(platens->IsSolved());
    EXPECT_TRUE(Lights("lamp_green_5")) << "won while the last green lamp lights";
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(platens->GetResult(), "win");
}

// With the sound off the tune can be watched: the rollers light one at a time, each as its
// own note starts, and the rest of the time they stand dim.
TEST_F(PlatensMinigame, TheTuneCanBeSeenAsItIsHeard) {
    ASSERT_NE(platens, nullptr);
    for (int round = 0; round < 2; ++round) {
        std::vector<int> seen;
        std::vector<bool> wasLit(6, false);
        while (platens->IsPlayingBack() || platens->IsAnimating()) {
            Step();
            int litNow = 0;
            for (int roller = 1; roller <= 6; ++roller) {
                const bool lit =
                    Find("walik_" + std::to_string(roller))->GetTransform().GetWorldColor().r >
                    0.8f;
                if (lit && !wasLit[size_t(roller - 1)]) seen.push_back(roller);
                wasLit[size_t(roller - 1)] = lit;
                litNow += lit;
            }
            ASSERT_LE(litNow, 1) << "one roller at a time";
        }
        const std::vector<int> heard = Listen();
        EXPECT_EQ(seen, heard) << "round " << round;
        for (int roller : seen) ClickRoller(roller);
        EXPECT_EQ(platens->GetRound(), round + 1);
        Sounds().Clear();
    }
    for (int roller = 1; roller <= 6; ++roller) {
        EXPECT_LT(Find("walik_" + std::to_string(roller))->GetTransform().GetWorldColor().r, 0.5f);
    }
}

TEST_F(PlatensMinigame, AWrongNoteInTheThirdRoundLightsTheLastRedLampsAndDealsAgain) {
    ASSERT_NE(platens, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        return Sounds().Count("melody1") + Sounds().Count("melody2") + Sounds().Count("melody3") +
                   Sounds().Count("melody4") + Sounds().Count("melody5") +
                   Sounds().Count("melody6") ==
               1;
    }));
    Click("walik_1");
    Click("walik_2");
    EXPECT_TRUE(platens->IsPlayingBack()) << "clicks during the playback do nothing";
    EXPECT_EQ(Sounds().Count("error"), 0);
    EXPECT_TRUE(PlayRound(0));
    EXPECT_TRUE(PlayRound(1));
    ASSERT_EQ(platens->GetRound(), 2);

    const std::vector<int> melody = Listen();
    ASSERT_EQ(melody.size(), 4u);
    ClickRoller(melody[0]);
    const int wrong = melody[1] % 6 + 1;
    Click("walik_" + std::to_string(wrong));
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_EQ(Sounds().Count("bingo"), 0);
    EXPECT_FALSE(Lights("lamp_red_1") || Lights("lamp_red_2"));
    EXPECT_TRUE(Lights("lamp_red_3") && Lights("lamp_red_4") && Lights("lamp_red_5"));
    EXPECT_EQ(platens->GetRound(), 2);
    Sounds().Clear();
    EXPECT_TRUE(PlayRound(2)) << "a new melody of four notes, played back, wins the round";
    EXPECT_EQ(platens->GetRound(), 3);
}

TEST_F(PlatensMinigame, TheLastRoundWinsWithoutAClipToPlayAndReopeningStartsAgain) {
    ASSERT_NE(platens, nullptr);
    for (int round = 0; round < cPlatensMinigame::kRounds - 1; ++round)
        ASSERT_TRUE(PlayRound(round));
    const std::vector<int> melody = Listen();
    ASSERT_EQ(melody.size(), 6u);
    for (size_t i = 0; i + 1 < melody.size(); ++i) ClickRoller(melody[i]);
    // The last note's roller and lamp have no clip that would still be playing.
    const std::string last = "walik_" + std::to_string(melody.back());
    Find(last)->GetMotionController().AddClips(
        {MotionClipDesc{"wal1", 0.0f, 2.0f, 0.0f, "", false}});
    Find("lamp_green_5")->SetVisible(false);
    Click(last);
    RunFor(0.1f);
    EXPECT_FALSE(platens->IsAnimating());
    EXPECT_TRUE(platens->IsSolved());
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(platens->GetResult(), "win");

    Find("lamp_green_5")->SetVisible(true);
    platens->Show();
    EXPECT_EQ(platens->GetRound(), 0);
    EXPECT_TRUE(platens->IsPlayingBack());
    EXPECT_LT(Find("lamp_green_1")->GetTransform().GetColor().a, 0.01f)
        << "the lamps are out again";
    Sounds().Clear();
    EXPECT_TRUE(PlayRound(0));
    EXPECT_EQ(platens->GetRound(), 1);
}

}  // namespace
