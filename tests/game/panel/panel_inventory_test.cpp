/*
 * Drives an item row over a hand-made scene and compares three views of it: the cells in use, the
 * counts in the active progress and the item named at the cursor. Items are added and removed
 * through the inventory, which writes the counts and fills or frees cells. Clicks and selections
 * pass through a callback that a running dialogue makes refuse. Slides need simulated frames,
 * whereas carrying and cursor attachments are checked straight after the calls.
 */
#include "game/panel/panel_inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "game/panel/effect_library.h"
#include "game/panel/inventory_cell.h"
#include "game/panel/panel_tooltip.h"
#include "game/progress/game_progress.h"
#include "game/support/panel_fixtures.h"
#include "scene/scene_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Gives -1 when the progress has no entry of that name, so a test can tell a removed entry from
// one kept with a count of zero.
int Saved(const cGameProgress& progress, const std::string& name) {
    for (const InventoryEntry& entry : progress.inventory) {
        if (entry.name == name) return entry.count;
    }
    return -1;
}

Vec3 Where(const cSceneObject& object) {
    return object.GetTransform().GetWorld().Translation();
}

// A hand-made row of three cells, 80 apart from (100, 40), under a slots object; a tooltip and
// a click test that a dialogue can hold back; a current progress.
class PanelInventoryTest : public ::testing::Test {
protected:
    // The world matrices are brought up to date and the progress is made current before the
    // inventory is built, so both are ready when its constructor runs.
    PanelInventoryTest() {
        auto* slots = new cSceneObject("slots_parent", &m_panel);
        for (int i = 0; i < 3; ++i) {
            auto* cell = new cInventoryCell("inventory_" + std::to_string(i), slots);
            new cSceneObject("count", cell);
            Matrix at;
            // Cells 0, 1 and 2 land at x = 100, 180 and 260, the figures the slot checks rely on.
            MakeTranslationMatrix(at, {100.0f + 80.0f * float(i), 40.0f, 0.0f});
            cell->GetTransform().SetLocal(at);
        }
        m_panel.UpdateWorldTree();
        m_progress.Activate();
        // Only accepted clicks are counted: during a dialogue the callback returns before the
        // increment.
        m_inventory = std::make_unique<cPanelInventory>(slots, m_effects, m_tooltip, [this] {
            if (m_dialogue) return false;
            ++m_clicksTaken;
            return true;
        });
    }
    ~PanelInventoryTest() override {
        // Members are destroyed after this body, so without the reset the inventory would outlive
        // the singletons destroyed on the next line.
        m_inventory.reset();
        SingletoneBase::DestroyAll();
    }

    std::vector<std::string> Row() const {
        std::vector<std::string> names;
        for (cInventoryCell* cell : m_inventory->GetCellsInUse()) {
            names.push_back(cell->GetItemName());
        }
        return names;
    }
    cInventoryCell* Cell(const std::string& item) const { return m_inventory->FindCell(item); }
    void Frames(float seconds) {
        // Steps whole frames, rounding up. The small tolerance stops float error in the sum from
        // adding a step: 0.5 seconds gives 30 frames, not 31. World matrices are refreshed after
        // each update so that positions read afterwards are current.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            m_panel.Update(kFrame);
            m_panel.UpdateWorldTree();
        }
    }
    void Add(const std::string& item, int count = 1) {
        m_inventory->AddItem(kIdentityMatrix, item, count, false);
    }

    cSceneObject m_panel{"game_panel", nullptr};
    cEffectLibrary m_effects;
    // Read by both the tooltip's predicate and the click callback whenever they are called, so
    // assigning it is enough to begin or end a dialogue.
    bool m_dialogue = false;
    int m_clicksTaken = 0;
    cPanelTooltip m_tooltip{[this] { return m_dialogue; }};
    cGameProgress m_progress;
    std::unique_ptr<cPanelInventory> m_inventory;
};

TEST_F(PanelInventoryTest, KindsFillTheSlotsInOrderAndAnEmptiedCellsNeighboursCloseUp) {
    // Four kinds for three cells. Adding rope again raises its count to 1 + 2 = 3 and takes no
    // second cell.
    for (const char* kind : {"key", "rope", "coin", "lamp"}) Add(kind);
    Add("rope", 2);
    EXPECT_EQ(Row(), (std::vector<std::string>{"key", "rope", "coin"}));
    // A kind beyond the cells is counted but shown nowhere.
    EXPECT_EQ(Saved(m_progress, "lamp"), 1);
    EXPECT_EQ(Cell("lamp"), nullptr);
    // HasItem asks for at least the given number: with three ropes held, 3 passes and 4 fails.
    EXPECT_TRUE(m_inventory->HasItem("rope", 3));
    EXPECT_FALSE(m_inventory->HasItem("rope", 4));

    m_inventory->RemoveItem("rope", 3);
    EXPECT_EQ(Saved(m_progress, "rope"), -1);
    // The last cell is now free, yet the lamp that was counted without a cell does not move into
    // it.
    EXPECT_EQ(Row(), (std::vector<std::string>{"key", "coin"}));
    EXPECT_TRUE(m_inventory->IsAnyCellSliding());
    // One frame beyond the slide time, so that rounding in the steps cannot leave the slide just
    // short of its end.
    Frames(cInventoryCell::kSlideTime + kFrame);
    EXPECT_FALSE(m_inventory->IsAnyCellSliding());
    // The coin has slid from the third slot at 260 to the second at 180, where the rope was.
    EXPECT_NEAR(Where(*Cell("coin")).x, m_inventory->SlotPosition(1).x, 0.5f);
    EXPECT_NEAR(m_inventory->SlotPosition(1).x, 180.0f, 0.01f);

    // Emptied, the row keeps the saved inventory.
    m_inventory->Clear();
    EXPECT_TRUE(Row().empty());
    EXPECT_EQ(Saved(m_progress, "key"), 1);
}

