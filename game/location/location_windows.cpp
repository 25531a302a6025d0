/*
 * Creates, finds and shows the windows a location's script asks for. Comics and movies take two
 * steps: the Get call makes the window under the location's scene object and remembers it by name,
 * and the Show call only looks it up there. Minigames come from the factory and are handed back to
 * the caller, who passes them in again to open them, query them and take their result. The only
 * minigame remembered here is a framed one opened in a location that is not the current one.
 */
#include "game/location/location_windows.h"

#include <algorithm>
#include <cstdlib>

#include "game/location/game_flow.h"
#include "game/location/location_access.h"
#include "game/location/location_context.h"
#include "game/minigames/minigame.h"
#include "game/minigames/minigame_factory.h"
#include "game/progress/game_progress.h"
#include "game/windows/comics_form.h"
#include "game/windows/diary_map_form.h"
#include "game/windows/movie_form.h"
#include "graphics/math/matrix.h"

using location_access::ClearTooltip;

namespace {

cSceneObject* FindWindow(const std::vector<cSceneObject*>& windows, const std::string& name) {
    for (cSceneObject* window : windows) {
        if (window->GetName() == name) return window;
    }
    return nullptr;
}

}  // namespace

cSceneObject* cLocationWindows::GetComicsForm(const std::string& name) {
    if (cSceneObject* existing = FindWindow(m_comics, name)) return existing;
    // The new form gets the location's object as its parent; the vector holds a plain pointer for
    // lookup and never deletes it.
    m_comics.push_back(new cComicsForm(name, &m_location.GetLocationObject()));
    return m_comics.back();
}

cSceneObject* cLocationWindows::GetMovieForm(const std::string& name) {
    if (cSceneObject* existing = FindWindow(m_movies, name)) return existing;
    m_movies.push_back(new cMovieForm(name, &m_location.GetLocationObject()));
    return m_movies.back();
}

cSceneObject* cLocationWindows::ShowComics(const std::string& name) {
    ClearTooltip();
    // A name not yet made by GetComicsForm finds null, which the cast passes on, so nothing is
    // shown and null is returned.
    auto* comics = dynamic_cast<cWindow*>(FindWindow(m_comics, name));
    if (comics) comics->Show();
    return comics;
}

cSceneObject* cLocationWindows::ShowMovie(const std::string& name) {
    ClearTooltip();
    auto* movie = dynamic_cast<cWindow*>(FindWindow(m_movies, name));
    if (movie) movie->Show();
    return movie;
}

cSceneObject* cLocationWindows::OpenDiaryMap(const std::string& complete) {
    // Happens before the map is checked, so the location is hidden and its sounds are stopped even
    // when null is returned.
    m_flow.StopSoundsAndHide();
    if (!g_diaryMap) return nullptr;
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (progress) {
        std::vector<int32_t>& completed = progress->completedLocations;
        // The argument counts from one and the stored list from zero: "5" removes 4. Text without
        // a leading number reads as 0 and gives -1.
        const int32_t index = std::atoi(complete.c_str()) - 1;
        completed.erase(std::remove(completed.begin(), completed.end(), index), completed.end());
    }
    g_diaryMap->Show();
    g_diaryMap->SetLayer(0);
    Matrix world;
    MakeTranslationMatrix(world, Vec3{0.0f, 0.0f, -50.0f});
    g_diaryMap->GetTransform().SetWorldMatrix(world);
    g_diaryMap->SetProperty("complete", complete);
    // Saved after the list was changed, so the stored progress already lacks the removed index.
    if (progress) progress->Save();
    return g_diaryMap;
}

// A popup is asked for its own state, since visibility is used only for other windows. The window
// must not be null, unlike in IsMinigameOpen.
bool cLocationWindows::IsWindowOpened(cSceneObject* window) {
    auto* popup = dynamic_cast<cPopupWindow*>(window);
    return popup ? popup->IsOpened() : window->IsVisible();
}

cSceneObject* cLocationWindows::CreateMinigame(const std::string& key) {
    return cMinigameFactory::Instance()->Create(key, &m_location.GetLocationObject());
}

void cLocationWindows::OpenMinigame(cSceneObject* game, const std::string& arg) {
    auto* minigame = dynamic_cast<cMinigame*>(game);
    if (!minigame) return;
    ClearTooltip();
    minigame->ReorderInParent(false);
    // Only the translation row is replaced: the game is centred at x and y 0 and put at the fixed
    // game depth, while its rotation and scale stay.
    Matrix world = minigame->GetTransform().GetWorld();
    world.m[3][0] = 0.0f;
    world.m[3][1] = 0.0f;
    world.m[3][2] = cMinigame::kGameDepth;
    minigame->GetTransform().SetWorldMatrix(world);
    minigame->Show();
    if (!arg.empty()) minigame->ShowNeedCodePhrase(m_location.GetLocationName(), arg);
    // A framed game stands for a zoom location, which it covers whole; over the location
    // being played the location stays in sight around the frame.
    if (minigame->FindChild("border") && !m_location.IsCurrent()) m_drawnMinigame = minigame;
}

bool cLocationWindows::IsMinigameOpen(cSceneObject* game) {
    return game && game->IsVisible();
}

std::string cLocationWindows::TakeMinigameResult(cSceneObject* game) {
    // Releases the drawn game before its result is read, so GetDrawnMinigame no longer returns a
    // finished game. Another game's result leaves the drawn one in place.
    if (m_drawnMinigame == game) m_drawnMinigame = nullptr;
    auto* minigame = dynamic_cast<cMinigame*>(game);
    return minigame ? minigame->GetResult() : std::string();
}
