/*
 * Checks how list pages are made, shown and removed, and how a found object flies to its place on
 * a page. The fixture ties the pages to an item list, an effect library loaded from inline XML and
 * a small object tree, and a frame is just one Update() of the pages. Showing a page moves the
 * item list under it; a flight hides its target picture until it lands.
 */
#include "game/panel/list_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/singleton.h"
#include "game/panel/effect_library.h"
#include "game/panel/item_list.h"
#include "game/progress/game_progress.h"
#include "game/support/frame_driver.h"
#include "game/support/panel_fixtures.h"
#include "graphics/model/model_controller.h"
#include "graphics/particles/particle_system.h"
#include "scene/scene_manager.h"
#include "scene/scene_object.h"

namespace {

constexpr float kFrame = cFrameDriver::kFrame;

// "fly_effect" names particles that the fixture doesn't add, and "note" is not an effect element,
// so neither ends up in the library.
const char* kEffects =
    "<effects>"
    "<effect name=\"diary_enable\" particles=\"trail\" length=\"2\"/>"
    "<effect name=\"ispy\" particles=\"glow\" length=\"2\"/>"
    "<effect name=\"fly_effect\" particles=\"no_such_file\" length=\"1.6\"/>"
    "<note name=\"ignored\"/>"
    "</effects>";

Matrix At(float x, float y) {
    Matrix m;
    MakeTranslationMatrix(m, {x, y, 0.0f});
    return m;
}

// panel / diary / lines_parent with two lines; the flight effects "trail" and "glow".
class ListPagesTest : public ::testing::Test {
protected:
    // The particle type and both resources are in place before Load(), which leaves out an effect
    // whose particles can't be found. Both last 2 s, but only the glow loops.
    ListPagesTest() {
        RegisterParticleResourceType();
        m_resources.AddParticles("trail", 2.0f, false);
        m_resources.AddParticles("glow", 2.0f, true);
        auto document = panel_fixtures::XmlOf(kEffects);
        m_effects.Load(document->GetRoot());
        for (int i = 0; i < 2; ++i) new cSceneObject("text_items_" + std::to_string(i), m_lines);
        m_pages = std::make_unique<cListPages>(m_list, m_effects, &m_panel, m_diary, m_lines);
        m_pages->Update(0.0f);
        m_progress.Activate();
    }
    ~ListPagesTest() override {
        // The pages go first, while the singletons and the panel, list and effects they were given
        // still exist.
        m_pages.reset();
        SingletoneBase::DestroyAll();
    }

    // On the test's own thread the page exists at once, without an Update(). World matrices are
    // rebuilt so that the vase's world position is (100, 500) before a flight heads for it.
    cSceneObject* MakePicturePage(const std::string& name) {
        m_pages->CreateListPage(name);
        cSceneObject* page = m_pages->FindPage(name);
        Matrix at = At(100.0f, 500.0f);
        (new cSceneObject("vase", page))->GetTransform().SetLocal(at);
        m_panel.UpdateWorldTree();
        return page;
    }
    // Frames until no item flies; the seconds it took.
    float FlyOut() {
        float t = 0.0f;
        // The limit keeps an endless flight from hanging the test; the caller sees it as a result
        // of 10 or more.
        while (m_pages->HasFlyingItems() && t < 10.0f) {
            m_frames.Step();
            t += kFrame;
        }
        return t;
    }

    panel_fixtures::ResourceSet m_resources;
    cEffectLibrary m_effects;
    cItemList m_list;
    // Declaration order matters here: the diary's initialiser needs m_panel, and that of the lines
    // needs m_diary.
    cSceneObject m_panel{"game_panel", nullptr};
    cSceneObject* m_diary = new cSceneObject("diary", &m_panel);
    cSceneObject* m_lines = new cSceneObject("lines_parent", m_diary);
    std::unique_ptr<cListPages> m_pages;
    cModelController m_emitter;
    cGameProgress m_progress;
    // The pages stand below no scene: a frame updates them alone.
    cFrameDriver m_frames{[this](float dt) { m_pages->Update(dt); }};
};

TEST_F(ListPagesTest, EffectsWithoutParticlesAreLeftOutAndUnknownNamesStartNothing) {
    EXPECT_TRUE(m_effects.Has("diary_enable"));
    EXPECT_FALSE(m_effects.Has("fly_effect"));
    EXPECT_FALSE(m_effects.Has("ignored"));
    EXPECT_EQ(m_effects.Start("fly_effect", {}), nullptr);
    auto effect = m_effects.Start("ispy", {1, 2, 3});
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying());
}

