// Every key of the minigame factory, in its order: a key with a game opens its sample scene;
// the cheat key wins, the close button gives an empty result and the skip button, once filled,
// wins.
#include <string>

#include "core/log.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "game/minigames/minigame_factory.h"
#include "game/minigames/support/minigame_harness.h"
#include "scene/visuals/text_visual.h"
#include "scene/window.h"
#include "scene/recording_objects.h"

namespace {

constexpr const char* kOrder[] = {
    "hammer",  "statue",  "bag",      "connectors",  "wire",        "key",          "periscope",
    "platens", "glass",   "globe",    "faces",       "tower",       "triangles",    "picture",
    "skull",   "device",  "tube",     "fingers",     "terminal",    "l6_box",       "computer",
    "code_enter1", "code_enter2", "l10_terminal", "phone", "safe",  "fan",          "lock"};

const Vec3 kScreenCorner{2, 2, 0};

class MinigameTable : public MinigameHarness {
protected:
    // Opens the game again and waits for it to stand open.
    cMinigame* Reopen(const std::string& key) {
        cMinigame* game = Game();
        if (!game || game->GetName() != key) game = Open(key);
        else game->Show();
        EXPECT_TRUE(RunUntilPlayable()) << key;
        // Its frame has faded in with it: the close and skip buttons are there to be seen.
        if (const cSceneObject* border = game->FindChild("border")) {
            EXPECT_GE(border->GetTransform().GetWorldColor().a, 1.0f) << key;
        }
        return game;
    }
};

TEST_F(MinigameTable, TheFactoryKeepsTheKeysInTheirOrder) {
    const cMinigameFactory* factory = cMinigameFactory::Instance();
    ASSERT_EQ(cMinigameFactory::Keys().size(), std::size(kOrder));
    for (size_t i = 0; i < std::size(kOrder); ++i) {
        EXPECT_EQ(std::string(cMinigameFactory::Keys()[i]), kOrder[i]);
        EXPECT_EQ(factory->GetFactory().IndexOf(kOrder[i]), int(i)) << kOrder[i];
    }
    LogCapture log;
    EXPECT_EQ(factory->Create("no_such_game", Location()), nullptr);
    EXPECT_EQ(LogCapture::Count("no_such_game"), 1u);
}

TEST_F(MinigameTable, EveryGameWinsByCheatLosesByCloseAndWinsBySkip) {
    SetCheatMode(true);
    for (const char* key : kOrder) {
        SCOPED_TRACE(key);
        cMinigame* game = Reopen(key);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->GetName(), key);
        EXPECT_GT(game->GetChildren().GetList().size(), 1u) << "its sample scene was applied";
        if (cSceneObject* description = game->FindChildByPath("border/description")) {
            const WString& text = cTextManager::Instance()->GetText(std::string("minigame\\") + key);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(ShownText(description), WideToUtf8(text));
        }

        PressKey(cMinigame::kKeySolve);
        EXPECT_TRUE(RunUntilClosed());
        EXPECT_EQ(game->GetResult(), "win");

        // A game without a close button is closed by a click outside its frame.
        Reopen(key);
        if (game->FindChildByPath("border/close")) Click("border/close");
        else ClickAt(kScreenCorner);
        EXPECT_TRUE(RunUntilClosed());
        EXPECT_EQ(game->GetResult(), "");

        if (!game->FindChildByPath("border/skip")) continue;
        Reopen(key);
        EXPECT_TRUE(RunUntil([&] { return game->IsFillComplete(); }, 8.0f));
        Click("border/skip");
        EXPECT_TRUE(RunUntilClosed());
        EXPECT_EQ(game->GetResult(), "win");
    }
}

// A description the frame wraps in two lines stays on its dark plate: the plate holds the
// whole box the description is laid out in.
TEST_F(MinigameTable, EveryDescriptionBoxLiesOnItsPlate) {
    SetCheatMode(true);
    for (const char* key : kOrder) {
        SCOPED_TRACE(key);
        cMinigame* game = Reopen(key);
        ASSERT_NE(game, nullptr);
        cSceneObject* description = game->FindChildByPath("border/description");
        if (!description) continue;
        const auto* text = dynamic_cast<const cTextVisual*>(description->GetVisual());
        cSceneObject* plate = description->FindChild("plate");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(plate, nullptr);
        const Vec3 at = description->GetTransform().GetWorld().Translation();
        const BoundingBox& area = text->GetArea();
        BoundingBox ground = plate->GetLocalBounds();
        ground.Transform(plate->GetTransform().GetWorld());
        EXPECT_LE(ground.min.x, at.x + area.min.x);
        EXPECT_LE(ground.min.y, at.y + area.min.y);
        EXPECT_GE(ground.max.x, at.x + area.max.x);
        EXPECT_GE(ground.max.y, at.y + area.max.y);
        PressKey(cMinigame::kKeySolve);
        EXPECT_TRUE(RunUntilClosed());
    }
}

}  // namespace