TEST_F(PanelInventoryTest, AClickedCellCarriesItsItemForTheFrameAndUntilDropped) {
    Add("key");
    Add("rope");
    m_inventory->OnCellClick(Cell("key"));
    EXPECT_EQ(m_clicksTaken, 1);
    m_inventory->OnCellClick(Cell("rope"));  // one carried already
    // The second click was accepted by the callback too, so the count rises although the carried
    // item does not change.
    EXPECT_EQ(m_clicksTaken, 2);
    EXPECT_EQ(m_inventory->GetCursorItemName(), "key");
    m_inventory->DropCarriedItem();  // taken in this frame: kept
    EXPECT_EQ(m_inventory->GetCursorItemName(), "key");
    // Ends the frame in which the key was taken; after it the same drop call lets go.
    m_inventory->BeginFrame();
    m_inventory->DropCarriedItem();
    EXPECT_EQ(m_inventory->GetCursorItemName(), "");

    // A carried cell that empties names no item, though the carrying goes on.
    m_inventory->OnCellClick(Cell("rope"));
    m_inventory->RemoveItem("rope", 1);
    EXPECT_EQ(m_inventory->GetCursorItemName(), "");
}

TEST_F(PanelInventoryTest, WhileADialogueRunsTheCellsTakeNoClickAndNameNothing) {
    // The tooltip text is found by item name in the inventory group, so this table must be loaded
    // before a cell is selected.
    auto texts = panel_fixtures::XmlOf(
        "<strings><group><group name=\"texts\"><group name=\"default\">"
        "<group name=\"inventory\"><phrase name=\"key\" text=\"An old key\"/></group>"
        "</group></group></group></strings>");
    cTextManager::Instance()->LoadTexts(*texts);
    Add("key");
    m_dialogue = true;
    m_inventory->OnCellSelect(Cell("key"));
    m_inventory->OnCellClick(Cell("key"));
    EXPECT_EQ(m_clicksTaken, 0);
    EXPECT_EQ(m_tooltip.Get(), u"");
    EXPECT_EQ(m_inventory->GetCursorItemName(), "");
    m_dialogue = false;
    m_inventory->OnCellSelect(Cell("key"));
    // No click was made since the count was zero: selecting a cell asks the same callback, which
    // is how a dialogue holds back selection as well as clicks.
    EXPECT_EQ(m_clicksTaken, 1);
    EXPECT_EQ(WideToUtf8(m_tooltip.Get()), "An old key");
}

TEST_F(PanelInventoryTest, AttachedObjectsFollowTheCursorAndGoBackWhereTheyWereFirstAttached) {
    auto* lamp = new cSceneObject("lamp", &m_panel);
    auto* rope = new cSceneObject("rope", &m_panel);
    Matrix at;
    MakeTranslationMatrix(at, {10.0f, 20.0f, -50.0f});
    lamp->GetTransform().SetLocal(at);
    m_panel.UpdateWorldTree();
    m_inventory->AttachToCursor(lamp);
    m_inventory->AttachToCursor(rope);
    m_inventory->AttachToCursor(lamp);  // once only
    EXPECT_EQ(m_inventory->GetCursorAttachments(), (std::vector<cSceneObject*>{lamp, rope}));
    // The cursor is kept on the screen.
    cSceneManager::Instance()->SetPickRay({{2000.0f, 300.0f, 0.0f}, {0.0f, 0.0f, 1.0f}});
    m_inventory->MoveAttachments();
    // The ray's x of 2000 is held to 1024 and its y of 300 passes unchanged, while the lamp keeps
    // its own depth of -50.
    EXPECT_EQ(Where(*lamp), (Vec3{1024.0f, 300.0f, -50.0f}));
    m_inventory->DetachFromCursor(lamp);
    EXPECT_EQ(Where(*lamp), (Vec3{10.0f, 20.0f, -50.0f}));
    // A second attachment comes back to the first place, not to where it was taken again.
    MakeTranslationMatrix(at, {400.0f, 400.0f, -50.0f});
    lamp->GetTransform().SetLocal(at);
    m_panel.UpdateWorldTree();
    m_inventory->AttachToCursor(lamp);
    // Null detaches whatever is still attached, here the rope and the lamp taken a second time.
    m_inventory->DetachFromCursor(nullptr);
    EXPECT_TRUE(m_inventory->GetCursorAttachments().empty());
    EXPECT_EQ(Where(*lamp), (Vec3{10.0f, 20.0f, -50.0f}));
}

}  // namespace