// An empty name stands for the text lines, whereas a name that no page has hides both the picture
// page and the lines.
TEST_F(ListPagesTest, APageIsShownOnlyByItsListAndAnUnknownNameHidesThemAll) {
    cSceneObject* pictures = MakePicturePage("pictures");
    EXPECT_FALSE(pictures->IsVisible()) << "a page made is shown only by its list";
    m_pages->ShowList("pictures");
    EXPECT_TRUE(pictures->IsVisible());
    EXPECT_FALSE(m_lines->IsVisible());
    EXPECT_EQ(m_list.GetParent(), pictures);
    m_pages->ShowList("");
    EXPECT_EQ(m_list.GetParent(), m_lines);
    m_pages->ShowList("nothing");
    EXPECT_FALSE(pictures->IsVisible());
    EXPECT_FALSE(m_lines->IsVisible());
}

// The picture is fully transparent during the flight and opaque once the item has landed at (100,
// 500).
TEST_F(ListPagesTest, AFoundObjectFliesToItsPictureForTheEffectsTwoSeconds) {
    cSceneObject* vase = MakePicturePage("pictures")->FindChild("vase");
    m_pages->ShowList("pictures");
    m_pages->FlyToList("vase", At(600.0f, 300.0f), &m_emitter);
    ASSERT_TRUE(m_pages->HasFlyingItems());
    EXPECT_EQ(vase->GetTransform().GetColor().a, 0.0f);
    const float seconds = FlyOut();
    EXPECT_NEAR(seconds, 2.0f, 0.05f);
    EXPECT_NEAR(vase->GetTransform().GetWorld()._41, 100.0f, 0.01f);
    EXPECT_NEAR(vase->GetTransform().GetWorld()._42, 500.0f, 0.01f);
    EXPECT_EQ(vase->GetTransform().GetColor().a, 1.0f);
}

// Without an emitter nothing flies, yet the cup is still counted off the list. The clock is on no
// list and flies all the same, and its flight has to end although its particles repeat.
TEST_F(ListPagesTest, ALoopingEffectStillEndsItsFlightAndNoEmitterFliesNothing) {
    m_pages->ShowList("");
    m_list.AddItem("cup", "Cup");
    m_pages->FlyToList("cup", At(600.0f, 300.0f), nullptr);
    EXPECT_FALSE(m_pages->HasFlyingItems());
    EXPECT_TRUE(m_list.GetEntries().empty() || m_list.GetEntries()[0].count == 0);
    m_pages->FlyToList("clock", At(600.0f, 300.0f), &m_emitter);  // "ispy" loops
    ASSERT_TRUE(m_pages->HasFlyingItems());
    EXPECT_LT(FlyOut(), 10.0f);
}

// The flight and the lookup by name end at once, but the page object itself is removed by the
// scene manager's update.
TEST_F(ListPagesTest, RemovingAPageEndsTheFlightsToIt) {
    MakePicturePage("pictures");
    m_pages->ShowList("pictures");
    m_pages->FlyToList("vase", At(600.0f, 300.0f), &m_emitter);
    m_pages->RemoveListPage("pictures");
    EXPECT_FALSE(m_pages->HasFlyingItems());
    EXPECT_EQ(m_pages->FindPage("pictures"), nullptr);
    EXPECT_EQ(m_list.GetParent(), nullptr);
    cSceneManager::Instance()->Update(0.0f);  // the page itself goes now
    EXPECT_EQ(m_diary->FindChild("pictures"), nullptr);
}

TEST_F(ListPagesTest, PagesAskedForOnAnotherThreadAreMadeByTheNextUpdate) {
    std::thread builder([&] { m_pages->CreateListPage("later"); });
    // Joining before the first check makes sure that the page is absent because it waits for
    // Update(), not because the thread hasn't run yet.
    builder.join();
    EXPECT_EQ(m_pages->FindPage("later"), nullptr);
    m_pages->Update(kFrame);
    cSceneObject* page = m_pages->FindPage("later");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetParent(), m_diary);
    // GetIspyListPage() picks the page by this name in the current progress and fills the vector
    // with the page's children.
    m_progress.ispyListName = "later";
    new cSceneObject("vase", page);
    std::vector<cSceneObject*> children;
    m_pages->GetIspyListPage(children);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->GetName(), "vase");
}

}  // namespace
