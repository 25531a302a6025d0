// A script host in which nothing happens: every object is missing, every request is dropped and
// every question answers no. Stand-in locations derive from it and override only what they
// keep or record. The location itself is left to them: a reference has no neutral value.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/scenario/scenario_host.h"

// Still abstract: GetLocationName and GetLocationObject have no override here, so a derived host
// must supply both before it can be created.
class cInertScenarioHost : public cScenarioHost {
public:
    // With this answer a cObjectCommand applies nothing and logs each path once, while a
    // cObjectCondition gives "true", since paths that do not resolve do not count.
    cSceneObject* FindObject(const std::string&) override { return nullptr; }
    const std::vector<cSceneObject*>& GetClickableObjects() const override {
        // Static because a reference is returned: a local vector would be gone before the caller
        // could read it. All instances share the one empty list.
        static const std::vector<cSceneObject*> none;
        return none;
    }

    // cScenarioCommand::Step returns this null whenever the tree does not wait, so the caller has
    // to test the result before it steps again.
    cScenarioCommand* GetCurrentStateRoot() override { return nullptr; }
    // Null equals no command's address, so SaveState writes 0 as the current mark of each command.
    cScenarioCommand* GetCurrentCommand() const override { return nullptr; }
    // LoadState can still succeed, but the position it restores is dropped.
    void SetCurrentCommand(cScenarioCommand*) override {}
    void SetState(const std::string&) override {}
    // With a null target, cState adds its own record and walks its own children, then goes no
    // further.
    cScenarioCommand* FindState(const std::string&) override { return nullptr; }

    void ClearWaitSet() override {}
    // Fits the dropped fades, clips and sounds: nothing was started, so nothing is left to wait
    // for.
    bool IsWaitSetBusy() override { return false; }
    void StartFade(cSceneObject*, int) override {}
    void AddWaitClip(const std::string&) override {}

    const std::string& GetClickedName() const override {
        // An empty name means no click; the static keeps the returned reference valid after the
        // call.
        static const std::string none;
        return none;
    }
    bool IsLensActive() const override { return false; }
    std::string GetCursorItemName() const override { return {}; }
    void SetClickConsumed() override {}
    bool IsLeftButtonPressed() const override { return false; }
    // The clock stands still, so a wait for a positive span of time cannot end unless a derived
    // host overrides this.
    double GetTime() const override { return 0.0; }

    // No for a count of 0 too, which asks only whether the item has a cell.
    bool HasItem(const std::string&, int) override { return false; }
    void RequestLocationChange(const std::string&) override {}

    // A cSubLocation with a name reports an error while the script is read, then does nothing when
    // started.
    cSceneObject* GetChildLocation(const std::string&) override { return nullptr; }
    void OpenZoom(cSceneObject*) override {}
    void CloseZoom() override {}
    void CollectZoomHints(cSceneObject*, std::vector<HintRecord>&) override {}

    cSceneObject* CreateMinigame(const std::string&) override { return nullptr; }
    void OpenMinigame(cSceneObject*, const std::string&) override {}
    bool IsMinigameOpen(cSceneObject*) override { return false; }
    // Empty is also the result of closing a game without a win, so it cannot be taken for "win".
    std::string TakeMinigameResult(cSceneObject*) override { return {}; }

    void AddAim(const std::string&, int) override {}
    void SolveAim(const std::string&) override {}
    void TakeItems(const std::string&, int) override {}
    void RemoveItems(const std::string&, int) override {}
    void AddExtraModel(const std::string&) override {}
    void CombineItems(const std::vector<std::pair<std::string, std::string>>&) override {}
    void SetFlyStartName(const std::string&) override {}
    void AddToCursor(const std::string&) override {}
    void RemoveFromCursor(const std::string&) override {}

    void RedirectDialog(const std::string&, const std::string&) override {}
    void StartDialog(const std::string&) override {}
    // StartDialog is dropped, so a dialogue has to read as finished at once. Help and the search
    // below pair an ignored start with an idle answer in the same way.
    bool IsDialogBusy() override { return false; }

    void PlayMusic(const std::string&) override {}
    void PreloadSound(const std::string&) override {}
    // Leaves the wait set alone as well, so a sound cannot hold the script up.
    void PlaySound(const std::string&) override {}
    void PlaySoundLoop(const std::string&) override {}
    void StopSound(const std::string&) override {}
    // Items of cSoundEffects are still parsed and converted; their values end here.
    void SetAmbientInterval(float) override {}
    void AddAmbientSound(const std::string&, float) override {}
    void SetAmbientOn(bool) override {}

    void ShowGamePanel() override {}
    void HideGamePanel() override {}
    void ReturnToMainMenu() override {}
    void FillHint() override {}
    void RequestRestart() override {}
    cSceneObject* FindPanelObject(const std::string&) override { return nullptr; }
    void CreateListPage(const std::string&) override {}
    void RemoveListPage(const std::string&) override {}

    // The calls that make or show a window return null, and IsWindowOpened answers no without
    // reading its pointer, so passing that null on is harmless here.
    cSceneObject* GetComicsForm(const std::string&) override { return nullptr; }
    cSceneObject* GetMovieForm(const std::string&) override { return nullptr; }
    cSceneObject* ShowComics(const std::string&) override { return nullptr; }
    cSceneObject* ShowMovie(const std::string&) override { return nullptr; }
    cSceneObject* OpenDiaryMap(const std::string&) override { return nullptr; }
    bool IsWindowOpened(cSceneObject*) override { return false; }

    void ShowHelp(const std::string&, const std::string&, cSceneObject*, cSceneObject*) override {}
    bool IsHelpShown() override { return false; }

    void AddIspyGroup(const std::string&) override {}
    void PickIspyGroups(int) override {}
    void SetSearchNeeded(int) override {}
    void SwitchIspyMode(const std::string&, bool) override {}
    void BeginIspySearch() override {}
    bool IsIspySearchBusy() override { return false; }
    bool IsIspyListClosing() override { return false; }
    void EnableIspyHelp() override {}

    // No on each call, so the script never sees the location as just shown.
    bool TakeOnshowPending() override { return false; }
};
