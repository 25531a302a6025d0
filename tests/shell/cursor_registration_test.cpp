// The cursors of the sample game's configuration registered as the start-up does it.
#include "core/config.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/xml/xml_node.h"
#include "scene/cursor_manager.h"
#include "shell_harness.h"

namespace {

// Registers the cursors from the game's own configuration at a chosen screen size, which decides
// whether they are drawn by the game or by the system.
class CursorRegistration : public ShellHarness {
protected:
    void Register(const char* width, const char* height) {
        // The size has to be set before RegisterCursors(), since the mode is settled during
        // registration.
        cConfig::Instance()->SetValue("video.width", width);
        cConfig::Instance()->SetValue("video.height", height);
        const ResourceHandle<cXmlResource> config("game_config");
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(config);
        cCursorManager::Instance()->RegisterCursors(
            config->GetDocument().GetRoot().FindChild("cursors"));
    }
};

TEST_F(CursorRegistration, TheFullSizeDrawsTheConfiguredArrowShown) {
    Register("1024", "768");
    cCursorManager* cursors = cCursorManager::Instance();
    EXPECT_FALSE(cursors->IsHardwareMode());
    EXPECT_TRUE(cursors->IsVisible());
    EXPECT_EQ(cursors->GetCurrentName(), "cursor");
    EXPECT_NE(cursors->GetCurrentModel(), nullptr);
    const Vec3 hotspot = cursors->GetCurrentHotspot();
    EXPECT_FLOAT_EQ(hotspot.x, 16);
    EXPECT_FLOAT_EQ(hotspot.y, -16);
    // The hotspot belongs to the cursor and changes with it, from x 16 to 0.
    cursors->SetCursor("lens");
    EXPECT_FLOAT_EQ(cursors->GetCurrentHotspot().x, 0);
}

// At 800 by 600 the hardware mode is on, yet the current cursor keeps the same configured name.
TEST_F(CursorRegistration, TheLowQualitySizeUsesTheSystemCursors) {
    Register("800", "600");
    EXPECT_TRUE(cCursorManager::Instance()->IsHardwareMode());
    EXPECT_EQ(cCursorManager::Instance()->GetCurrentName(), "cursor");
}

}  // namespace
