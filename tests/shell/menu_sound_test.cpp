// The first half minute of a start as the ear gets it: the sample game's own menu music, with
// the sounds the menu, its name box, its windows and their buttons play over it as a person
// goes through them, mixed by the manual audio backend. No sample of the mix may reach full
// scale: a clipped sample is a click or a crackle.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/manual_backend.h"
#include "shell/edit_box_window.h"
#include "shell/main_menu.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "shell/profile_menu.h"
#include "shell_harness.h"
#include "sound/manual_sound_manager.h"
#include "sound/sound_player.h"

namespace {

constexpr uint32_t kFramesPerStep = 44100 / 60;

class MenuSound : public ShellHarness {
protected:
    MenuSound() : sounds(CreateManualSoundManager([this] { return now; })) {}

    // One frame of the game: input, scene, sounds, and the mix of that frame's time.
    void Step() {
        now += kFrame;
        Frame();
        sounds->Tick();
        sounds->Update(kFrame);
        cSoundPlayer::Instance()->DropFinished();
        platform::ManualBackend* output = sounds->GetDevice().GetAudio().GetManualBackend();
        for (int16_t sample : output->Pull(kFramesPerStep)) {
            if (sample == INT16_MAX || sample == INT16_MIN) ++clipped;
            if (sample > peak) peak = sample;
            if (-int32_t(sample) > peak) peak = -int32_t(sample);
        }
    }
    void StepFor(double seconds) {
        for (const double end = now + seconds; now < end;) Step();
    }
    // A click on the object, as the mouse makes it (its sound plays on the press).
    void ClickOn(cSceneObject* object) {
        const Matrix& world = object->GetTransform().GetWorld();
        ClickAt(int(world._41), 768 - int(world._42));
        StepFor(0.5);
    }

    double now = 0.0;
    cSoundManager* sounds;
    int clipped = 0;
    int32_t peak = 0;
};

TEST_F(MenuSound, TheMenusSoundsOverItsMusicNeverClip) {
    CreateMessageBoxes();
    SetMessageBoxesShowSound("menu_appear");
    auto* menu = new cMainMenu("page_rotate");
    // Its sounds as the game's loading window gives them.
    menu->SetMenuMusic("track00menu");
    menu->SetShowSound("mainmenuappear");
    menu->SetHideSound("journal_page");
    menu->SetSubWindowShowSound("", "menu_appear");
    // The game starts its menu music as it starts; the menu comes after the logos and the
    // loading screen, asking for a name with the box's own sound over its own.
    sounds->PlayMusic(ResourceHandle<cSoundResource>("track00menu"));
    StepFor(4.0);
    menu->Show();
    StepFor(1.0);
    ASSERT_EQ(g_editBox->GetState(), cWindow::kWorking);
    for (const char* letter : {"A", "n", "n", "a"}) {
        Type(30, letter);
        StepFor(0.2);
    }
    ClickOn(Child(g_editBox, "window_profile_small_q/ok"));
    StepFor(2.0);
    ClickOn(Child(menu, "options"));
    StepFor(1.5);
    ClickOn(Child(menu->GetOptionsMenu(), "window_options/close"));
    ClickOn(Child(menu, "text_profile_select"));
    ClickOn(Child(menu->GetProfileMenu(), "window_users/rename"));
    ClickOn(Child(g_editBox, "window_profile_small_q/cancel"));
    ClickOn(Child(menu->GetProfileMenu(), "window_users/ok"));
    ClickOn(Child(menu, "quit"));
    ClickOn(Child(g_messageBoxYesNo, "window_profile_small/no"));
    StepFor(30.0 - now);
    EXPECT_EQ(clipped, 0) << "the loudest sample: " << peak;
    // And the music is heard: the mix is not simply silent.
    EXPECT_GT(peak, 3000);
}

}  // namespace
