// The main menu drawn on the OpenGL backend under SDL's offscreen driver from the sample game's
// data: the picture holds more than the cleared background.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/config.h"
#include "core/profiles/profile_manager.h"
#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "scene/scene_manager.h"
#include "shell/main_menu.h"
#include "shell/message_boxes.h"
#include "shell_harness.h"
#include "support/gl_graphics.h"

namespace {

class MainMenuPicture : public testing::Test {
protected:
    void SetUp() override {
        if (!m_window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
        m_graphics = testing_support::CreateGraphicsOnGl(m_window);
        ASSERT_NE(m_graphics, nullptr);
        m_graphics->SetScreenRect(0, 0, 1024, 768);
        m_groups = LoadSampleGame(m_profiles.path());
    }

    void TearDown() override {
        ReleaseSampleGameUsers();
        m_groups.clear();
        delete m_graphics;
        delete cConfig::InstancePointer();
        SingletoneBase::DestroyAll();
    }

    std::vector<uint32_t> Draw() {
        m_graphics->BeginFrame();
        cSceneManager::Instance()->Draw();
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(platform::gl::ReadRenderTargetPixels(*m_graphics->GetDevice(), 0, 0, 1024,
                                                         768, pixels));
        m_graphics->GetDevice()->EndScene();
        m_graphics->GetDevice()->Present();
        return pixels;
    }

    cHiddenWindow m_window{1024, 768};
    testing_support::TempDir m_profiles;
    cGraphics* m_graphics = nullptr;
    std::vector<std::unique_ptr<cResourceGroup>> m_groups;
};

TEST_F(MainMenuPicture, IsNotBlank) {
    AddScreenCamera();
    CreateMessageBoxes();
    cProfileManager::Instance()->CreateProfile(u"Ada");
    cProfileManager::Instance()->SelectProfile(u"Ada");
    cMainMenu* menu = new cMainMenu("page_rotate");
    RunFrame(1.0f / 60);
    menu->Show();
    for (int i = 0; i < 60; ++i) RunFrame(1.0f / 60);
    ASSERT_EQ(menu->GetState(), cWindow::kWorking);
    const std::vector<uint32_t> pixels = Draw();
    ASSERT_EQ(pixels.size(), 1024u * 768u);
    const uint32_t background = pixels[0];
    size_t drawn = 0;
    std::set<uint32_t> colours;
    for (uint32_t pixel : pixels) {
        if (pixel != background) ++drawn;
        colours.insert(pixel);
    }
    EXPECT_GT(drawn, 500u);
    EXPECT_GT(colours.size(), 2u);
}

}  // namespace
