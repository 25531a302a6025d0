/*
 * Drives the panel's inventory row by adding, removing, combining and clicking items, and compares
 * the cells in use, the texts they draw and the inventory kept in the progress. The progress
 * changes as soon as a call is made, while flights, slides and fades need time, so tests with
 * motion run Frames() before they look at positions or counts. The cursor test also calls
 * ProcessInput(), because an item just picked up is held until the next pass of input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/strings.h"
#include "game/panel/game_panel.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/support/panel_scene_fixture.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"

namespace {

// A missing "count" child or a visual of another type gives "<no text>", so a test that expects an
// empty count can't pass on a cell without any text object. The cell itself must not be null.
std::string CountShown(cInventoryCell* cell) {
    cSceneObject* count = cell->FindChild("count");
    const auto* visual = count ? dynamic_cast<const cTextVisual*>(count->GetVisual()) : nullptr;
    return visual ? WideToUtf8(visual->GetText()) : std::string("<no text>");
}

// Gives -1 for a name without an entry, which keeps an entry that is gone apart from one that
// stands at 0.
int Saved(const cGameProgress& progress, const std::string& name) {
    for (const InventoryEntry& entry : progress.inventory) {
        if (entry.name == name) return entry.count;
    }
    return -1;
}

Matrix At(float x, float y) {
    Matrix m;
    MakeTranslationMatrix(m, {x, y, 0.0f});
    return m;
}

// The panel with its six real cells.
class InventoryTest : public panel_fixtures::PanelSceneTest {
protected:
    InventoryTest() : PanelSceneTest(true) {}

    cInventoryCell* Cell(const std::string& item) { return m_panel->FindCell(item); }
    std::vector<std::string> Row() {
        std::vector<std::string> names;
        for (cInventoryCell* cell : m_panel->GetCellsInUse()) names.push_back(cell->GetItemName());
        return names;
    }
    static Vec3 Where(cInventoryCell* cell) {
        return cell->GetTransform().GetWorld().Translation();
    }
    // Compares x and y only; a difference in depth goes unnoticed.
    static void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 0.5f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
    }
};

TEST_F(InventoryTest, FindsTheSixCellsOfTheRow) {
    ASSERT_TRUE(m_panel->FindChildByPath("slots_parent/inventory_5"));
    EXPECT_STREQ(m_panel->FindChildByPath("slots_parent/inventory_0")->GetTypeName(), "inventory");
    // Slots lie 80 apart along the row.
    EXPECT_NEAR(m_panel->SlotPosition(1).x - m_panel->SlotPosition(0).x, 80.0f, 0.01f);
}

// The cell stands in its slot from the start and only a copy flies, so its position is right while
// HasArrived() is still false. The copy takes 0.3 s to fade in, 0.4 s for the first 70 % of the
// way and 0.4 s for the other 30 %, about 1.1 s in all.
TEST_F(InventoryTest, AFlyInFadesInMovesInTwoPhasesAndShowsTheCountOnlyOnLanding) {
    m_panel->AddItem(At(500.0f, 300.0f), "key", 3, true);
    EXPECT_EQ(Saved(m_progress, "key"), 3);
    EXPECT_EQ(Row(), std::vector<std::string>{"key"});
    cInventoryCell* cell = Cell("key");
    const Vec3 start{500.0f, 300.0f, 0.0f};
    const Vec3 slot = m_panel->SlotPosition(0);
    ExpectNear(Where(cell), slot);
    EXPECT_FALSE(cell->HasArrived());
    EXPECT_TRUE(m_panel->IsItemFlying());

    Frames(0.3f);  // fading in where the item was taken
    ASSERT_EQ(cell->GetFlyInPositions().size(), 1u);
    ExpectNear(cell->GetFlyInPositions()[0], start);
    EXPECT_NEAR(cell->GetFlyInAlphas()[0], 1.0f, 0.06f);
    Frames(0.4f);  // 70 % of the way
    // Within a frame's share of the way.
    const float frameShare = (slot - start).Length() * 0.7f / 0.4f * kFrame;
    ExpectNear(cell->GetFlyInPositions()[0], start + (slot - start) * 0.7f, frameShare);
    EXPECT_EQ(CountShown(cell), "");
    Frames(0.4f);  // the rest
    ExpectNear(cell->GetFlyInPositions()[0], slot, frameShare);
    EXPECT_EQ(CountShown(cell), "");
    // Being at the slot is not yet landing: the count is still empty there, and further frames let
    // the copy go and the count appear.
    Frames(2.0f * kFrame);
    EXPECT_FALSE(cell->HasFlyingCopies());
    EXPECT_TRUE(cell->HasArrived());
    EXPECT_EQ(CountShown(cell), "3");
    EXPECT_FALSE(m_panel->IsItemFlying());
}

// The count of a cell an item has flown into is drawn over the panel's bar behind the row,
// as the count of a cell filled at once is: under the bar it would be lost in its dark.
TEST_F(InventoryTest, ALandedCountIsDrawnOverThePanelsBar) {
    // Lower layers are drawn first, and within a layer the farther objects.
    const auto drawnAfter = [](const cSceneObject* a, const cSceneObject* b) {
        if (a->GetLayer() != b->GetLayer()) return a->GetLayer() > b->GetLayer();
        return a->GetTransform().GetWorldDepth() < b->GetTransform().GetWorldDepth();
    };
    cSceneObject* bar = m_panel->FindChildByPath("bar/back");
    ASSERT_NE(bar, nullptr);
    // The row is cleared before each pass, so the gear shows 2 again the second time and not 4.
    // Two seconds outlast the flight, during which the count would still be empty.
    for (const bool fly : {false, true}) {
        SCOPED_TRACE(fly ? "flown in" : "given at once");
        m_panel->ClearInventory();
        m_panel->AddItem(At(500.0f, 300.0f), "gear", 2, fly);
        Frames(2.0f);
        cSceneObject* count = Cell("gear")->FindChild("count");
        ASSERT_EQ(CountShown(Cell("gear")), "2");
        EXPECT_TRUE(drawnAfter(count, bar));
        EXPECT_TRUE(drawnAfter(count, Cell("gear")));
    }
}

// A single item shows no number: 1 gives "", 1 + 1 gives "2", and taking one away gives "" again.
// HasItem() with a need of 0 still asks for an entry, so it holds for the key and fails for the
// rope.
TEST_F(InventoryTest, CountsShowAtOnceWithoutAFlyAndNotForOne) {
    m_panel->AddItem(kIdentityMatrix, "key", 1, false);
    EXPECT_EQ(CountShown(Cell("key")), "");
    m_panel->AddItem(kIdentityMatrix, "key", 1, false);
    EXPECT_EQ(CountShown(Cell("key")), "2");
    EXPECT_EQ(Row(), std::vector<std::string>{"key"});
    EXPECT_TRUE(m_panel->HasItem("key", 2));
    EXPECT_FALSE(m_panel->HasItem("key", 3));
    EXPECT_TRUE(m_panel->HasItem("key", 0));
    EXPECT_FALSE(m_panel->HasItem("rope", 0));
    m_panel->RemoveItem("key", 1);
    EXPECT_EQ(CountShown(Cell("key")), "");
    // Nothing to show for no items: counted nowhere, no cell.
    m_panel->AddItem(kIdentityMatrix, "rope", 0, false);
    EXPECT_EQ(Row(), std::vector<std::string>{"key"});
    EXPECT_EQ(Saved(m_progress, "rope"), -1);
}

// Showing the panel writes each count in use anew, whatever its text was left showing.
TEST_F(InventoryTest, ShowingThePanelRefreshesTheCountOfEveryCellInUse) {
    m_panel->AddItem(kIdentityMatrix, "key", 3, false);
    m_panel->AddItem(kIdentityMatrix, "rope", 1, false);
    for (const char* item : {"key", "rope"})
        Cell(item)->FindChild("count")->SetProperty("text", "9");
    m_panel->Show();
    EXPECT_EQ(CountShown(Cell("key")), "3");
    EXPECT_EQ(CountShown(Cell("rope")), "");
}

TEST_F(InventoryTest, ACellEmptiedOfSeveralItemsShowsNoCountInItsSlot) {
    m_panel->AddItem(kIdentityMatrix, "gear", 2, false);
    // Fetched before the removal, since a freed cell can't be looked up by its item any more.
    cInventoryCell* cell = Cell("gear");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(CountShown(cell), "2");
    m_panel->RemoveItem("gear", 2);
    EXPECT_TRUE(Row().empty());
    EXPECT_EQ(CountShown(cell), "");
    EXPECT_FALSE(cell->FindChild("count")->IsVisible());
}

// Seven kinds meet six cells. The seventh is saved with its count of 1 but gets no cell, and after
// 1.5 s, longer than a flight, no copy is left in the air.
TEST_F(InventoryTest, KindsBeyondTheCellsAreCountedButShownNowhere) {
    const std::vector<std::string> kinds = {"a", "b", "c", "d", "e", "f", "g"};
    for (const std::string& kind : kinds) m_panel->AddItem(At(10.0f, 10.0f), kind, 1, true);
    EXPECT_EQ(m_panel->GetCellsInUse().size(), 6u);
    EXPECT_EQ(Cell("g"), nullptr);
    EXPECT_EQ(Saved(m_progress, "g"), 1);
    Frames(1.5f);
    EXPECT_FALSE(m_panel->HasFlyingCopies());
}

TEST_F(InventoryTest, RemovingTheMiddleItemDropsItsCellAndTheNextSlidesUp) {
    for (const char* kind : {"key", "rope", "hook"})
        m_panel->AddItem(kIdentityMatrix, kind, 1, false);
    cInventoryCell* hook = Cell("hook");
    ExpectNear(Where(hook), m_panel->SlotPosition(2));
    // Asking for 5 removes the single rope there is, along with its entry. The hook then has one
    // slot, 80 units, to slide: at 0.25 s it is between slots 2 and 1, and by 0.55 s it has
    // arrived.
    m_panel->RemoveItem("rope", 5);
    EXPECT_EQ(Saved(m_progress, "rope"), -1);
    EXPECT_EQ(Row(), (std::vector<std::string>{"key", "hook"}));
    EXPECT_TRUE(m_panel->IsAnyCellSliding());
    Frames(0.25f);
    EXPECT_LT(Where(hook).x, m_panel->SlotPosition(2).x);
    EXPECT_GT(Where(hook).x, m_panel->SlotPosition(1).x);
    Frames(0.3f);
    EXPECT_FALSE(m_panel->IsAnyCellSliding());
    ExpectNear(Where(hook), m_panel->SlotPosition(1));
    // The freed cell is used again for the next kind, in the next slot.
    m_panel->AddItem(kIdentityMatrix, "coin", 1, false);
    ExpectNear(Where(Cell("coin")), m_panel->SlotPosition(2));
}

// The parts are given as rope, then key, yet the key's cell becomes the hook because it stands
// further left; the "#2" sets the count. The progress holds the result at once, while the cells
// need 0.5 s for the rope to slide onto slot 0, 0.3 s for it to fade and 0.5 s for the coin to
// close the gap. The extra frame each time lets the end of a step take effect.
TEST_F(InventoryTest, CombiningSlidesThePartsLeftAndTheLeftOneBecomesTheResult) {
    for (const char* kind : {"key", "rope", "coin"})
        m_panel->AddItem(kIdentityMatrix, kind, 1, false);
    cInventoryCell* key = Cell("key");
    cInventoryCell* rope = Cell("rope");
    cInventoryCell* coin = Cell("coin");
    m_panel->CombineItems({{"result", "hook#2"}, {"item1", "rope"}, {"item2", "key"}});
    EXPECT_EQ(Saved(m_progress, "key"), -1);
    EXPECT_EQ(Saved(m_progress, "rope"), -1);
    EXPECT_EQ(Saved(m_progress, "hook"), 2);
    // Another move while the combination waits is ignored.
    rope->MoveTo({900.0f, 0.0f, 0.0f});
    Frames(0.5f + kFrame);
    ExpectNear(Where(rope), m_panel->SlotPosition(0));
    EXPECT_EQ(key->GetItemName(), "hook");
    EXPECT_EQ(key->GetCount(), 2);
    EXPECT_EQ(CountShown(key), "2");
    EXPECT_TRUE(rope->IsFading());
    Frames(0.3f + kFrame);
    EXPECT_EQ(Row(), (std::vector<std::string>{"hook", "coin"}));
    Frames(0.5f + kFrame);
    ExpectNear(Where(coin), m_panel->SlotPosition(1));
}

TEST_F(InventoryTest, ACellClickCarriesItsItemUntilItIsDropped) {
    for (const char* kind : {"key", "rope"}) m_panel->AddItem(kIdentityMatrix, kind, 1, false);
    m_panel->ProcessInput();
    m_panel->OnCellClick(Cell("key"));
    EXPECT_TRUE(m_panel->WasClickHandled());
    // Until the next ProcessInput(), neither a click on another cell nor DropCarriedItem() changes
    // the item just picked up.
    m_panel->OnCellClick(Cell("rope"));
    EXPECT_EQ(m_panel->GetCursorItemName(), "key");
    m_panel->DropCarriedItem();
    EXPECT_EQ(m_panel->GetCursorItemName(), "key");
    // The carried item used up names nothing any more.
    cInventoryCell* key = Cell("key");
    m_panel->RemoveItem("key", 1);
    EXPECT_EQ(m_panel->GetCursorItemName(), "");
    m_panel->ProcessInput();
    m_panel->DropCarriedItem();
    m_panel->OnCellClick(key);  // a free cell is not carried
    EXPECT_EQ(m_panel->GetCursorItemName(), "");
    m_panel->OnCellClick(Cell("rope"));
    EXPECT_EQ(m_panel->GetCursorItemName(), "rope");
}

TEST_F(InventoryTest, ClearingEmptiesEveryCellButKeepsTheSavedInventory) {
    // The items are still flying when the row is cleared, so their copies have to go with the
    // cells. Seven new kinds then fill all six cells, which shows that the two used ones were
    // given back.
    for (const char* kind : {"key", "rope"}) m_panel->AddItem(At(5.0f, 5.0f), kind, 2, true);
    m_panel->ClearInventory();
    EXPECT_TRUE(m_panel->GetCellsInUse().empty());
    EXPECT_FALSE(m_panel->HasFlyingCopies());
    EXPECT_EQ(Saved(m_progress, "key"), 2);
    for (int i = 0; i < 7; ++i)
        m_panel->AddItem(kIdentityMatrix, "n" + std::to_string(i), 1, false);
    EXPECT_EQ(m_panel->GetCellsInUse().size(), 6u);
}

// The place remembered is that of the first attachment, (700, 200). Attaching twice adds one
// entry, and attaching again from (10, 10) doesn't replace that place, so both detachments end at
// (700, 200). Passing nullptr detaches whatever is attached.
TEST_F(InventoryTest, AttachedObjectsFollowTheCursorAndGoBackToTheirFirstPlace) {
    auto* object = new cSceneObject("lamp", cSceneManager::Instance()->GetRoot());
    object->GetTransform().SetWorldMatrix(At(700.0f, 200.0f));
    m_panel->AttachToCursor(object);
    m_panel->AttachToCursor(object);
    EXPECT_EQ(m_panel->GetCursorAttachments().size(), 1u);
    m_panel->Update(kFrame);
    const Vec3 followed = object->GetTransform().GetWorld().Translation();
    EXPECT_FALSE(followed.x == 700.0f && followed.y == 200.0f);
    m_panel->DetachFromCursor(object);
    ExpectNear(object->GetTransform().GetWorld().Translation(), {700.0f, 200.0f, 0.0f});
    object->GetTransform().SetWorldMatrix(At(10.0f, 10.0f));
    m_panel->AttachToCursor(object);
    m_panel->DetachFromCursor(nullptr);
    EXPECT_TRUE(m_panel->GetCursorAttachments().empty());
    ExpectNear(object->GetTransform().GetWorld().Translation(), {700.0f, 200.0f, 0.0f});
}

}  // namespace
