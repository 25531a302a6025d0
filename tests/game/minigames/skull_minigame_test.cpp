// The skull game played with real clicks: tubes carried into the sockets on the beams turn
// every beam onto its reflector and win; a taken socket sends a tube home, a picked-up tube
// frees its socket, and the configuration is read again only by the cheat key.
#include "game/minigames/skull_minigame.h"

#include <cmath>
#include <map>
#include <string>

#include "game/minigames/support/drawn_texture.h"
#include "game/minigames/support/minigame_harness.h"
#include "graphics/vertex_buffer.h"
#include "scene/widgets/vertex_buffer_object.h"
#include "scene/window.h"

namespace {

constexpr unsigned kOneSegment = 6;

class SkullMinigame : public MinigameHarness {
protected:
    SkullMinigame() {
        Sounds().Watch({"connect", "victory"});
        game = dynamic_cast<cSkullMinigame*>(Open("skull"));
        if (game)
            RunUntil([&] { return game->GetState() == cWindow::kWorking && !game->IsAnimating(); });
    }

    static std::string Tube(int i) { return "tube_" + std::to_string(i); }
    static std::string Socket(int i) { return "point_" + std::to_string(i); }

    unsigned Vertices(int laser) { return game->GetBeam(laser)->GetVertexBuffer().GetUsed(); }

    // Picks the tube up, carries it to the socket and drops it there.
    void Carry(int tube, const std::string& socket) {
        Click(Tube(tube));
        ASSERT_EQ(game->GetHeld(), Find(Tube(tube)));
        const Vec3 to = ScreenPoint(Find(socket));
        MoveTo(to);
        ClickAt(to);
        EXPECT_EQ(game->GetHeld(), nullptr);
    }

    Vec3 Place(const std::string& path) {
        return Find(path)->GetTransform().GetWorld().Translation();
    }

    cSkullMinigame* game = nullptr;
};

TEST_F(SkullMinigame, EachTubeInTheSocketOnItsBeamTurnsItOntoItsReflectorAndWins) {
    ASSERT_NE(game, nullptr);
    const Vec3 home = Place(Tube(1));
    // Unturned, every beam runs straight into the skull.
    for (int laser = 0; laser < cSkullMinigame::kLaserCount; ++laser) {
        EXPECT_EQ(Vertices(laser), kOneSegment) << laser;
    }
    EXPECT_EQ(game->GetHits(), 0);
    for (int i = 1; i <= 4; ++i) {
        Carry(i, Socket(i));
        EXPECT_EQ(game->GetSocketOf(Find(Tube(i))), Find(Socket(i)));
        EXPECT_FALSE(Find(Socket(i))->IsEnabled());
        EXPECT_EQ(Sounds().Count("connect"), i) << "the insert sound";
        EXPECT_EQ(game->GetHits(), i);
        EXPECT_EQ(game->IsSolved(), i == 4);
    }
    Step();
    EXPECT_NEAR(Place(Tube(1)).x, Place(Socket(1)).x, 0.01f);
    EXPECT_NEAR(Place(Tube(1)).y, Place(Socket(1)).y, 0.01f);
    for (int laser = 0; laser < cSkullMinigame::kLaserCount; ++laser) {
        EXPECT_EQ(Vertices(laser), 2 * kOneSegment) << "turned once: " << laser;
    }
    EXPECT_EQ(Sounds().Count("victory"), 1);
    // A solved game takes no more input.
    Click(Tube(1));
    EXPECT_EQ(game->GetHeld(), nullptr);
    ASSERT_TRUE(RunUntilClosed(4.0f));
    EXPECT_EQ(game->GetResult(), "win");

    // Reopened, every tube is home and every socket free.
    game->Show();
    Step();
    EXPECT_EQ(Place(Tube(1)), home);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(game->GetSocketOf(Find(Tube(i))), nullptr);
        EXPECT_TRUE(Find(Socket(i))->IsEnabled());
    }
    EXPECT_EQ(game->GetHits(), 0);
    EXPECT_EQ(Vertices(cSkullMinigame::kBlue), kOneSegment);
    EXPECT_FALSE(game->IsSolved());
}

