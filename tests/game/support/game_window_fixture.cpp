#include "game/support/game_window_fixture.h"

#include "game/progress/game_progress.h"
#include "shell/shell_scene.h"

namespace {

// The splash group as well, loaded before any game window opens, as the game loads it.
cSampleServices::Setup WithSplash() {
    cSampleServices::Setup setup;
    setup.groups.push_back("splash");
    return setup;
}

}  // namespace

GameWindowTest::GameWindowTest() : SampleGameFixture(WithSplash()) {
    EXPECT_TRUE(cSampleServices::LoadTextsAndFonts());
    cSampleServices::AddScreenCamera();
}

cWindow* GameWindowTest::MakePageWindow(const std::string& name) {
    auto* page = new cWindow(name, Root(), false);
    ApplySceneResource(*page, "page_rotate");
    page->Show();
    return page;
}

cGameProgress* GameWindowTest::SelectPlayer(const std::string& name) {
    SampleGameFixture::SelectPlayer(name);
    auto* progress = cGameProgress::GetCurrent();
    EXPECT_NE(progress, nullptr);
    return progress;
}
