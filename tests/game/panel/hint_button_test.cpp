/*
 * Tests the hint button on a panel built by hand, with recorders in place of real clips, so that
 * clip names, sought fractions and playing times can be read back. The charge lives in the active
 * progress: Update raises it, shows it on the button and opens the button, while ShowAt places the
 * two markers. The inventory tells the button which cell holds the item to use, so it has to exist
 * before the button and outlive it.
 */
#include "game/panel/hint_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "game/panel/clip_recorder.h"
#include "game/panel/effect_library.h"
#include "game/panel/inventory_cell.h"
#include "game/panel/panel_inventory.h"
#include "game/panel/panel_tooltip.h"
#include "game/progress/game_progress.h"

namespace {

using panel_testing::ClipRecorder;

// The place off screen where a marker waits while it has nothing to point at.
const Vec3 kPark{-1000.0f, -1000.0f, 100.0f};

Vec3 Where(const cSceneObject& object) {
    return object.GetTransform().GetWorld().Translation();
}

// A hand-made panel: its object, the button, the two markers with a one-second "hint" clip,
// and a row of one cell at (300, 40); a current progress holds the charge.
class HintButtonTest : public ::testing::Test {
protected:
    HintButtonTest()
        : m_panelClips(ClipRecorder::On(m_panel)),
          m_buttonClips(ClipRecorder::On(*new cSceneObject("hint_button", &m_panel))),
          m_marker(*new cSceneObject("hint_fx", &m_panel)),
          m_itemMarker(*new cSceneObject("hint_fx_2", &m_panel)) {
        ClipRecorder::On(m_marker);
        ClipRecorder::On(m_itemMarker);
        auto* slots = new cSceneObject("slots_parent", &m_panel);
        Matrix at;
        MakeTranslationMatrix(at, {300.0f, 40.0f, 0.0f});
        (new cInventoryCell("inventory_0", slots))->GetTransform().SetLocal(at);
        // The cell's world position has to be worked out before a hint can point at it.
        m_panel.UpdateWorldTree();
        m_progress.Activate();
        m_inventory =
            std::make_unique<cPanelInventory>(slots, m_effects, m_tooltip, [] { return true; });
        m_hint = std::make_unique<cHintButton>(m_panel, m_panel.FindChild("hint_button"), &m_marker,
                                               &m_itemMarker, *m_inventory);
        // Forgets the clips played while the button was being built, so each test sees just its
        // own.
        m_panelClips.played.clear();
    }
    ~HintButtonTest() override {
        // The button holds on to the inventory, so it goes first; the singletons go last, once
        // neither is left to use them.
        m_hint.reset();
        m_inventory.reset();
        SingletoneBase::DestroyAll();
    }

    cSceneObject& Button() { return *m_hint->GetButton(); }
    // A frame of the panel: its objects first, then the hint.
    void Frame(float dt) {
        // The objects' update runs the marker clips down. Updating the hint first would let it see
        // the end of a clip one frame late.
        m_panel.Update(dt);
        m_panel.UpdateWorldTree();
        m_hint->Update(dt);
    }

