// What the location does for the item, dialogue, sound and game-flow commands of its script.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/log.h"
#include "core/profiles/profile.h"
#include "core/text/text_manager.h"
#include "game/location/location_form.h"
#include "game/location/location_panel.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/comics_form.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "game/windows/movie_form.h"
#include "graphics/math/matrix.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace {

std::function<void()>& MainMenuShower() {
    static std::function<void()> shower;
    return shower;
}

cLocationPanel* Panel() {
    return Game().panel;
}

cSceneObject* PanelObject() {
    return Panel() ? Panel()->GetPanelObject() : nullptr;
}

void ClearTooltip() {
    if (Panel()) Panel()->SetTooltip(WString());
}

cSceneObject* FindWindow(const std::vector<cSceneObject*>& windows, const std::string& name) {
    for (cSceneObject* window : windows) {
        if (window->GetName() == name) return window;
    }
    return nullptr;
}

// The sound resource of that name; a missing one is reported by the resource manager and
// leaves an empty handle.
ResourceHandle<cSoundResource> Sound(const std::string& name) {
    ResourceHandle<cSoundResource> sound;
    if (!name.empty()) sound.Load(name);
    return sound;
}

}  // namespace

void cLocationForm::AddAim(const std::string& name, int arg) {
    cGamePanel* panel = cGamePanel::GetInstance();
    if (!panel) return;
    panel->AddAim(name, cTextManager::Instance()->GetPhrase("aims", GetName(), name), arg);
}

void cLocationForm::SolveAim(const std::string& name) {
    if (cGamePanel* panel = cGamePanel::GetInstance()) panel->SolveAim(name);
}

void cLocationForm::TakeItems(const std::string& name, int count) {
    TakeObject(name, count);
}

void cLocationForm::RemoveItems(const std::string& name, int count) {
    if (Panel()) Panel()->RemoveItem(name, count);
}

void cLocationForm::CombineItems(const std::vector<std::pair<std::string, std::string>>& parts) {
    if (cGamePanel* panel = cGamePanel::GetInstance()) panel->CombineItems(parts);
}

void cLocationForm::RedirectDialog(const std::string& from, const std::string& to) {
    if (g_dialogManager) g_dialogManager->RedirectDialog(from, to);
}

void cLocationForm::StartDialog(const std::string& dialog) {
    if (g_dialogManager) g_dialogManager->StartDialog(GetName(), dialog);
    ClearTooltip();
}

bool cLocationForm::IsDialogBusy() {
    return g_dialogManager && g_dialogManager->IsBusy();
}

void cLocationForm::PlayMusic(const std::string& name) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    m_music = Sound(name);
    if (!m_music) {
        if (progress) progress->currentMusic.clear();
        cSoundManager::Instance()->FadeOutMusic();
        return;
    }
    if (progress) progress->currentMusic = name;
    cSoundManager::Instance()->PlayMusic(m_music);
}

void cLocationForm::PreloadMusic(const std::string& name) {
    ResourceHandle<cSoundResource> music = Sound(name);
    if (!music) return;
    const bool held = std::any_of(m_preloadedMusic.begin(), m_preloadedMusic.end(),
                                  [&](const auto& kept) { return kept.get() == music.get(); });
    if (!held) m_preloadedMusic.push_back(std::move(music));
}

void cLocationForm::PlaySound(const std::string& name) {
    const ResourceHandle<cSoundResource> sound = Sound(name);
    if (sound) cSoundPlayer::Instance()->Play(sound, false);
    m_waitSet.Clear();
    m_waitSet.SetSound(sound);
}

void cLocationForm::PlaySoundLoop(const std::string& name) {
    const ResourceHandle<cSoundResource> sound = Sound(name);
    if (!sound) return;
    cSoundPlayer::Instance()->Play(sound, true);
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    std::vector<std::string>& looping = progress->loopingSounds;
    if (std::find(looping.begin(), looping.end(), name) == looping.end()) looping.push_back(name);
}

void cLocationForm::StopSound(const std::string& name) {
    const ResourceHandle<cSoundResource> sound = Sound(name);
    if (sound) cSoundPlayer::Instance()->Stop(sound);
    if (cGameProgress* progress = cGameProgress::GetCurrent()) {
        std::vector<std::string>& looping = progress->loopingSounds;
        looping.erase(std::remove(looping.begin(), looping.end(), name), looping.end());
    }
}

void cLocationForm::ShowGamePanel() {
    cSceneObject* panel = PanelObject();
    if (panel && !panel->IsVisible()) ShowPanel(true);
}

void cLocationForm::HideGamePanel() {
    auto* panel = dynamic_cast<cWindow*>(PanelObject());
    if (panel && panel->GetState() == kWorking) ShowPanel(false);
}

