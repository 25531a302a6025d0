// A stand-in location for the tests of the location's parts: a scene object whose hand-made
// children are the location's objects, the context a part sees, the script host its commands
// see and the location being played as the game flow sees it. What a part asks of the location is
// answered from the fields a test sets, and what a part asks it to do is recorded, in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/location/location_context.h"
#include "game/location/played_location.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/inert_scenario_host.h"
#include "scene/scene_object.h"

class cLocationScript;

namespace location_testing {

class RecordingLocation : public cSceneObject,
                          public cInertScenarioHost,
                          public cLocationContext,
                          public cPlayedLocation {
public:
    // A zoom location passes the location it lies in, which becomes its scene parent.
    explicit RecordingLocation(const std::string& name = "yard",
                               RecordingLocation* owner = nullptr);

    // A direct child (or a child of `parent`) with the properties given, visible and enabled
    // unless told.
    cSceneObject* AddObject(const std::string& name,
                            const std::map<std::string, std::string>& properties = {},
                            cSceneObject* parent = nullptr, bool visible = true,
                            bool enabled = true);
    // The script whose states, commands and click the host's commands read and set, as the
    // location form's do.
    void UseScript(cLocationScript* script) { m_script = script; }

    // The requests, joined by ", ".
    std::string Calls() const;
    void Record(const std::string& call) { calls.push_back(call); }

    // cLocationContext.
    cSceneObject& GetLocationObject() override { return *this; }
    const std::string& GetLocationName() const override { return GetName(); }
    // Direct-child names joined by ".".
    cSceneObject* FindObject(const std::string& path) override;
    bool IsCurrent() const override { return current; }
    bool IsZoom() const override { return m_owner != nullptr; }
    bool IsWorking() const override { return working; }
    bool IsPlayedLocationWorking() const override { return playedWorking; }
    cLocationContext* GetOpenZoom() const override { return openZoom; }
    const cLocationContext* GetOwnerLocation() const override { return m_owner; }
    // A zoom made below this location, recorded as "make <name>".
    cLocationContext* MakeZoom(const std::string& name) override;
    void Show() override;
    void Hide() override;
    // Recorded as "hint"; answers hintGiven.
    bool GiveHint() override;
    void StartFade(cSceneObject* object, int direction) override;
    void EndFlights() override { Record("end flights"); }
    void SetNextLocation(const std::string& name) override { Record("next " + name); }
    bool IsDialogBusy() override { return dialogBusy; }
    bool IsHelpShown() override { return helpShown; }
    std::string GetCursorItemName() const override { return cursorItem; }
    void SayWrongRemark(const std::string& object, const std::string& item) override {
        Record("wrong remark: " + item + " on " + object);
    }

    // cPlayedLocation (its name, Hide and GiveHint as above).
    void Restart() override { Record("restart"); }
    cLocationSearch& GetSearch() override { return *search; }
    void AddToCursor(const std::string& path) override { Record("cursor " + path); }
    void SetFlyStartName(const std::string& name) override { flyStart = name; }

    // cScenarioHost, for the commands of a script read over this location.
    cScenarioCommand* FindState(const std::string& name) override;
    void SetState(const std::string& name) override;
    cScenarioCommand* GetCurrentStateRoot() override;
    cScenarioCommand* GetCurrentCommand() const override;
    void SetCurrentCommand(cScenarioCommand* command) override;
    const std::string& GetClickedName() const override;
    void SetClickConsumed() override;
    bool HasItem(const std::string& name, int count) override;
    // The records zoomHints holds for the zoom's name.
    void CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) override;
    cSceneObject* GetChildLocation(const std::string& name) override { return FindChild(name); }

    std::vector<std::string> calls;
    bool current = false;
    bool working = true;
    bool playedWorking = true;
    bool dialogBusy = false;
    bool helpShown = false;
    bool hintGiven = true;
    std::string cursorItem;
    std::string flyStart;
    cLocationContext* openZoom = nullptr;
    cLocationSearch* search = nullptr;
    std::map<std::string, int> inventory;
    std::map<std::string, std::vector<HintRecord>> zoomHints;

private:
    RecordingLocation* m_owner;
    cLocationScript* m_script = nullptr;
};

}  // namespace location_testing