    // Members are initialised in this order, whatever the constructor's list says. The panel has
    // to stay above the references, which are made from it.
    cSceneObject m_panel{"game_panel", nullptr};
    ClipRecorder& m_panelClips;
    ClipRecorder& m_buttonClips;
    cSceneObject& m_marker;
    cSceneObject& m_itemMarker;
    cEffectLibrary m_effects;
    cPanelTooltip m_tooltip{[] { return false; }};
    cGameProgress m_progress;
    std::unique_ptr<cPanelInventory> m_inventory;
    std::unique_ptr<cHintButton> m_hint;
};

TEST_F(HintButtonTest, TheChargeGrowsShowsOnTheButtonAndOpensItOnlyWhenFullAndEnabled) {
    // One second adds 0.02, so 0.5 becomes 0.52, and 0.99 would become 1.01 but is held at 1. In
    // that frame the button stays shut, because it opens only in an update that starts with a full
    // charge.
    const struct {
        const char* what;
        float charge;
        bool enabled;
        float dt;
        float after;
        bool buttonOn;
        std::vector<std::string> panelClips;
    } cases[] = {
        {"a spent charge starts the clips again", 0.0f, true, 1.0f, 0.02f, false, {"hint"}},
        {"half full grows at the rate", 0.5f, true, 1.0f, 0.52f, false, {}},
        {"filling up glows; the button opens next frame", 0.99f, true, 1.0f, 1.0f, false, {"glow"}},
        {"full and enabled", 1.0f, true, 1.0f, 1.0f, true, {}},
        {"full but a puzzle is open", 1.0f, false, 1.0f, 1.0f, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_progress.hintCharge.Restore(c.charge);
        m_hint->SetEnabled(c.enabled);
        // Starts the button in the opposite state, so the check passes only if Update really sets
        // it.
        Button().SetEnabled(!c.buttonOn);
        m_panelClips.played.clear();
        m_hint->Update(c.dt);
        EXPECT_FLOAT_EQ(m_progress.hintCharge.Value(), c.after);
        EXPECT_FLOAT_EQ(m_buttonClips.sought, c.after);
        EXPECT_EQ(Button().IsEnabled(), c.buttonOn);
        EXPECT_EQ(m_panelClips.played, c.panelClips);
    }
}

TEST_F(HintButtonTest, AHintMarksThePlaceAndTheCellOfTheItemToUse) {
    m_inventory->AddItem(kIdentityMatrix, "key", 1, false);
    const struct {
        const char* item;
        Vec3 second;
    } cases[] = {
        {"key", {300.0f, 40.0f, -1600.0f}},
        {"", kPark},      // no item: the second marker plays off screen
        {"rope", kPark},  // an item no cell holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        m_hint->ShowAt({120.0f, 500.0f, 7.0f}, c.item);
        // The x and y come from the caller, but the z of 7 is replaced by -1600, so the depth of
        // the place hinted at can't bury the marker.
        EXPECT_EQ(Where(m_marker), (Vec3{120.0f, 500.0f, -1600.0f}));
        EXPECT_EQ(Where(m_itemMarker), c.second);
        EXPECT_TRUE(m_marker.IsVisible());
        EXPECT_TRUE(m_marker.GetAnimationController().IsAnimationPlaying("hint"));
        // The second marker plays its clip even while parked, so both markers run alike whether or
        // not an item is shown.
        EXPECT_TRUE(m_itemMarker.GetAnimationController().IsAnimationPlaying("hint"));
    }
}

TEST_F(HintButtonTest, TheMarkersLeaveWhenTheirClipEndsOrAPuzzleOpens) {
    // Not spent, so the panel's clips that restart with the charge leave the markers alone.
    m_progress.hintCharge.Restore(0.5f);
    m_hint->ShowAt({120.0f, 500.0f, 0.0f}, "");
    // Half of the one-second clip is left, so the marker stays. The next 0.6 s carry it past its
    // end, at 1.1 s in all, and the marker is parked and hidden.
    Frame(0.5f);
    EXPECT_EQ(Where(m_marker), (Vec3{120.0f, 500.0f, -1600.0f}));
    EXPECT_TRUE(m_marker.IsVisible());
    Frame(0.6f);
    EXPECT_EQ(Where(m_marker), kPark);
    EXPECT_FALSE(m_marker.IsVisible());

    m_hint->ShowAt({120.0f, 500.0f, 0.0f}, "");
    // Switching the hint off parks the marker at once, with no frame in between.
    m_hint->SetEnabled(false);
    EXPECT_EQ(Where(m_marker), kPark);
    EXPECT_FALSE(m_marker.GetAnimationController().IsAnimationPlaying("hint"));
}

TEST_F(HintButtonTest, ShownAgainAFullChargeGlows) {
    // A new progress does not start with a full charge, so showing the panel plays nothing; the
    // glow needs the charge to be full at that moment.
    m_hint->OnShown();
    EXPECT_TRUE(m_panelClips.played.empty());
    m_progress.hintCharge.Fill();
    m_hint->OnShown();
    EXPECT_EQ(m_panelClips.played, std::vector<std::string>{"glow"});
}

}  // namespace
