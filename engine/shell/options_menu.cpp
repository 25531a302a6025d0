/*
 * Keeps the settings controls and the configuration in step. Showing the window copies the
 * configuration into the controls, and the volume and display handlers write a new value straight
 * back. The display handlers first compare the checkbox with the stored value, so the device is
 * reset only for a real change. The window's own events go through slots that are looked up at
 * construction and read when fired, so an owner may bind them later.
 */
#include "shell/options_menu.h"

#include <cstdlib>

#include "core/config.h"
#include "core/properties/property_value.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "scene/cursor_manager.h"
#include "shell/shell_scene.h"

namespace {

constexpr float kWindowDepth = -1000.0f;
constexpr int kLowWidth = 800;
constexpr int kLowHeight = 600;

cConfig& Config() {
    return *cConfig::Instance();
}

bool IsWindowed() {
    return IsTrueText(Config().GetValue("video.window"));
}

bool IsLowQuality() {
    return std::atoi(Config().GetValue("video.width").c_str()) == kLowWidth &&
           std::atoi(Config().GetValue("video.height").c_str()) == kLowHeight;
}

void StoreVolume(const char* key, cSceneObject* slider) {
    if (!slider) return;
    // The slider counts in percent and the configuration from 0 to 1: a "cur" of 35 is stored as
    // 0.35. Text that is no number stores 0.
    const float value = float(std::atof(slider->GetProperty("cur").c_str())) / 100.0f;
    Config().SetValue(key, FloatToString(value));
}

void ShowVolume(cSceneObject* slider, const char* key) {
    if (!slider) return;
    const float volume = float(std::atof(Config().GetValue(key).c_str()));
    slider->SetProperty("cur", FloatToString(volume * 100.0f));
}

// The device follows the configuration's video keys, which it has bound.
void ResetDevice() {
    if (cGraphics* graphics = cGraphics::InstancePointer()) {
        graphics->Reset(graphics->GetRequestedSettings());
    }
}

}  // namespace

cOptionsMenu::cOptionsMenu(const std::string& sceneName)
    : cModalWindow("Options Menu", nullptr, false),
      m_backToMenu(GetEventEntry("back_to_mmenu")),
      m_help(GetEventEntry("help")),
      m_close(GetEventEntry("close")) {
    // The scene comes first, since it brings the child controls that the paths below name.
    ApplySceneResource(*this, sceneName);
    GetAnimationController().SetAnimationLoop("working", true);
    ConnectEvent("window_options/sound", "on_change",
                 MakeDelegate(this, &cOptionsMenu::OnSoundChanged));
    ConnectEvent("window_options/music", "on_change",
                 MakeDelegate(this, &cOptionsMenu::OnMusicChanged));
    ConnectEvent("window_options/fullscreen", "on_click",
                 MakeDelegate(this, &cOptionsMenu::OnFullscreenClicked));
    ConnectEvent("window_options/help", "on_click", MakeDelegate(this, &cOptionsMenu::OnHelpClicked));
    ConnectEvent("window_options/to_main_menu", "on_click",
                 MakeDelegate(this, &cOptionsMenu::OnToMainMenuClicked));
    ConnectEvent("window_options/low_quality", "on_click",
                 MakeDelegate(this, &cOptionsMenu::OnLowQualityClicked));
    ConnectEvent("window_options/close", "on_click",
                 MakeDelegate(this, &cOptionsMenu::OnCloseClicked));
    // Queued last, as the main thread may pick the window up from here on and must find it fully
    // wired.
    QueueAttachToRoot(this);
}

void cOptionsMenu::Show() {
    cModalWindow::Show();
    SyncControls();
    Matrix world = GetTransform().GetWorld();
    world._43 = kWindowDepth;
    GetTransform().SetWorldMatrix(world);
}

void cOptionsMenu::SyncControls() {
    if (cSceneObject* fullscreen = FindChildByPath("window_options/fullscreen")) {
        fullscreen->SetProperty("checked", IsWindowed() ? "false" : "true");
    }
    if (cSceneObject* low = FindChildByPath("window_options/low_quality")) {
        const char* wanted = IsLowQuality() ? "true" : "false";
        if (low->GetProperty("checked") != wanted) low->SetProperty("checked", wanted);
    }
    ShowVolume(FindChildByPath("window_options/music"), "music_volume");
    ShowVolume(FindChildByPath("window_options/sound"), "sound_volume");
}

void cOptionsMenu::OnSoundChanged(cSceneObject* slider) {
    StoreVolume("sound_volume", slider);
}

void cOptionsMenu::OnMusicChanged(cSceneObject* slider) {
    StoreVolume("music_volume", slider);
}

void cOptionsMenu::OnFullscreenClicked(cSceneObject* checkbox) {
    if (!checkbox) return;
    const bool fullScreenWanted = IsTrueText(checkbox->GetProperty("checked"));
    // The stored key says windowed and the checkbox says full screen, so equal values mean a
    // change: windowed (true) with the box ticked (true) goes on, while full screen (false) with
    // the box ticked returns.
    if (IsWindowed() != fullScreenWanted) return;
    Config().SetValue("video.window", fullScreenWanted ? "false" : "true");
    ResetDevice();
}

void cOptionsMenu::OnLowQualityClicked(cSceneObject* checkbox) {
    if (!checkbox) return;
    const bool lowWanted = IsTrueText(checkbox->GetProperty("checked"));
    // A size such as 1280 x 720 counts as not low, so an unticked box leaves it alone; going back
    // from low quality gives 1024 x 768 whatever was set before.
    if (IsLowQuality() == lowWanted) return;
    Config().SetValue("video.width", lowWanted ? "800" : "1024");
    Config().SetValue("video.height", lowWanted ? "600" : "768");
    ResetDevice();
    // The low-quality size shows the system's pointer shapes instead of the drawn ones.
    cCursorManager::Instance()->SetHardwareMode(lowWanted);
}

void cOptionsMenu::FireWithWindow(EventDelegate* slot) {
    // A copy is invoked, so a handler that rebinds the slot does not replace the delegate in the
    // middle of its own call. An unbound slot does nothing.
    const EventDelegate delegate = *slot;
    if (delegate) delegate->Invoke(this);
}

void cOptionsMenu::OnHelpClicked(cSceneObject*) {
    FireWithWindow(m_help);
}

void cOptionsMenu::OnToMainMenuClicked(cSceneObject*) {
    FireWithWindow(m_backToMenu);
}

void cOptionsMenu::OnCloseClicked(cSceneObject*) {
    // Hidden before the event is fired, so a handler that shows the window again is not undone.
    Hide();
    FireWithWindow(m_close);
}
