// The windows a location's script opens over it: comics and movies (made hidden on first use,
// kept below the location), the diary map and the minigames. A framed minigame opened in a
// zoom location is drawn in its place. One per location, which owns it; main thread only.
#pragma once

#include <string>
#include <vector>

class cGameFlow;
class cLocationContext;
class cSceneObject;

class cLocationWindows {
public:
    // Both outlive the windows; the flow hides the location being played for the map.
    cLocationWindows(cLocationContext& location, cGameFlow& flow)
        : m_location(location), m_flow(flow) {}

    // The comics or movie window of that name, made (hidden) on first use.
    cSceneObject* GetComicsForm(const std::string& name);
    cSceneObject* GetMovieForm(const std::string& name);
    // Shows the window GetComicsForm or GetMovieForm made and returns it; null when none was made.
    cSceneObject* ShowComics(const std::string& name);
    cSceneObject* ShowMovie(const std::string& name);
    // Hides the location and shows the diary map recording the completed location
    // `complete` (its one-based number); the profile is saved. Null without a map.
    cSceneObject* OpenDiaryMap(const std::string& complete);
    static bool IsWindowOpened(cSceneObject* window);

    // Minigames, made below the location.
    cSceneObject* CreateMinigame(const std::string& key);
    void OpenMinigame(cSceneObject* game, const std::string& arg);
    static bool IsMinigameOpen(cSceneObject* game);
    std::string TakeMinigameResult(cSceneObject* game);
    // The framed minigame drawn in place of the location, or null.
    cSceneObject* GetDrawnMinigame() const { return m_drawnMinigame; }
    void StopDrawingMinigame() { m_drawnMinigame = nullptr; }

private:
    cLocationContext& m_location;
    cGameFlow& m_flow;
    std::vector<cSceneObject*> m_comics;
    std::vector<cSceneObject*> m_movies;
    cSceneObject* m_drawnMinigame = nullptr;
};
