/*
 * Shows tutorial helps in a test scene and dismisses them with real clicks. ShowHelp sets an
 * arrow, and a line of text if there is one, beside an anchor, makes the manager modal and waits
 * for a click, on the target if one was given. A closed help with an id is remembered in the
 * current player's progress, which decides whether a later request shows it. Clicks count only
 * after a short guard time, so the tests run 0.35 s or more before the click meant to close a
 * help. Clicks measure y down from the top, while objects are placed with y upward, hence the 768
 * - y in the placements.
 */
#include "game/panel/help_manager.h"

#include <gtest/gtest.h>

#include "game/location/light_object.h"
#include "game/progress/game_progress.h"
#include "game/support/game_window_fixture.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "scene/widgets/button.h"
#include "scene/widgets/geometry_object.h"

namespace {

// The counter is global because the click handler is a free function with no state of its own. A
// test that uses it has to set it to zero first.
int g_buttonClicks = 0;

void CountButtonClick(cSceneObject*) {
    ++g_buttonClicks;
}

class HelpManagerTest : public GameWindowTest {
protected:
    HelpManagerTest() {
        // This stays ada's record even when a test selects another player later.
        m_progress = SelectPlayer("ada");
        m_page = MakePageWindow("effect");
        m_manager = new cHelpManager(m_page);
        m_manager->Show();
        // A 64 x 64 object at screen (200, 300) with a light on it.
        m_target = new cGeometryObject("statue", Root());
        m_target->SetModel("cup");
        Matrix placement;
        MakeTranslationMatrix(placement, Vec3(200.0f, 768.0f - 300.0f, 0.0f));
        m_target->GetTransform().SetLocal(placement);
        m_light = new cLightObject("statue_glow", m_target);
        Frame();
    }

    cGameProgress* m_progress;
    cWindow* m_page;
    cHelpManager* m_manager;
    cSceneObject* m_target;
    cLightObject* m_light;
};

TEST_F(HelpManagerTest, ShowsTheArrowAndWaitsForAClickOnTheTarget) {
    // The arguments are the arrow's key, the help's id, the object the arrow points at and the
    // object that must be clicked. With a null last object, as in later tests, a click anywhere
    // closes the help once the guard time is over.
    m_manager->ShowHelp("d", "tut_statue", m_target, m_target);
    EXPECT_TRUE(m_manager->IsActive());
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), m_manager);
    EXPECT_TRUE(m_manager->GetArrow("d")->IsVisible());
    EXPECT_FALSE(m_manager->GetArrow("lt")->IsVisible());
    EXPECT_EQ(g_highlightedLight, m_light);
    const Matrix& world = m_manager->GetHelpWindow()->GetTransform().GetWorld();
    // _41 and _43 are the x and z of the translation. The help stands at its target's x, and z
    // -1000 puts it in front of the scene, since a smaller z is nearer.
    EXPECT_FLOAT_EQ(world._41, 200.0f);
    EXPECT_FLOAT_EQ(world._43, -1000.0f);

    // Within the guard time even a click on the target does not count.
    ClickAt(200, 300);
    EXPECT_TRUE(m_manager->IsActive());
    RunFor(0.35f);
    // The guard is over now, but this point lies 400 to the right of the target, so the help goes
    // on waiting.
    ClickAt(600, 300);
    EXPECT_TRUE(m_manager->IsActive());
    // The target pulses while it waits.
    EXPECT_LT(m_target->GetTransform().GetColor().a, 1.0f);
    ClickAt(200, 300);
    EXPECT_FALSE(m_manager->IsActive());
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
    // The pulse has to end at exactly full alpha; stopping it midway would leave the object
    // faintly transparent for good.
    EXPECT_EQ(m_target->GetTransform().GetColor().a, 1.0f);
    EXPECT_TRUE(m_progress->helpShown["tut_statue"]);
}

// A help that goes with its manager (the location hides) lets go of its target: shown again,
// the manager pulses nothing, and the target shows as before the help.
TEST_F(HelpManagerTest, AHiddenHelpLetsGoOfItsTarget) {
    m_manager->ShowHelp("d", "tut_statue", m_target, m_target);
    RunFor(0.35f);
    // Makes sure the pulse has really begun. Otherwise the checks for full alpha below would pass
    // even if hiding restored nothing.
    ASSERT_LT(m_target->GetTransform().GetColor().a, 1.0f);
    m_manager->Hide();
    EXPECT_EQ(m_target->GetTransform().GetColor().a, 1.0f);
    m_manager->Show();
    // Long enough for a pulse to show again if the manager had kept its target.
    RunFor(0.35f);
    EXPECT_EQ(m_target->GetTransform().GetColor().a, 1.0f);
    EXPECT_FALSE(m_manager->IsActive());
}

// The box an object covers on the screen.
BoundingBox ScreenBox(const cSceneObject* object) {
    // The world units match screen pixels, so the box moved into the world can be compared
    // directly with the 1024 x 768 screen.
    BoundingBox box = object->GetLocalBounds();
    box.Transform(object->GetTransform().GetWorld());
    return box;
}

