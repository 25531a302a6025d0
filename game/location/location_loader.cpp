#include "game/location/location_loader.h"

#include <condition_variable>
#include <mutex>

#include "core/log.h"
#include "game/location/location_form.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "game/windows/window_placement.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "shell/message_boxes.h"

namespace {

// The running loader, guarded by its own lock: the loader clears it when it deletes itself,
// and the teardown waits for that.
std::mutex g_runningLock;
std::condition_variable g_runningEnded;
cLocationLoader* g_running = nullptr;

// Where locations go: below the page window's "rt/target"; the page window itself or the scene
// root when the scene lacks them (logged), so the location is still shown.
cSceneObject* LocationParent() {
    cSceneObject* page = cLocationLoader::GetPageWindow();
    cSceneObject* target = page ? page->FindChildByPath("rt/target") : nullptr;
    if (target) return target;
    LOG_WARNING("There is no page window with \"rt/target\" for the locations");
    return page ? page : cSceneManager::Instance()->GetRoot();
}

}  // namespace

bool cLocationLoader::Start(const std::string& name, bool showMap) {
    // A second loader would make a second current location.
    if (Game().loading || IsRunning()) return false;
    Game().loading = true;
    if (showMap && g_diaryMap) {
        g_diaryMap->SetNextMode(true);
        g_diaryMap->Show();
    }
    LOG_INFO("Loading location '%s'", name.c_str());
    auto* loader = new cLocationLoader(name, LocationParent(), s_pageWindow);
    loader->Resume();
    return true;
}

cLocationLoader::cLocationLoader(const std::string& name, cSceneObject* target,
                                 const cSceneObject* page)
    : m_name(name), m_target(target), m_page(page) {
    std::lock_guard lock(g_runningLock);
    g_running = this;
}

cLocationLoader::~cLocationLoader() {
    std::lock_guard lock(g_runningLock);
    if (g_running == this) g_running = nullptr;
    g_runningEnded.notify_all();
}

bool cLocationLoader::IsRunning() {
    std::lock_guard lock(g_runningLock);
    return g_running != nullptr;
}

void cLocationLoader::StopRunning() {
    std::unique_lock lock(g_runningLock);
    if (g_running) g_running->Suspend();
    g_runningEnded.wait(lock, [] { return g_running == nullptr; });
}

void cLocationLoader::Run() {
    cCursorManager::Instance()->SetCursor("hours");
    // Building is the one long step; a stop asked for before it skips it.
    cLocationForm* location =
        StopRequested() ? nullptr : new cLocationForm(m_name, cLocationForm::Detached{});
    cCursorManager::Instance()->SetCursor("cursor");
    if (location) {
        // Queued also after a stop: the scene manager deletes what is left in its queue on
        // the main thread, as the location's destructor wants.
        PlaceOnScreenInPage(*location, *m_target, m_page);
        cSceneManager* scene = cSceneManager::Instance();
        scene->Lock();
        location->SetShowSound("journal_page");
        scene->QueueAttach(location, m_target, MakeDelegate(&cLocationLoader::OnAttached));
        scene->Unlock();
    }
    delete this;
}

void cLocationLoader::OnAttached(cSceneObject* object) {
    HideMessageBoxes();
    auto* location = dynamic_cast<cLocationForm*>(object);
    if (location) {
        location->Activate();
        if (g_diaryMap) g_diaryMap->SetWindowAfterMap(location);
        LOG_INFO("Location '%s' is ready", location->GetName().c_str());
    }
    Game().loading = false;
}

void ChangeLocation(cLocationForm& leaving) {
    GameState& game = Game();
    game.pendingLeaveLocation = &leaving;
    if (leaving.GetState() == cWindow::kWorking) leaving.Hide();
    if (g_dialogManager) g_dialogManager->HideSpeakers();
    const std::string next = game.nextLocationName;
    if (cGameProgress* progress = cGameProgress::GetCurrent()) progress->savedLocation = next;
    cLocationLoader::Start(next, false);
}
