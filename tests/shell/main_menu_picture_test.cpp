// The shell's windows drawn on the OpenGL backend under SDL's offscreen driver from the sample
// game's data, as a person sees them: the main menu's picture holds more than the cleared
// background; each box and window stands centred and whole in front of what lies behind it (a
// window drawn over the menu looks exactly as it does over nothing, from its first frame); the
// menu behind the options window is dimmed, neither black nor drawn over the window; a ticked
// checkbox is told apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "core/config.h"
#include "core/profiles/profile_manager.h"
#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "scene/scene_manager.h"
#include "shell/edit_box_window.h"
#include "shell/main_menu.h"
#include "shell/message_box_ok.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "shell/profile_menu.h"
#include "shell/shell_scene.h"
#include "shell_harness.h"
#include "support/gl_graphics.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kFrame = 1.0f / 60.0f;

struct Rect {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;  // inclusive
    bool Empty() const { return right < left || bottom < top; }
    float CentreX() const { return (left + right + 1) / 2.0f; }
    float CentreY() const { return (top + bottom + 1) / 2.0f; }
    Rect Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

using Picture = std::vector<uint32_t>;

int Brightness(uint32_t argb) {
    return int((argb >> 16) & 0xff) + int((argb >> 8) & 0xff) + int(argb & 0xff);
}

// Where something brighter than the picture's top left corner was drawn (rows from the top).
Rect DrawnArea(const Picture& picture) {
    const int ground = Brightness(picture[0]);
    Rect area;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (Brightness(picture[size_t(y) * kWidth + x]) <= ground + 24) continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x),
                    std::max(area.bottom, y)};
        }
    }
    return area;
}

// Pixels whose brightness differs by more than `by` (of 765).
int DifferingPixels(const Picture& a, const Picture& b, const Rect& area, int by = 6) {
    int differing = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const size_t i = size_t(y) * kWidth + x;
            if (std::abs(Brightness(a[i]) - Brightness(b[i])) > by) ++differing;
        }
    }
    return differing;
}

void PlayClip(cSceneObject& object, const char* clip) {
    object.GetMotionController().PlayMotion(clip);
    object.GetAnimationController().PlayAnimation(clip);
}

// The menu the options window fades, as the game wires them.
cMainMenu* g_menu = nullptr;
void FadeOutMenu(cSceneObject*) {
    if (g_menu) PlayClip(*g_menu, "fade_out");
}
void FadeInMenu(cSceneObject*) {
    if (g_menu) PlayClip(*g_menu, "fade_in");
}