// Depth plays no part, and boxes that only touch do not overlap: with one from x 0 to 64 and the
// next from 64 to 128, the test 64 < 64 fails.
bool Overlap(const BoundingBox& a, const BoundingBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(HelpManagerTest, TheLineSaysWhatToDoBesideItsArrowOnTheScreen) {
    struct Case {
        const char* key;
        const char* id;
        const char* anchor;
        Vec3 at;
        const char* arrow;  // the arrow shown: a side arrow off the screen gives way to its mirror
        const char* line;
    };
    // The "rt" arrow stands to the left of its anchor and "lt" to the right. At x 40 there is no
    // room on the left, so "rt" turns into "lt"; at x 990 only 34 pixels remain on the right, so
    // "lt" turns into "rt"; at 385 and 980 "rt" fits and stays. The rows without an id still get
    // different lines for "indian" and "close", so there the anchor's name picks the line.
    const Case cases[] = {
        {"d", "tut_hint", "hint_button", {960, 55, 0}, "d", "Click the hint button: it shows what to do next"},
        {"rt", "", "indian", {40, 300, 0}, "lt", "Find the things the diary page lists, then click them"},
        {"rt", "", "indian", {385, 90, 0}, "rt", "Find the things the diary page lists, then click them"},
        {"lt", "tut_fuse", "fuse_box", {990, 420, 0}, "rt",
         "Click the fuse box to bring the light back"},
        {"rt", "", "close", {980, 700, 0}, "rt", "Nothing more to do here: close this view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        auto* anchor = new cGeometryObject(c.anchor, Root());
        anchor->SetModel("cup");
        Matrix placement;
        MakeTranslationMatrix(placement, c.at);
        anchor->GetTransform().SetLocal(placement);
        Frame();
        m_manager->ShowHelp(c.key, c.id, anchor, nullptr);
        RunFor(0.7f);  // the arrow's bounce has ended
        cSceneObject* arrow = m_manager->GetArrow(c.arrow);
        EXPECT_TRUE(arrow->IsVisible());
        cSceneObject* line = m_manager->GetLine();
        ASSERT_TRUE(line->IsVisible());
        EXPECT_EQ(ShownText(Child(line, "text")), c.line);
        const BoundingBox plate = ScreenBox(Child(line, "back"));
        EXPECT_GE(plate.min.x, 0.0f);
        EXPECT_GE(plate.min.y, 0.0f);
        EXPECT_LE(plate.max.x, 1024.0f);
        EXPECT_LE(plate.max.y, 768.0f);
        EXPECT_FALSE(Overlap(plate, ScreenBox(arrow))) << "the line covers its arrow";
        EXPECT_FALSE(Overlap(plate, ScreenBox(anchor))) << "the line covers what it points at";
        const BoundingBox arrowBox = ScreenBox(arrow);
        EXPECT_GE(arrowBox.min.x, 0.0f);
        EXPECT_LE(arrowBox.max.x, 1024.0f);
        // No target was given, so a click in the middle of the screen is enough. The help has to
        // be closed before the next case asks for one.
        ClickAt(512, 384);
        ASSERT_FALSE(m_manager->IsActive());
        // The anchor stays in the scene, so it is hidden to keep it out of the next case.
        anchor->SetVisible(false);
    }
    // A help with no line of its own shows its arrow alone.
    m_manager->ShowHelp("d", "tut_statue", m_target, nullptr);
    EXPECT_FALSE(m_manager->GetLine()->IsVisible());
}

// The first search's tip points at the list just above the panel, where the courtyard's cup
// and coin lie: its line stands clear of every thing the list asks for.
TEST_F(HelpManagerTest, TheLineLeavesWhatItAsksForInSight) {
    auto* anchor = new cGeometryObject("indian", Root());
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(385, 90, 50));
    anchor->GetTransform().SetLocal(placement);
    std::vector<const cSceneObject*> sought;
    // Each cup is 64 x 64, so the one at (420, 150) covers x 388 to 452 and y 118 to 182, directly
    // above the anchor at (385, 90). The others fill much of the same strip, which leaves the line
    // little room near its arrow.
    for (const Vec3& at : {Vec3(420, 150, 20), Vec3(440, 160, 10), Vec3(600, 130, 20),
                           Vec3(240, 120, 20), Vec3(100, 150, 20), Vec3(860, 160, 20)}) {
        auto* thing = new cGeometryObject("thing", Root());
        thing->SetModel("cup");
        MakeTranslationMatrix(placement, at);
        thing->GetTransform().SetLocal(placement);
        sought.push_back(thing);
    }
    Frame();
    // The last argument lists the objects that the line must not cover.
    m_manager->ShowHelp("rt", "", anchor, nullptr, sought);
    RunFor(0.7f);
    cSceneObject* line = m_manager->GetLine();
    ASSERT_TRUE(line->IsVisible());
    const BoundingBox plate = ScreenBox(Child(line, "back"));
    for (const cSceneObject* thing : sought) {
        const Vec3 at = thing->GetTransform().GetWorld().Translation();
        EXPECT_FALSE(Overlap(plate, ScreenBox(thing)))
            << "the line covers the thing at " << at.x << ", " << at.y;
    }
    EXPECT_FALSE(Overlap(plate, ScreenBox(m_manager->GetArrow("rt"))));
    // Making way for the things must not push the line off the top of the screen.
    EXPECT_LE(plate.max.y, 768.0f);
}

TEST_F(HelpManagerTest, AHelpIsShownOncePerPlayer) {
    m_manager->ShowHelp("rt", "tut_hint", m_target, nullptr);
    RunFor(0.35f);
    ClickAt(900, 700);
    ASSERT_FALSE(m_manager->IsActive());
    m_manager->ShowHelp("rt", "tut_hint", m_target, nullptr);
    EXPECT_FALSE(m_manager->IsActive());

    // The manager is not rebuilt for the new player, so it has to look up the current progress at
    // each request. A record kept in the manager would wrongly refuse bea this help.
    SelectPlayer("bea");
    m_manager->ShowHelp("rt", "tut_hint", m_target, nullptr);
    EXPECT_TRUE(m_manager->IsActive());
    RunFor(0.35f);
    ClickAt(900, 700);
    // Back with the first player the help is refused again: ada's record outlives the change of
    // player, and bea's showing left it alone.
    SelectPlayer("ada");
    m_manager->ShowHelp("rt", "tut_hint", m_target, nullptr);
    EXPECT_FALSE(m_manager->IsActive());
}

// A help without an id leaves no mark in the progress. If it did, the second round would be
// refused, and so would other helps without an id.
TEST_F(HelpManagerTest, AnEmptyIdIsShownOnEveryRequest) {
    for (int i = 0; i < 2; ++i) {
        m_manager->ShowHelp("lt", "", m_target, nullptr);
        EXPECT_TRUE(m_manager->IsActive());
        RunFor(0.35f);
        ClickAt(10, 10);
        EXPECT_FALSE(m_manager->IsActive());
    }
    EXPECT_TRUE(m_progress->helpShown.empty());
}

// An object with no visual offers nothing to hit, so waiting for a click on it would leave the
// manager modal for good. A click anywhere closes such a help instead. The key "zz" names no
// arrow, and the help has to work without one.
TEST_F(HelpManagerTest, ATargetWithoutVisualCanStillBeDismissed) {
    cSceneObject* plain = new cSceneObject("plain", Root());
    m_manager->ShowHelp("zz", "tut_plain", nullptr, plain);
    EXPECT_EQ(m_manager->GetArrow("zz"), nullptr);
    RunFor(0.35f);
    ClickAt(10, 10);
    EXPECT_FALSE(m_manager->IsActive());
}

// The hint button of the tutorial: the one click on it closes the arrow and presses the button
// too; clicks before the guard time or beside the target reach neither.
TEST_F(HelpManagerTest, TheClickThatClosesAHelpAlsoActsOnTheScene) {
    auto* button = new cButton("hint_button", Root());
    button->SetModel("cup");
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(500.0f, 768.0f - 300.0f, 0.0f));
    button->GetTransform().SetLocal(placement);
    g_buttonClicks = 0;
    button->SetEvent("on_click", MakeDelegate(&CountButtonClick));
    Frame();
    m_manager->ShowHelp("d", "tut_button", button, button);
    // This click comes inside the guard time and the next lands 200 to the left of the button. The
    // modal help swallows both, so the count stays 0.
    ClickAt(500, 300);
    RunFor(0.35f);
    ClickAt(300, 300);
    EXPECT_TRUE(m_manager->IsActive());
    EXPECT_EQ(g_buttonClicks, 0);
    ClickAt(500, 300);
    EXPECT_FALSE(m_manager->IsActive());
    EXPECT_EQ(g_buttonClicks, 1);
    ClickAt(500, 300);
    EXPECT_EQ(g_buttonClicks, 2) << "the scene goes on taking clicks";
}

TEST_F(HelpManagerTest, TheNearerOfTwoHoveredLightsGlows) {
    auto* front = new cGeometryObject("front", Root());
    front->SetModel("cup");
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(210.0f, 768.0f - 300.0f, -20.0f));
    front->GetTransform().SetLocal(placement);
    auto* frontLight = new cLightObject("front_glow", front);
    Frame();
    // Cleared before each move, so a light left over from earlier can't satisfy the check.
    g_highlightedLight = nullptr;
    // At x 205 the cursor is over both objects, which span 168 to 232 and 178 to 242. The one at z
    // -20 is nearer than the one at 0, so its light wins. The later move to x 170 touches the
    // first object alone.
    MoveTo(205, 300);
    EXPECT_EQ(g_highlightedLight, frontLight);
    // Hovered alone, a light glows and its sparkle starts.
    g_highlightedLight = nullptr;
    MoveTo(170, 300);
    EXPECT_EQ(g_highlightedLight, m_light);
    ASSERT_NE(m_light->GetParticleSystem(), nullptr);
    EXPECT_TRUE(m_light->GetParticleSystem()->IsPlaying());
}

}  // namespace
