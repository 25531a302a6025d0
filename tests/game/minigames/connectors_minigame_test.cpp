// The circuit board: the flood of power from node 0 over the board's wires and the placed
// pieces, and the game played by taking pieces and putting them on slots with clicks.
#include "game/minigames/connectors_minigame.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/minigames/support/minigame_harness.h"
#include "scene/widgets/camera_object.h"

namespace {

using Links = cConnectorsMinigame::Links;

std::set<int> Powered(const Links& links, int nodeCount) {
    std::set<int> lit;
    const std::vector<bool> powered = cConnectorsMinigame::Flood(links, nodeCount);
    for (size_t i = 0; i < powered.size(); ++i) {
        if (powered[i]) lit.insert(int(i));
    }
    return lit;
}

Links WithLinks(std::vector<std::pair<int, int>> extra) {
    Links links = cConnectorsMinigame::FixedLinks();
    for (const auto& [a, b] : extra) {
        links.emplace(a, b);
        links.emplace(b, a);
    }
    return links;
}

TEST(ConnectorsRules, PowerFloodsFromNodeZeroOverEveryJoinedNode) {
    struct Case {
        const char* what;
        Links links;
        int nodes;
        std::set<int> lit;
    };
    const std::vector<std::pair<int, int>> solution = {{1, 2},  {28, 29}, {2, 7},
                                                       {7, 14}, {15, 22}, {14, 20}};
    const Case cases[] = {
        {"the board alone", cConnectorsMinigame::FixedLinks(), 36, {0, 1}},
        {"one bridge", WithLinks({{1, 2}}), 36, {0, 1, 2, 3, 8}},
        {"the whole answer",
         WithLinks(solution),
         36,
         {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 20, 22, 28, 29}},
        {"a link beyond the lamps carries nothing", WithLinks({{1, 40}, {40, 2}}), 36, {0, 1}},
        {"no links", Links{}, 36, {0}},
        {"no lamps", cConnectorsMinigame::FixedLinks(), 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Powered(c.links, c.nodes), c.lit) << c.what;
}

TEST(ConnectorsRules, ALinkTextReadsAsTwoNodeNumbers) {
    EXPECT_EQ(cConnectorsMinigame::ParseLinkText("3-9"), std::make_pair(3, 9));
    EXPECT_EQ(cConnectorsMinigame::ParseLinkText("28-29"), std::make_pair(28, 29));
    for (const char* bad : {"", "7", "a-b", "-", "x3-9"}) {
        EXPECT_FALSE(cConnectorsMinigame::ParseLinkText(bad).has_value()) << bad;
    }
}

class ConnectorsMinigame : public MinigameHarness {
protected:
    ConnectorsMinigame() {
        Sounds().Watch({"button_click", "connect", "error", "victory"});
        game = dynamic_cast<cConnectorsMinigame*>(Open("connectors"));
        RunUntilPlayable();
    }

    bool Lit(int node) { return Find("lamp_" + std::to_string(node + 1))->IsVisible(); }

    Vec3 At(const std::string& path) { return ScreenPoint(Find(path)); }

    // Takes the piece with a click and puts it down with a click at the slot's place.
    void Put(const std::string& piece, const std::string& slot) {
        Click(piece);
        ASSERT_EQ(game->GetDraggedPiece(), Find(piece));
        MoveTo(At(slot));
        ClickAt(At(slot));
        EXPECT_EQ(game->GetDraggedPiece(), nullptr);
    }

    bool AtHome(const std::string& piece, const Matrix& home) {
        return Find(piece)->GetTransform().GetLocal() == home;
    }

    // The way the object's wire runs on the screen (its x axis in the world).
    Vec3 Along(const std::string& path) {
        Vec3 axis = Find(path)->GetTransform().GetWorld().Row(0);
        axis.z = 0;
        axis.Normalize();
        return axis;
    }

    Vec3 Place(const std::string& path) {
        return Find(path)->GetTransform().GetWorld().Translation();
    }

    cConnectorsMinigame* game = nullptr;
};

TEST_F(ConnectorsMinigame, TheSampleAnswerLightsNode29AndWins) {
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(Lit(0));
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2));
    EXPECT_FALSE(Find("indicator")->IsVisible());
    Put("wire_00", "h_place_1");
    EXPECT_TRUE(Lit(2) && Lit(3) && Lit(8)) << "the bridge 1-2 carries power on to 2, 3 and 8";
    EXPECT_EQ(Sounds().Count("button_click"), 1);
    EXPECT_EQ(Sounds().Count("connect"), 1);
    Put("wire_02", "h_place_2");
    Put("wire_01", "d_place_1");
    Put("wire_03", "d_place_2");
    Put("wire_04", "d_place_3");
    EXPECT_FALSE(Lit(29));
    EXPECT_FALSE(game->IsSolved());
    Put("wire_05", "v_place_1");
    EXPECT_TRUE(Lit(29));
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(Find("indicator")->IsVisible());
    // Clicks are ignored once solved.
    Click("wire_05");
    EXPECT_EQ(game->GetDraggedPiece(), nullptr);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(game->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("victory"), 1);