TEST_F(SkullMinigame, ATakenSocketSendsATubeHomeAndAPickedUpTubeFreesItsSocket) {
    ASSERT_NE(game, nullptr);
    const Vec3 home2 = Place(Tube(2));
    Carry(1, Socket(1));
    Carry(2, Socket(1));
    Step();
    EXPECT_EQ(game->GetSocketOf(Find(Tube(2))), nullptr);
    EXPECT_EQ(Place(Tube(2)), home2);
    EXPECT_EQ(game->GetSocketOf(Find(Tube(1))), Find(Socket(1)));
    EXPECT_EQ(Sounds().Count("connect"), 1);

    // Taking the placed tube frees its socket (the remove sound) and the beam runs on.
    Click(Tube(1));
    EXPECT_EQ(game->GetHeld(), Find(Tube(1)));
    EXPECT_TRUE(Find(Socket(1))->IsEnabled());
    EXPECT_EQ(Sounds().Count("connect"), 2);
    EXPECT_EQ(Vertices(cSkullMinigame::kBlue), kOneSegment);
    EXPECT_EQ(game->GetHits(), 0);
    // Carried, it follows the cursor in front of the game.
    const Vec3 to = ScreenPoint(Find(Socket(2)));
    MoveTo(to + Vec3(30, 0, 0));
    Step();
    EXPECT_NEAR(Place(Tube(1)).x, Place(Socket(2)).x + 30.0f, 0.5f);
    EXPECT_LT(Place(Tube(1)).z, Place(Socket(2)).z);
    ClickAt(to);
    EXPECT_EQ(game->GetSocketOf(Find(Tube(1))), Find(Socket(2)));
    EXPECT_EQ(Sounds().Count("connect"), 3);
    // Turned up on the red beam, it sends the red beam onto the red reflector.
    EXPECT_EQ(game->GetHits(), 1);
    EXPECT_EQ(Vertices(cSkullMinigame::kRed), 2 * kOneSegment);
}

TEST_F(SkullMinigame, F5ReadsTheConfigurationAgainOnlyInCheatModeWithoutAddingToIt) {
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->GetTubeRules().size(), 4u);
    for (const auto& rules : game->GetTubeRules()) ASSERT_EQ(rules.size(), 1u);
    game->GetBeam(cSkullMinigame::kBlue)->GetVertexBuffer().Resize(0);
    PressKey(cSkullMinigame::kKeyReload);
    EXPECT_EQ(Vertices(cSkullMinigame::kBlue), 0u) << "no retrace outside cheat mode";

    SetCheatMode(true);
    PressKey(cSkullMinigame::kKeyReload);
    PressKey(cSkullMinigame::kKeyReload);
    EXPECT_EQ(Vertices(cSkullMinigame::kBlue), kOneSegment);
    for (const auto& rules : game->GetTubeRules()) EXPECT_EQ(rules.size(), 1u);
    Carry(1, Socket(1));
    EXPECT_EQ(game->GetHits(), 1);
}

// Two tubes turn a beam coming from the left up and two turn it down; each is drawn as it
// bends, so the player can tell them apart before trying them.
TEST_F(SkullMinigame, EachTubeIsDrawnAsItBendsABeamFromTheLeft) {
    ASSERT_NE(game, nullptr);
    constexpr float kFromTheLeft = 270.0f;
    std::map<std::string, int> tubesByPicture;
    const auto& rules = game->GetTubeRules();
    for (size_t i = 0; i < rules.size(); ++i) {
        const std::string tube = Tube(int(i) + 1);
        const MirrorRule* turn = nullptr;
        for (const MirrorRule& rule : rules[i]) {
            if (!turn && rule.min <= kFromTheLeft && kFromTheLeft <= rule.max) turn = &rule;
        }
        ASSERT_NE(turn, nullptr) << tube;
        const float leaving = std::fmod(turn->dest + turn->angle + 360.0f, 360.0f);
        const std::string picture = DrawnTexture(Find(tube));
        EXPECT_EQ(picture, leaving == 0.0f ? "skull_tube_up" : "skull_tube_down") << tube;
        ++tubesByPicture[picture];
    }
    EXPECT_EQ(tubesByPicture,
              (std::map<std::string, int>{{"skull_tube_down", 2}, {"skull_tube_up", 2}}));
}

}  // namespace