class MainMenuPicture : public testing::Test {
protected:
    void SetUp() override {
        if (!m_window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
        m_graphics = testing_support::CreateGraphicsOnGl(m_window);
        ASSERT_NE(m_graphics, nullptr);
        m_graphics->SetScreenRect(0, 0, kWidth, kHeight);
        m_services = LoadSampleGame(m_profiles.path());
    }

    void TearDown() override {
        m_services.reset();
        delete m_graphics;
        delete cConfig::InstancePointer();
        SingletoneBase::DestroyAll();
    }

    static void Frame() { cFrameDriver().Step(); }

    Picture Draw() {
        m_graphics->BeginFrame();
        cSceneManager::Instance()->Draw();
        Picture pixels;
        EXPECT_TRUE(platform::gl::ReadRenderTargetPixels(*m_graphics->GetDevice(), 0, 0, kWidth,
                                                         kHeight, pixels));
        m_graphics->GetDevice()->EndScene();
        m_graphics->GetDevice()->Present();
        return pixels;
    }

    cHiddenWindow m_window{kWidth, kHeight};
    testing_support::TempDir m_profiles;
    cGraphics* m_graphics = nullptr;
    std::unique_ptr<cSampleServices> m_services;
};

TEST_F(MainMenuPicture, IsNotBlank) {
    cSampleServices::AddScreenCamera();
    CreateMessageBoxes();
    cProfileManager::Instance()->CreateProfile(u"Ada");
    cProfileManager::Instance()->SelectProfile(u"Ada");
    cMainMenu* menu = new cMainMenu("page_rotate");
    Frame();
    menu->Show();
    for (int i = 0; i < 60; ++i) Frame();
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

// The menu as the game builds it: its title banner below it, and the options window fading
// the menu out while it is open and in again once it closes.
class ShellComposition : public MainMenuPicture {
protected:
    void SetUp() override {
        MainMenuPicture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cSampleServices::AddScreenCamera();
        CreateMessageBoxes();
        cProfileManager::Instance()->CreateProfile(u"Ada");
        cProfileManager::Instance()->SelectProfile(u"Ada");
        menu = g_menu = new cMainMenu("page_rotate");
        auto* banner = new cSceneObject("appear", nullptr);
        ApplySceneResource(*banner, "main_menu_appear");
        cSceneManager::Instance()->QueueAttach(banner, menu, {});
        menu->SetEvent("on_options", MakeDelegate(&FadeOutMenu));
        menu->GetOptionsMenu()->SetEvent("close", MakeDelegate(&FadeInMenu));
        Frame();
        menu->Show();
        PlayClip(*menu, "appear");
        ASSERT_TRUE(Settled(menu));
    }

    void TearDown() override {
        g_menu = nullptr;
        MainMenuPicture::TearDown();
    }

    // The window works and every clip has run out.
    static bool Settled(cWindow* window) {
        for (float t = 0; t < 3.0f; t += kFrame) {
            Frame();
            if (window->GetState() == cWindow::kWorking && !AnythingPlays()) return true;
        }
        return false;
    }
    static bool AnythingPlays() {
        cSceneObject* root = cSceneManager::Instance()->GetRoot();
        return root->GetMotionController().IsAnyMotionPlaying() ||
               root->GetAnimationController().IsAnyAnimationPlaying();
    }

    // The picture with the given objects hidden for that one draw.
    Picture DrawWithout(std::initializer_list<cSceneObject*> hidden) {
        for (cSceneObject* object : hidden) object->SetVisible(false);
        Picture picture = Draw();
        for (cSceneObject* object : hidden) object->SetVisible(true);
        // Shown again, they are drawn after their next update.
        Frame();
        return picture;
    }

    // The window over the scene looks as it does with `behind` hidden (over a dimmed or black
    // screen), and it stands centred. It is so from its first frame: what is behind never shows
    // through it as it comes in.
    void ExpectStandsWholeInFront(cWindow* window, std::initializer_list<cSceneObject*> behind,
                                  const char* what) {
        Frame();
        const Picture first = Draw();
        ASSERT_TRUE(Settled(window)) << what;
        const Picture over = Draw();
        const Picture alone = DrawWithout(behind);
        const Rect area = DrawnArea(alone);
        ASSERT_FALSE(area.Empty()) << what;
        EXPECT_NEAR(area.CentreX(), kWidth / 2.0f, 1.5f) << what;
        EXPECT_NEAR(area.CentreY(), kHeight / 2.0f, 1.5f) << what;
        // Inside its soft outer edge.
        EXPECT_EQ(DifferingPixels(over, alone, area.Shrunk(4)), 0) << what;
        EXPECT_EQ(DifferingPixels(first, over, area.Shrunk(4)), 0) << what << " on its first frame";
    }

    cMainMenu* menu = nullptr;
};

TEST_F(ShellComposition, EachBoxStandsCentredAndWholeInFrontOfTheMenu) {
    const std::vector<std::pair<const char*, std::function<cWindow*()>>> boxes = {
        {"name box",
         [] {
             ShowEditBox(u"New player", u"Enter your name:", "Ada", {}, {}, {});
             return static_cast<cWindow*>(g_editBox);
         }},
        {"OK box",
         [] {
             ShowOkBox(u"Name taken", u"A player of that name exists already.", {});
             return static_cast<cWindow*>(g_messageBoxOk);
         }},
        {"yes/no box",
         [] {
             ShowYesNoBox(u"Leave the game?", u"Do you really want to quit?", {}, {});
             return static_cast<cWindow*>(g_messageBoxYesNo);
         }},
    };
    for (const auto& [what, show] : boxes) {
        cWindow* box = show();
        ExpectStandsWholeInFront(box, {menu->GetBackground()}, what);
        box->Hide();
        ASSERT_TRUE(Settled(menu)) << what;
    }
}

TEST_F(ShellComposition, TheOptionsWindowStandsWholeOverTheMenuWhichStaysDimmedBehindIt) {
    const Picture before = Draw();
    // A corner of the menu's page, outside every window.
    const size_t corner = size_t(40) * kWidth + 40;
    ASSERT_GT(Brightness(before[corner]), 60);
    menu->OnOptionsClicked(menu);
    cOptionsMenu* options = menu->GetOptionsMenu();
    ExpectStandsWholeInFront(options, {menu->GetBackground()}, "options");
    const Picture open = Draw();
    EXPECT_GT(Brightness(open[corner]), 20) << "the menu's page went black";
    EXPECT_LT(Brightness(open[corner]), Brightness(before[corner]) - 12) << "not dimmed";
    options->OnCloseClicked(options);
    ASSERT_TRUE(Settled(menu));
    EXPECT_EQ(Draw()[corner], before[corner]);
}

TEST_F(ShellComposition, ThePlayerListAndTheRenameBoxOverItStandWhole) {
    cProfileMenu* players = menu->GetProfileMenu();
    menu->OnProfileSelectClicked(menu);
    ExpectStandsWholeInFront(players, {menu->GetBackground()}, "player list");
    players->OnRename(players);
    ExpectStandsWholeInFront(g_editBox, {menu->GetBackground(), players}, "rename box");
}

// The full-screen checkbox in both states at rest: a person tells them apart at a glance.
TEST_F(ShellComposition, ACheckedCheckboxLooksPlainlyUnlikeAnUncheckedOne) {
    cConfig* config = cConfig::Instance();
    menu->OnOptionsClicked(menu);
    cOptionsMenu* options = menu->GetOptionsMenu();
    ASSERT_TRUE(Settled(options));
    cSceneObject* checkbox = options->FindChildByPath("window_options/fullscreen");
    ASSERT_NE(checkbox, nullptr);
    // The display already as each state asks, so ticking the box resets no device.
    config->SetValue("video.window", "true");
    checkbox->SetProperty("checked", "false");
    Frame();
    const Picture unchecked = Draw();
    config->SetValue("video.window", "false");
    checkbox->SetProperty("checked", "true");
    Frame();
    const Picture checked = Draw();
    const Matrix& world = checkbox->GetTransform().GetWorld();
    const int x = int(world._41), y = kHeight - int(world._42);
    const Rect box{x - 16, y - 16, x + 15, y + 15};
    // A mark that stands out, not a shade of the same grey.
    EXPECT_GT(DifferingPixels(unchecked, checked, box, 200), 32 * 32 / 16);
}

}  // namespace