void cLocationForm::SetMainMenuShower(std::function<void()> shower) {
    MainMenuShower() = std::move(shower);
}

void cLocationForm::ReturnToMainMenu(bool turnPage) {
    cSoundPlayer::Instance()->StopAll();
    cSoundManager::Instance()->FadeOutMusic();
    Game().quickSwitch = !turnPage;
    if (Game().currentLocation) Game().currentLocation->Hide();
    if (MainMenuShower()) MainMenuShower()();
}

void cLocationForm::StopSoundsAndHide() {
    cSoundPlayer::Instance()->StopAll();
    cSoundManager::Instance()->FadeOutMusic();
    if (Game().currentLocation) Game().currentLocation->Hide();
}

void cLocationForm::FillHint() {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->hintCharge = 1.0f;
    if (cSceneObject* panel = PanelObject()) {
        panel->GetMotionController().PlayMotion("glow");
        panel->GetAnimationController().PlayAnimation("glow");
    }
}

void cLocationForm::RequestRestart() {
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->restartRequested = true;
}

cSceneObject* cLocationForm::FindPanelObject(const std::string& path) {
    cSceneObject* panel = PanelObject();
    return panel ? panel->GetChildren().FindChildByPath(path) : nullptr;
}

void cLocationForm::CreateListPage(const std::string& name) {
    if (cGamePanel* panel = cGamePanel::GetInstance()) panel->CreateListPage(name);
}

void cLocationForm::RemoveListPage(const std::string& name) {
    if (cGamePanel::IsAlive()) {
        if (cGamePanel* panel = cGamePanel::GetInstance()) panel->RemoveListPage(name);
    }
}

cSceneObject* cLocationForm::GetComics(const std::string& name) {
    if (cSceneObject* existing = FindWindow(m_comics, name)) return existing;
    m_comics.push_back(new cComicsForm(name, this));
    return m_comics.back();
}

cSceneObject* cLocationForm::GetMovie(const std::string& name) {
    if (cSceneObject* existing = FindWindow(m_movies, name)) return existing;
    m_movies.push_back(new cMovieForm(name, this));
    return m_movies.back();
}

cSceneObject* cLocationForm::ShowComics(const std::string& name) {
    ClearTooltip();
    auto* comics = dynamic_cast<cWindow*>(FindWindow(m_comics, name));
    if (comics) comics->Show();
    return comics;
}

cSceneObject* cLocationForm::ShowMovie(const std::string& name) {
    ClearTooltip();
    auto* movie = dynamic_cast<cWindow*>(FindWindow(m_movies, name));
    if (movie) movie->Show();
    return movie;
}

cSceneObject* cLocationForm::OpenDiaryMap(const std::string& complete) {
    StopSoundsAndHide();
    if (!g_diaryMap) return nullptr;
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (progress) {
        std::vector<int32_t>& completed = progress->completedLocations;
        const int32_t index = std::atoi(complete.c_str()) - 1;
        completed.erase(std::remove(completed.begin(), completed.end(), index), completed.end());
    }
    g_diaryMap->Show();
    g_diaryMap->SetLayer(0);
    Matrix world;
    MakeTranslationMatrix(world, Vec3{0.0f, 0.0f, -50.0f});
    g_diaryMap->GetTransform().SetWorldMatrix(world);
    g_diaryMap->SetProperty("complete", complete);
    if (progress) progress->Save();
    return g_diaryMap;
}

bool cLocationForm::IsWindowOpened(cSceneObject* window) {
    auto* popup = dynamic_cast<cPopupWindow*>(window);
    return popup ? popup->IsOpened() : window->IsVisible();
}

void cLocationForm::ShowHelp(const std::string& arrowKey, const std::string& helpId,
                             cSceneObject* target, cSceneObject* secondTarget) {
    if (g_helpManager) g_helpManager->ShowHelp(arrowKey, helpId, target, secondTarget);
}

bool cLocationForm::IsHelpShown() {
    return g_helpManager && g_helpManager->IsActive();
}

void cLocationForm::SetSearchNeeded(int count) {
    if (Game().currentLocation) Game().currentLocation->SetIspyNeeded(count);
}

void cLocationForm::SwitchIspyMode(const std::string& listName, bool on) {
    SetIspyMode(listName, on, false);
}

bool cLocationForm::IsIspySearchBusy() {
    return Game().searchStarted || (Panel() && Panel()->IsItemFlying());
}

bool cLocationForm::IsIspyListClosing() {
    cSceneObject* panel = PanelObject();
    return panel && panel->GetMotionController().IsMotionPlaying("ispy_close");
}

bool cLocationForm::TakeOnshowPending() {
    const bool pending = m_onshowPending;
    m_onshowPending = false;
    return pending;
}
