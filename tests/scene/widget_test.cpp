/*
 * Runs buttons, checkboxes, sliders and flashes through simulated frames and compares their state,
 * atlas offsets and events with tables. A pointer test puts a widget below the manager's root,
 * gives it a fake box to be hit, then calls Frame() with the button state and the cursor position.
 * Order matters, because a click or a drag depends on what the frames before it did. Events are
 * counted in the shared g_events through the delegate from Counter(). The slider tests also follow
 * the manager's modal slot, which the slider takes while the cursor is on its knob and has to give
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/random.h"
#include "scene/modal_window.h"
#include "scene/scene_node_desc.h"
#include "scene/widgets/button.h"
#include "scene/widgets/checkbox.h"
#include "scene/widgets/flash.h"
#include "scene/widgets/slider.h"
#include "widget_fixtures.h"

namespace {

// A pointer step: the left button and whether the cursor is over the widget (at x 0) or away.
struct Step {
    bool down;
    bool over;
};

// The boxes used with this helper are at most 100 wide and centred on x 0, so they reach x 50 at
// the furthest and 500 misses them.
float XOf(const Step& step) {
    return step.over ? 0.0f : 500.0f;
}

// One pointer sequence and the number of on_click events it has to raise in total.
struct ButtonCase {
    const char* name;
    std::vector<Step> steps;
    int clicks;
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenThePressBeganOnItAndEndsOverIt) {
    const ButtonCase cases[] = {
        {"press and release over it", {{true, true}, {false, true}}, 1},
        {"release outside", {{true, true}, {true, false}, {false, false}}, 0},
        {"leave and come back", {{true, true}, {true, false}, {true, true}, {false, true}}, 1},
        {"press began outside", {{true, false}, {true, true}, {false, true}}, 0},
        {"held over it", {{true, true}, {true, true}, {true, true}}, 0},
        {"two clicks", {{true, true}, {false, true}, {true, true}, {false, true}}, 2},
    };
    // A new button for each case keeps a press remembered by one from leaking into the next; the
    // old one is deleted because both would cover the same place.
    for (const ButtonCase& c : cases) {
        auto* button = new cButton("button", manager->GetRoot());
        FakeBox(button, BoxAt(0, 0, 100, 40));
        button->SetEvent("on_click", Counter());
        // Start with the button up and the cursor away, so that a first step of {true, false} is a
        // real press outside and not a press carried over.
        Frame(false, 500, 0);
        for (const Step& step : c.steps) Frame(step.down, XOf(step), 0);
        // Ends the sequences that stop with the button down. In "held over it" this release
        // happens away from the widget, so the count stays 0.
        Frame(false, 500, 0);
        EXPECT_EQ(g_events, c.clicks) << c.name;
        // Without a click there is no sender belonging to this case to compare.
        if (c.clicks) {
            EXPECT_EQ(g_lastSender, button) << c.name;
        }
        delete button;
    }
}

// The look is read as an offset into a two by two atlas: normal (0, 0), hover (0.5, 0), pressed
// (0, 0.5), disabled (0.5, 0.5).
TEST_F(WidgetTest, ButtonShowsItsStateInTheAtlasCells) {
    auto* button = new cButton("button", manager->GetRoot());
    FakeVisual* visual = FakeBox(button, BoxAt(0, 0, 100, 40));
    struct Row {
        Step step;
        float u, v;
        bool hover, pressed;
    };
    // The rows are one continuous sequence. The fourth comes back over the button with the mouse
    // still down: it shows hover and IsPressed() stays false, although a release there would still
    // click, as "leave and come back" above shows.
    const Row rows[] = {
        {{false, true}, 0.5f, 0.0f, true, false},  {{true, true}, 0.0f, 0.5f, true, true},
        {{true, false}, 0.0f, 0.0f, false, false}, {{true, true}, 0.5f, 0.0f, true, false},
        {{false, true}, 0.5f, 0.0f, true, false},  {{false, false}, 0.0f, 0.0f, false, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        Frame(rows[i].step.down, XOf(rows[i].step), 0);
        EXPECT_EQ(visual->offsetU, rows[i].u) << "frame " << i;
        EXPECT_EQ(visual->offsetV, rows[i].v) << "frame " << i;
        EXPECT_EQ(button->IsHover(), rows[i].hover) << "frame " << i;
        EXPECT_EQ(button->IsPressed(), rows[i].pressed) << "frame " << i;
    }
    // Changing the flag switches the cell at once, with no frame in between.
    button->SetEnabled(false);
    EXPECT_EQ(visual->offsetU, 0.5f);
    EXPECT_EQ(visual->offsetV, 0.5f);
    button->SetEvent("on_click", Counter());
    Frame(true, 0, 0);
    Frame(false, 0, 0);
    EXPECT_EQ(g_events, 0) << "a disabled button gets no input";
    // The cursor still rests at x 0, but no frame has run since the button was enabled, so it
    // shows the normal cell and not the hover one.
    button->SetEnabled(true);
    EXPECT_EQ(visual->offsetU, 0.0f);
    EXPECT_EQ(visual->offsetV, 0.0f);
}

// The checkbox's atlas has four columns and two rows. Counting cells along the rows, unchecked
// hover and pressed are 1 and 2, checked normal, hover and pressed are 3, 4 and 5, and disabled is
// 6 unchecked or 7 checked. Cell 5, for example, is u 0.25, v 0.5.
TEST_F(WidgetTest, CheckboxTogglesOnAClickAndThroughItsProperty) {
    auto* box = new cCheckbox("box", manager->GetRoot());
    FakeVisual* visual = FakeBox(box, BoxAt(0, 0, 40, 40));
    box->SetEvent("on_click", Counter());
    struct Row {
        Step step;
        bool checked;
        int events;
        float u, v;
    };
    // One continuous sequence: a full click ticks the box in the third row, a press released
    // outside in the fifth to seventh rows leaves it alone, and the last two rows untick it. The
    // events column is a running total.
    const Row rows[] = {
        {{false, true}, false, 0, 0.25f, 0.0f}, {{true, true}, false, 0, 0.5f, 0.0f},
        {{false, true}, true, 1, 0.0f, 0.5f},   {{false, false}, true, 1, 0.75f, 0.0f},
        {{true, true}, true, 1, 0.25f, 0.5f},   {{true, false}, true, 1, 0.75f, 0.0f},
        {{false, false}, true, 1, 0.75f, 0.0f}, {{true, true}, true, 1, 0.25f, 0.5f},
        {{false, true}, false, 2, 0.25f, 0.0f},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        Frame(rows[i].step.down, XOf(rows[i].step), 0);
        EXPECT_EQ(box->IsChecked(), rows[i].checked) << "frame " << i;
        EXPECT_EQ(g_events, rows[i].events) << "frame " << i;
        EXPECT_EQ(visual->offsetU, rows[i].u) << "frame " << i;
        EXPECT_EQ(visual->offsetV, rows[i].v) << "frame " << i;
    }
    // Both "true" and "1" mean checked. The box is unchecked here, so the first write raises the
    // third event and the second, changing nothing, raises none.
    box->SetProperty("checked", "true");
    box->SetProperty("checked", "1");
    EXPECT_EQ(g_events, 3) << "only the change raises on_click";
    EXPECT_EQ(box->GetProperty("checked"), "true");
    // The box is still checked, so it takes the last cell and not the (0.5, 0.5) of a disabled
    // unchecked one.
    box->SetEnabled(false);
    EXPECT_EQ(visual->offsetU, 0.75f);
    EXPECT_EQ(visual->offsetV, 0.5f);
}

// A visual that, like a model's, shows the atlas's first cell after each new model.
class ModelLikeVisual : public FakeVisual {
public:
    using FakeVisual::FakeVisual;
    // Wipes the offset whatever the name is, so the expected cell can appear only if the widget
    // sets its offset again after the model.
    void SetModel(const std::string&) override { offsetU = offsetV = 0.0f; }
};

// A description applies the enabled flag, then the model: a widget built disabled shows the
// disabled cell, and keeps showing its look across a later model change.
TEST_F(WidgetTest, WidgetsBuiltDisabledShowTheDisabledCell) {
    struct Row {
        const char* type;
        bool checked;
        float u, v;
    };
    const Row rows[] = {
        {"button", false, 0.5f, 0.5f},
        {"checkbox", false, 0.5f, 0.5f},
        {"checkbox", true, 0.75f, 0.5f},
    };
    for (const Row& row : rows) {
        cSceneObject* widget = row.type == std::string("button")
                                   ? static_cast<cSceneObject*>(new cButton("w", manager->GetRoot()))
                                   : new cCheckbox("w", manager->GetRoot());
        // The widget takes ownership of the visual below, so the raw pointer for the checks is
        // taken before the move and is valid only until the widget is deleted.
        auto visual = std::make_unique<ModelLikeVisual>(widget, nullptr);
        ModelLikeVisual* raw = visual.get();
        widget->SetVisual(std::move(visual));
        SceneNodeDesc node;
        node.model = "widget_model";
        if (row.checked) node.properties.push_back({"checked", "true"});
        // Disabled before the model arrives: the reset in SetModel() then comes after the flag,
        // and the look has to survive it.
        widget->SetEnabled(false);
        widget->ApplyDescription(node);
        EXPECT_EQ(raw->offsetU, row.u) << row.type;
        EXPECT_EQ(raw->offsetV, row.v) << row.type;
        // The same reset again, this time by a direct call outside a description.
        widget->SetModel("another_model");
        EXPECT_EQ(raw->offsetU, row.u) << row.type;
        EXPECT_EQ(raw->offsetV, row.v) << row.type;
        delete widget;
    }
}

// A horizontal slider: a track 220 wide from x 0 and a knob 40 wide centred on the origin, so
// the knob's travel starts at x 20 and is 200 long.
class SliderTest : public WidgetTest {
protected:
    // The parts have to exist before OnBuilt(), since that is where the slider gets to know them.
    // The default range is 0 to 100.
    cSlider* Build(float trackWidth, float knobWidth) {
        auto* slider = new cSlider("slider", manager->GetRoot());
        slider->SetEvent("on_change", Counter());
        AddParts(slider, trackWidth, knobWidth);
        slider->OnBuilt();
        return slider;
    }
    // The "object" property tells the slider which child plays which part. The track's box is
    // centred on half its width to put its left edge at x 0; with 220 it spans 0 to 220.
    void AddParts(cSlider* slider, float trackWidth, float knobWidth) {
        auto* track = new cSceneObject("track", slider);
        track->SetProperty("object", "tracker");
        FakeBox(track, BoxAt(trackWidth / 2, 0, trackWidth, 20));
        knob = new cSceneObject("knob", slider);
        knob->SetProperty("object", "button");
        FakeBox(knob, BoxAt(0, 0, knobWidth, 20));
    }
    float KnobX() const { return knob->GetTransform().GetWorld().Translation().x; }

    // The knob of the slider built last, so KnobX() must not be called between deleting that
    // slider and building another.
    cSceneObject* knob = nullptr;
};

// The value is the cursor's share of the travel: at x 120 it is (120 - 20) / 200, or 50 of 100.
// The knob's own x is measured from where it began, so it reads 100 there.
TEST_F(SliderTest, DraggingTheKnobMapsTheCursorOntoTheValues) {
    cSlider* slider = Build(220, 40);
    EXPECT_FLOAT_EQ(slider->GetStart().x, 20.0f);
    EXPECT_FLOAT_EQ(slider->GetTravel().x, 200.0f);
    struct Row {
        bool down;
        float x;
        int cur;
        bool dragging;
        float knobX;
    };
    // The first row drags without a press: IsDragging() already holds when the cursor is over the
    // knob and the slider has the modal slot. Positions outside 20 to 220 are clamped to the ends.
    const Row rows[] = {
        {false, 0, 0, true, 0},       // over the knob: modal
        {true, 0, 0, true, 0},        // pressed on it
        {true, 120, 50, true, 100},   // 100 past the start
        {true, 400, 100, true, 200},  // beyond the end
        {true, -300, 0, true, 0},     // before the start
        {true, 70, 25, true, 50},
        {false, 500, 100, false, 200},  // let go there, away from the knob: it went there first
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        Frame(rows[i].down, rows[i].x, 0);
        EXPECT_EQ(slider->GetValue(), rows[i].cur) << "frame " << i;
        EXPECT_EQ(slider->IsDragging(), rows[i].dragging) << "frame " << i;
        EXPECT_EQ(manager->GetModalObject() == slider, rows[i].dragging) << "frame " << i;
        EXPECT_NEAR(KnobX(), rows[i].knobX, 0.01f) << "frame " << i;
    }
    // The values go 0, 50, 100, 0, 25, 100, which is five changes; frames that leave the value
    // alone raise nothing.
    EXPECT_EQ(g_events, 5) << "one on_change per new value";
    EXPECT_EQ(slider->GetProperty("cur"), "100");
}

// A quick hand: the last move of a drag comes in the frame of its release, and the next click
// lands elsewhere in a frame that also moves the cursor there from the knob.
TEST_F(SliderTest, AReleaseEndsTheDragAtItsLastMoveAndAClickElsewhereIsNotADrag) {
    cSlider* slider = Build(220, 40);
    auto* checkbox = new cCheckbox("checkbox", manager->GetRoot());
    FakeBox(checkbox, BoxAt(500, 0, 40, 40));
    Frame(false, 0, 0);
    Frame(true, 0, 0);
    Frame(true, 70, 0);
    ASSERT_EQ(slider->GetValue(), 25);
    // Release and movement arrive together: the slider must take the new position, (120 - 20) /
    // 200 = 50, before it ends the drag.
    Frame(false, 120, 0);
    EXPECT_EQ(slider->GetValue(), 50) << "where the cursor let go";
    EXPECT_NEAR(KnobX(), 100.0f, 0.01f);
    EXPECT_EQ(manager->GetModalObject(), slider) << "the cursor rests on the knob";
    // Press and movement arrive together again, but the press belongs to the new place. Treating
    // it as a drag would send the value to 100 and keep the press from the checkbox.
    Frame(true, 500, 0);
    EXPECT_EQ(slider->GetValue(), 50) << "the press is not on the knob";
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(manager->GetModalObject(), nullptr);
    Frame(false, 500, 0);
    EXPECT_TRUE(checkbox->IsChecked()) << "the click went to what it landed on";
    EXPECT_EQ(slider->GetValue(), 50);
}

// Nothing walks into a hidden object, so a slider below one could never give the slot up.
TEST_F(SliderTest, ASliderBelowAHiddenPlainObjectGivesUpTheModalSlot) {
    // The pass without hiding is the ordinary way out, by moving the cursor off the knob; the
    // other must end with the same single click and an empty slot.
    for (const bool hide : {false, true}) {
        auto* container = new cSceneObject("panel", manager->GetRoot());
        auto* slider = new cSlider("slider", container);
        AddParts(slider, 220, 40);
        slider->OnBuilt();
        auto* button = new cButton("button", manager->GetRoot());
        FakeBox(button, BoxAt(500, 0, 100, 40));
        Frame(false, 0, 0);
        ASSERT_EQ(manager->GetModalObject(), slider);
        if (hide) container->SetVisible(false);
        button->SetEvent("on_click", Counter());
        // A frame with the mouse up comes before the press, so the button sees a press that begins
        // on it.
        Frame(false, 500, 0);
        Frame(true, 500, 0);
        Frame(false, 500, 0);
        EXPECT_EQ(g_events, 1) << hide;
        EXPECT_EQ(manager->GetModalObject(), nullptr) << hide;
        container->SetVisible(true);
        Frame(false, 0, 0);
        EXPECT_EQ(manager->GetModalObject(), slider) << "back in reach, under the cursor again";
        delete container;
        delete button;
    }
}

// Unlike a drag, a write raises on_change even if the clamped value stays the same: 150 becomes
// 100, then 100 is written again, and both count.
TEST_F(SliderTest, ValuesAreClampedAndEveryWriteRaisesOnChange) {
    cSlider* slider = Build(220, 40);
    slider->SetProperty("cur", "150");
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_NEAR(KnobX(), 200.0f, 0.01f);
    slider->SetProperty("cur", "100");
    EXPECT_EQ(g_events, 2);
    // The lower end moves to 20, so -5 is clamped to 20 and the knob stands at the start of its
    // travel.
    slider->SetProperty("min", "20");
    slider->SetProperty("cur", "-5");
    EXPECT_EQ(slider->GetValue(), 20);
    EXPECT_NEAR(KnobX(), 0.0f, 0.01f);
}

// With no parts yet, writes can only be stored; each of the three still raises on_change. The
// order keeps 150 inside the range at each write.
TEST_F(SliderTest, ValuesSetBeforeThePartsAreKnownPlaceTheKnobOnceBuilt) {
    auto* slider = new cSlider("slider", manager->GetRoot());
    slider->SetEvent("on_change", Counter());
    slider->SetProperty("max", "200");
    slider->SetProperty("cur", "150");
    slider->SetProperty("min", "50");
    EXPECT_EQ(slider->GetValue(), 150);
    EXPECT_EQ(g_events, 3);
    AddParts(slider, 220, 40);
    slider->OnBuilt();
    // (150 - 50) / (200 - 50) is two thirds of the range, and two thirds of the 200 travel is
    // 133.333.
    EXPECT_NEAR(KnobX(), 133.333f, 0.01f);
}

TEST_F(SliderTest, EqualEndsOrATrackNoLongerThanTheKnobGiveNoNaNAndKeepTheValue) {
    cSlider* same = Build(220, 40);
    // Both ends are now 0, so a share worked out as value over range would be 0 / 0. The value 7
    // is clamped to 0.
    same->SetProperty("max", "0");
    same->SetValue(7);
    EXPECT_EQ(same->GetValue(), 0);
    EXPECT_NEAR(KnobX(), 0.0f, 0.01f);
    delete same;

    // A knob wider than its track leaves no positive travel to divide by, so dragging to x 300
    // must leave the 30 as it was.
    cSlider* narrow = Build(40, 80);
    EXPECT_LE(narrow->GetTravel().x, 0.0f);
    narrow->SetValue(30);
    Frame(false, 0, 0);
    Frame(true, 0, 0);
    Frame(true, 300, 0);
    EXPECT_EQ(narrow->GetValue(), 30);
    EXPECT_TRUE(std::isfinite(KnobX()));
}

TEST_F(SliderTest, ASliderDeletedWhileModalLeavesTheModalList) {
    cSlider* slider = Build(220, 40);
    Frame(false, 0, 0);
    ASSERT_EQ(manager->GetModalObject(), slider);
    delete slider;
    EXPECT_EQ(manager->GetModalObject(), nullptr);
    // Sends input to the place where the knob was; a list that still held the slider would pass it
    // on to a deleted object.
    Frame(true, 0, 0);
}

// Code that closes the slider's window, or disables or hides the slider, while the cursor is
// over the knob: the modal slot is free again and input reaches the rest of the scene.
TEST_F(SliderTest, ASliderOutOfReachGivesUpTheModalSlot) {
    enum class Cut { HideTheWindow, DisableTheSlider, HideTheSlider };
    for (const Cut cut : {Cut::HideTheWindow, Cut::DisableTheSlider, Cut::HideTheSlider}) {
        // A failed ASSERT leaves the test with `other` still in the scene and holding this
        // pointer, so the log has to outlive the function.
        static EventLog log;
        auto* window = new cModalWindow("options", nullptr, true);
        auto* other = new RecordingObject("other", manager->GetRoot(), &log);
        auto* slider = new cSlider("slider", window);
        AddParts(slider, 220, 40);
        slider->OnBuilt();
        window->Show();
        Frame(false, 0, 0);
        ASSERT_EQ(manager->GetModalObject(), slider);
        if (cut == Cut::DisableTheSlider) slider->SetEnabled(false);
        if (cut == Cut::HideTheSlider) slider->SetVisible(false);
        // The window is still shown and modal beneath the slider. It gets the slot back at once,
        // and the next frame must not return it to the slider although the cursor is on the knob.
        if (cut != Cut::HideTheWindow) {
            EXPECT_EQ(manager->GetModalObject(), window) << int(cut);
            Frame(false, 0, 0);
            EXPECT_EQ(manager->GetModalObject(), window) << int(cut);
        }
        window->Hide();
        // The fake parts play the clip until they are stopped.
        for (cSceneObject* part : {knob, slider->FindChild("track")}) part->GetVisual()->Stop();
        Frame(false, 0, 0);
        ASSERT_EQ(window->GetState(), cWindow::kClosed);
        EXPECT_EQ(manager->GetModalObject(), nullptr) << int(cut);
        // Drops what was recorded in earlier frames, so the entry found below can only come from
        // this press.
        log.clear();
        Frame(true, 0, 0);
        EXPECT_NE(std::find(log.begin(), log.end(), "other.input"), log.end()) << int(cut);
        // Lets the mouse up, so that the slider is not brought back in the middle of a press.
        Frame(false, 0, 0);

        // Back in reach, the slider takes the slot again under the cursor.
        slider->SetEnabled(true);
        slider->SetVisible(true);
        window->Show();
        Frame(false, 0, 0);
        EXPECT_EQ(manager->GetModalObject(), slider) << int(cut);
        Frame(false, 500, 0);
        EXPECT_EQ(manager->GetModalObject(), window) << int(cut);
        delete window;
        delete other;
    }
}

// The automatic flash is checked for the length of its pause, the manual one for staying hidden
// until asked, over 1000 updates of 0.05 s, or 50 s.
TEST_F(WidgetTest, FlashBlinksWithRandomPausesAndAManualOneShowsOnDemand) {
    SeedRandom(7);
    auto* flash = new cFlash("flash", manager->GetRoot());
    flash->SetProperty("random_min", "1");
    flash->SetProperty("random_max", "2");
    // The first update already uses 0.01 s of the pause before `hidden` starts counting, hence the
    // lower bound of 0.99 below.
    flash->Update(0.01f);
    EXPECT_FALSE(flash->IsShown());
    EXPECT_EQ(flash->GetTransform().GetColor().a, 0.0f);
    float hidden = 0.0f;
    // The cap ends the loop if the flash never shows; the upper bound below then fails instead of
    // the test hanging.
    while (!flash->IsShown() && hidden < 100.0f) {
        flash->Update(0.01f);
        hidden += 0.01f;
    }
    EXPECT_GE(hidden, 0.99f);
    EXPECT_LE(hidden, 2.02f) << "the pause stays within random_min..random_max";
    EXPECT_EQ(flash->GetTransform().GetColor().a, 1.0f);
    EXPECT_EQ(flash->GetProperty("random_max"), "2.000000");

    auto* manual = new cFlash("manual", manager->GetRoot());
    manual->SetProperty("manual", "true");
    for (int i = 0; i < 1000; ++i) manual->Update(0.05f);
    EXPECT_FALSE(manual->IsShown());
    manual->SetProperty("show_model", "1");
    EXPECT_TRUE(manual->IsShown());
    // Together the two updates put the end of the showing between 0.29 and 0.31 s after the
    // request.
    manual->Update(0.29f);
    EXPECT_TRUE(manual->IsShown());
    manual->Update(0.02f);
    EXPECT_FALSE(manual->IsShown());
    for (int i = 0; i < 1000; ++i) manual->Update(0.05f);
    EXPECT_FALSE(manual->IsShown());
}

// Index and name are fixed as pairs: a type inserted in the middle would shift those after it and
// fail here.
TEST_F(WidgetTest, SceneTypesMakeTheWidgetClassesAtTheirIndices) {
    const std::pair<int, const char*> types[] = {
        {0, "object"},  {1, "geometry"}, {2, "button"},       {3, "text"},
        {4, "flash"},   {5, "slider"},   {6, "checkbox"},     {7, "render_target"},
        {8, "psystem"}, {9, "editbox"},  {10, "button_text"}, {11, "menu_item"}};
    for (const auto& [index, name] : types) {
        cSceneObject* object = manager->CreateObject(index, "o", manager->GetRoot());
        EXPECT_STREQ(object->GetTypeName(), name) << index;
        delete object;
    }
}

}  // namespace