    // Reopened, the pieces lie at home again and only the board's own wires carry power.
    game->Show();
    Step();
    EXPECT_FALSE(Lit(2));
    EXPECT_FALSE(Lit(29));
    EXPECT_FALSE(Find("indicator")->IsVisible());
    EXPECT_FALSE(game->IsSolved());
}

TEST_F(ConnectorsMinigame, APieceDroppedBesideAFreeSlotOfItsKindGoesHome) {
    ASSERT_NE(game, nullptr);
    const Matrix home00 = Find("wire_00")->GetTransform().GetLocal();
    const Matrix home02 = Find("wire_02")->GetTransform().GetLocal();
    struct Case {
        const char* what;
        std::string piece;
        std::string target;
        Matrix home;
    };
    Put("wire_00", "h_place_1");
    const Case cases[] = {
        {"on the board, away from slots", "wire_02", "node_17", home02},
        {"on a slot of another kind", "wire_02", "v_place_1", home02},
        {"on a slot another piece holds", "wire_02", "h_place_1", home02},
    };
    for (const Case& c : cases) {
        Put(c.piece, c.target);
        EXPECT_TRUE(AtHome(c.piece, c.home)) << c.what;
    }
    EXPECT_FALSE(AtHome("wire_00", home00)) << "the piece on the slot stays";
    EXPECT_EQ(Sounds().Count("connect"), 1) << "only the first drop was a put";
}

// A drop the board refuses is answered: the error sound and the piece red for a moment, then
// as it was; a piece put away beside every slot, or put on a slot that takes it, says nothing
// of the kind.
TEST_F(ConnectorsMinigame, APieceDroppedOnASlotThatDoesNotTakeItAnswersWithAnErrorAndRed) {
    ASSERT_NE(game, nullptr);
    Put("wire_00", "h_place_1");
    const Color plain = Find("wire_02")->GetTransform().GetColor();
    struct Case {
        const char* what;
        std::string target;
        bool refused;
    };
    const Case cases[] = {
        {"on a slot of another kind", "v_place_1", true},
        {"on a slot another piece holds", "h_place_1", true},
        {"on the board, away from slots", "node_17", false},
        {"on a free slot of its kind", "h_place_2", false},
    };
    int errors = 0;
    for (const Case& c : cases) {
        Put("wire_02", c.target);
        if (c.refused) ++errors;
        EXPECT_EQ(Sounds().Count("error"), errors) << c.what;
        const Color shown = Find("wire_02")->GetTransform().GetColor();
        if (c.refused) {
            EXPECT_EQ(game->GetWrongPiece(), Find("wire_02")) << c.what;
            EXPECT_GT(shown.r, 0.9f) << c.what;
            EXPECT_LT(shown.b, 0.5f) << c.what << " stands red";
            RunFor(0.9f);
            EXPECT_EQ(game->GetWrongPiece(), Find("wire_02")) << c.what << ", long enough";
            ASSERT_TRUE(RunUntil([&] { return game->GetWrongPiece() == nullptr; }, 0.3f));
        }
        EXPECT_EQ(Find("wire_02")->GetTransform().GetColor(), plain) << c.what;
    }
    EXPECT_EQ(Sounds().Count("connect"), 2);

    // The next move ends the red at once.
    const Color plain01 = Find("wire_01")->GetTransform().GetColor();
    Put("wire_01", "v_place_1");
    ASSERT_EQ(game->GetWrongPiece(), Find("wire_01"));
    Click("wire_03");
    EXPECT_EQ(game->GetWrongPiece(), nullptr);
    EXPECT_EQ(Find("wire_01")->GetTransform().GetColor(), plain01);
}

