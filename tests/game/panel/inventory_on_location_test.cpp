// The inventory row of the real panel over the sample courtyard, played with injected input.
#include <gtest/gtest.h>

#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/support/courtyard_with_panel.h"

namespace {

using InventoryOnLocationTest = game_testing::CourtyardWithPanel;

// Moving the mouse away leaves the item on the cursor; the click at that same spot is what puts it
// down, and an empty name then means nothing is carried.
TEST_F(InventoryOnLocationTest, ATakenObjectFliesInAndAClickedCellCarriesItUntilAClickElsewhere) {
    ASSERT_FALSE(location->GetClickableObjects().empty());
    cSceneObject* taken = location->GetClickableObjects().front();
    ASSERT_EQ(taken->GetParent(), location);
    location->SetFlyStartName(taken->GetName());
    location->TakeObject("key", 2);
    cInventoryCell* cell = panel->FindCell("key");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->HasFlyingCopies());
    EXPECT_TRUE(panel->IsItemFlying());
    // Both conditions are needed, since landing and the removal of the flying copies are separate
    // states. Five seconds is only the limit on the wait.
    ASSERT_TRUE(RunUntil([&] { return cell->HasArrived() && !cell->HasFlyingCopies(); }, 5.0f));
    EXPECT_TRUE(panel->HasItem("key", 2));

    ClickOn(cell);
    EXPECT_EQ(panel->GetCursorItemName(), "key");
    MoveTo(700.0f, 300.0f);
    EXPECT_EQ(panel->GetCursorItemName(), "key");
    ClickAt(700.0f, 300.0f);
    EXPECT_EQ(panel->GetCursorItemName(), "");
}

// Reset() has to empty two stores, the cells and the inventory of the current progress. The rope
// taken afterwards uses one cell, so nothing of the earlier key and rope is left over.
TEST_F(InventoryOnLocationTest, ALocationStartingANewGameEmptiesTheRow) {
    location->TakeObject("key", 3);
    location->TakeObject("rope", 1);
    ASSERT_EQ(panel->GetCellsInUse().size(), 2u);
    location->Reset();
    EXPECT_TRUE(panel->GetCellsInUse().empty());
    EXPECT_TRUE(cGameProgress::GetCurrent()->inventory.empty());
    location->TakeObject("rope", 1);
    EXPECT_EQ(panel->GetCellsInUse().size(), 1u);
}

}  // namespace
