// Where a location shows an object's name, a click takes that object: over every clickable
// object of the sample game's locations and close-ups, at points spread over its picture, the
// name under the cursor and the object a click records are the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/progress/game_state.h"
#include "game/support/game_harness.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "scene/scene_object.h"

namespace {

using game_testing::GameHarness;

struct Miss {
    float x = 0.0f;
    float y = 0.0f;
    std::string hovered;
    std::string clicked;
};

class NamedClickTest : public GameHarness {
protected:
    NamedClickTest() {
        SelectPlayer();
        panel = new cGamePanel(nullptr);
        panel->SetParent(Root(), false);
    }

    // Samples a grid over the object's box on the screen; each point where the name shows
    // must record a click on that object.
    void CheckObject(cLocationForm& form, cSceneObject& object, std::vector<Miss>& misses,
                     int& named) {
        BoundingBox box = object.GetLocalBounds();
        box.Transform(object.GetTransform().GetWorld());
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const float x = box.min.x + 1.0f + (box.max.x - box.min.x - 2.0f) * i / kSteps;
                const float y = box.min.y + 1.0f + (box.max.y - box.min.y - 2.0f) * j / kSteps;
                MoveTo(x, y);
                const std::string hovered = form.GetHoveredName();
                if (hovered != object.GetName()) continue;
                ++named;
                form.SetFlyStartName("");
                ClickAt(x, y);
                if (form.GetFlyStartName() != hovered) {
                    misses.push_back({x, y, hovered, form.GetFlyStartName()});
                }
            }
        }
    }

    void CheckForm(cLocationForm& form) {
        // The script stands still: only what the input records is looked at.
        form.SetCurrentCommand(nullptr);
        std::vector<Miss> misses;
        for (cSceneObject* object : form.GetClickableObjects()) {
            if (!object->IsEnabled() || !object->IsVisible() || !object->GetVisual()) continue;
            int named = 0;
            CheckObject(form, *object, misses, named);
            EXPECT_GT(named, 0) << form.GetName() << ": " << object->GetName()
                                << " never shows its name";
        }
        for (const Miss& miss : misses) {
            ADD_FAILURE() << form.GetName() << ": at " << miss.x << "," << miss.y << " the name of "
                          << miss.hovered << " shows, a click takes '" << miss.clicked << "'";
        }
    }

    // The location becomes the one played, shown and working.
    cLocationForm* Play(const std::string& name) {
        auto* form = new cLocationForm(name, nullptr);
        form->SetParent(Root(), false);
        form->Show();
        EXPECT_TRUE(RunUntil([&] { return form->GetState() == cWindow::kWorking; }));
        // What its arrival opens (a comic, a search) is put aside, and what its reset shows
        // stands as the main state has it.
        form->SetCurrentCommand(nullptr);
        cSceneManager* scene = cSceneManager::Instance();
        while (cSceneObject* modal = scene->GetModalObject()) {
            if (modal == form) break;
            modal->SetModal(false);
            modal->SetVisible(false);
        }
        Game().searchStarted = false;
        for (cSceneObject* object : form->GetClickableObjects()) {
            if (object->GetProperty("tooltip") != "true") continue;
            object->SetEnabled(true);
            object->SetVisible(true);
        }
        cLocationForm::ShowPanel(true);
        EXPECT_TRUE(RunUntil([&] { return panel->GetState() == cWindow::kWorking; }));
        return form;
    }

    void CheckZoom(cLocationForm& owner, const std::string& name) {
        cLocationForm* zoom = owner.GetZoom(name);
        ASSERT_NE(zoom, nullptr) << name;
        owner.SetCurrentCommand(nullptr);
        owner.OpenZoom(zoom);
        ASSERT_TRUE(RunUntil([&] { return zoom->GetState() == cWindow::kWorking; })) << name;
        CheckForm(*zoom);
    }

    cGamePanel* panel = nullptr;
};

TEST_F(NamedClickTest, TheCourtyard) {
    cLocationForm* courtyard = Play("location1");
    CheckForm(*courtyard);
    CheckZoom(*courtyard, "location1_well");
}

// The keeper stands half behind the panel's bar: over the bar neither his name shows nor does
// a click take him; above it both do.
TEST_F(NamedClickTest, AnObjectBehindThePanelIsNamedOnlyWhereItCanBeClicked) {
    cLocationForm* courtyard = Play("location1");
    cSceneObject* keeper = courtyard->FindChild("keeper");
    ASSERT_NE(keeper, nullptr);
    Matrix local = keeper->GetTransform().GetLocal();
    local._42 = 90.0f;
    keeper->GetTransform().SetLocal(local);
    Frame();
    MoveTo(150.0f, 40.0f);
    EXPECT_EQ(courtyard->GetHoveredName(), "");
    CheckForm(*courtyard);
}

TEST_F(NamedClickTest, TheWorkshop) {
    cLocationForm* workshop = Play("location2");
    CheckForm(*workshop);
    CheckZoom(*workshop, "location2_desk");
}

TEST_F(NamedClickTest, TheObservatory) {
    cLocationForm* observatory = Play("location3");
    CheckForm(*observatory);
    CheckZoom(*observatory, "location3_cabinet");
}

}  // namespace