TEST_F(ConnectorsMinigame, TakingAPieceOffCutsItsLinkAndTheBoardsOwnBetweenTheSameNodes) {
    ASSERT_NE(game, nullptr);
    Put("wire_00", "h_place_1");
    Put("wire_01", "d_place_1");
    Put("wire_03", "d_place_2");
    EXPECT_TRUE(Lit(14));
    EXPECT_TRUE(Lit(9)) << "node 9 hangs on the board's wire 9-14";
    Put("wire_04", "d_place_4");
    EXPECT_TRUE(Lit(9));
    // Taking the piece off the slot that repeats 9-14 cuts the board's wire too.
    Click("wire_04");
    EXPECT_FALSE(Lit(9));
    EXPECT_TRUE(Lit(14));
    ClickAt(At("node_17"));
    // Taking the first bridge off darkens everything behind it at once.
    Click("wire_00");
    EXPECT_FALSE(Lit(2));
    EXPECT_FALSE(Lit(7));
    EXPECT_FALSE(Lit(14));
    EXPECT_TRUE(Lit(1));
}

TEST_F(ConnectorsMinigame, ThePieceInHandFollowsTheCursorOnlyInsideTheFrame) {
    ASSERT_NE(game, nullptr);
    Click("wire_00");
    MoveTo(At("node_14"));
    const Vec3 inside = At("wire_00");
    EXPECT_NEAR(inside.x, At("node_14").x, 1.0f);
    EXPECT_NEAR(inside.y, At("node_14").y, 1.0f);
    MoveTo(Vec3(8, 8, 0));
    const Vec3 outside = At("wire_00");
    EXPECT_NEAR(outside.x, inside.x, 0.01f);
    EXPECT_NEAR(outside.y, inside.y, 0.01f);
    EXPECT_TRUE(game->IsVisible());
}

TEST_F(ConnectorsMinigame, ASlotWhoseLinkDoesNotReadJoinsNothing) {
    ASSERT_NE(game, nullptr);
    Find("h_place_1")->SetProperty("link", "one-two");
    Put("wire_00", "h_place_1");
    EXPECT_EQ(Sounds().Count("connect"), 1) << "the piece is put on the slot";
    EXPECT_FALSE(Lit(2));
    Click("wire_00");
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2));
}

// A piece put on a gap lies along it, so a slanted piece always shows the diagonal it makes,
// even when it came from the tray slanted the other way.
TEST_F(ConnectorsMinigame, APiecePutOnAGapLiesAlongIt) {
    ASSERT_NE(game, nullptr);
    const Vec3 home = Along("wire_01");
    const std::pair<const char*, const char*> cases[] = {
        {"wire_01", "d_place_2"}, {"wire_03", "d_place_4"}, {"wire_00", "h_place_1"}};
    for (const auto& [piece, slot] : cases) {
        Put(piece, slot);
        EXPECT_GT(std::fabs(Dot(Along(piece), Along(slot))), 0.999f) << piece << " on " << slot;
        EXPECT_NEAR(Place(piece).x, Place(slot).x, 0.01f) << piece;
        EXPECT_NEAR(Place(piece).y, Place(slot).y, 0.01f) << piece;
    }
    // Taken off again, it goes on slanted the way it left the gap, and home as it came.
    Click("wire_01");
    EXPECT_GT(std::fabs(Dot(Along("wire_01"), Along("d_place_2"))), 0.999f);
    ClickAt(At("node_17"));
    EXPECT_GT(std::fabs(Dot(Along("wire_01"), home)), 0.999f);
}

// The board shows which gaps take a piece and how: a faint wire at every slot, lying as the
// slot; and each loose piece lies as the gaps of its own kind.
TEST_F(ConnectorsMinigame, EveryGapIsMarkedAndEveryPieceLooksLikeTheWireItMakes) {
    ASSERT_NE(game, nullptr);
    const std::vector<std::string> horizontal = {"h_place_1", "h_place_2"};
    const std::vector<std::string> diagonal = {"d_place_1", "d_place_2", "d_place_3", "d_place_4"};
    const std::vector<std::string> vertical = {"v_place_1"};
    for (const auto* slots : {&horizontal, &diagonal, &vertical}) {
        for (const std::string& slot : *slots) {
            const std::string gap = "gap_" + slot;
            EXPECT_TRUE(Find(gap)->IsVisible()) << gap;
            EXPECT_NEAR(Place(gap).x, Place(slot).x, 0.01f) << gap;
            EXPECT_NEAR(Place(gap).y, Place(slot).y, 0.01f) << gap;
            EXPECT_GT(std::fabs(Dot(Along(gap), Along(slot))), 0.999f) << gap;
        }
    }
    const std::pair<const char*, const std::vector<std::string>*> pieces[] = {
        {"wire_00", &horizontal}, {"wire_02", &horizontal}, {"wire_01", &diagonal},
        {"wire_03", &diagonal},   {"wire_04", &diagonal},   {"wire_05", &vertical}};
    for (const auto& [piece, slots] : pieces) {
        bool likeAGap = false;
        for (const std::string& slot : *slots) {
            likeAGap = likeAGap || std::fabs(Dot(Along(piece), Along(slot))) > 0.999f;
        }
        EXPECT_TRUE(likeAGap) << piece;
    }
    EXPECT_LT(std::fabs(Dot(Along("d_place_1"), Along("d_place_2"))), 0.2f)
        << "the two diagonals cross";
}

// Wherever the hand takes a piece inside the frame, it is drawn whole and over the board.
TEST_F(ConnectorsMinigame, APieceInTheHandIsNeverCutOffInsideTheFrame) {
    ASSERT_NE(game, nullptr);
    auto* cameraObject = dynamic_cast<cCameraObject*>(Find("camera"));
    ASSERT_NE(cameraObject, nullptr);
    const cCamera& camera = cameraObject->GetCamera();
    cSceneObject* border = Find("border");
    BoundingBox frame = border->GetLocalBounds();
    frame.Transform(border->GetTransform().GetWorld());
    if (camera.IsClipOn()) {
        const BoundingBox& clip = camera.GetClipBox();
        EXPECT_LE(clip.min.x, frame.min.x);
        EXPECT_LE(clip.min.y, frame.min.y);
        EXPECT_GE(clip.max.x, frame.max.x);
        EXPECT_GE(clip.max.y, frame.max.y);
    }
    Click("wire_03");
    cSceneObject* piece = Find("wire_03");
    for (cSceneObject* other : game->GetChildren().GetList()) {
        if (other == piece || other->GetName() == "border" || other->GetName() == "camera") {
            continue;
        }
        const bool inFront =
            piece->GetLayer() > other->GetLayer() ||
            (piece->GetLayer() == other->GetLayer() &&
             Place("wire_03").z < other->GetTransform().GetWorld().Translation().z);
        EXPECT_TRUE(inFront) << other->GetName();
    }
}

}  // namespace
