/*
 * Runs a location's script as a chain of commands: each step returns the command to step next.
 * Read fills the state map, which owns the command trees; the current root and the next command
 * are plain pointers into them. Read therefore comes first and must not be repeated while a state
 * is selected. After it, either Restore selects a saved state or Reset begins at "startup", and
 * Update carries on frame by frame.
 */
#include "game/location/location_script.h"

#include "core/log.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "game/location/location_context.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/diary_map_form.h"

cLocationScript::cLocationScript(cLocationContext& location, cScenarioHost& host,
                                 const std::vector<FadeRecord>& faders)
    : m_location(location), m_host(host), m_waitSet(faders, &location.GetLocationObject()) {}

void cLocationScript::Read() {
    const ResourceHandle<cXmlResource> script(m_location.GetLocationName());
    if (!script) return;
    m_states = ReadScenarioStates(script->GetDocument(), m_host);
}

cScenarioCommand* cLocationScript::FindState(const std::string& name) {
    // This can be null without a log entry, when no state is selected.
    if (name.empty()) return m_stateRoot;
    const auto found = m_states.find(name);
    if (found != m_states.end()) return found->second.get();
    LOG_ERROR("Location '%s' error. State '%s' not found.\n", m_location.GetLocationName().c_str(),
              name.c_str());
    return nullptr;
}

// Only the selection changes: the next command stays as it is until SetCommand, Reset or a step
// replaces it.
void cLocationScript::SetState(const std::string& name) {
    const auto found = m_states.find(name);
    if (found == m_states.end()) {
        LOG_ERROR("Location '%s' error. State '%s' not found.\n",
                  m_location.GetLocationName().c_str(), name.c_str());
        m_stateName.clear();
        m_stateRoot = nullptr;
        return;
    }
    m_stateName = name;
    m_stateRoot = found->second.get();
}

void cLocationScript::Reset() {
    cScenarioCommand* startup = FindState("startup");
    if (startup) {
        // "startup" is stepped at once, and the command it returns becomes both the root and the
        // next command.
        m_stateRoot = startup->Step();
        m_command = m_stateRoot;
    } else {
        m_command = nullptr;
    }
    // Done after the startup step, so that marks set by that step are cleared as well.
    for (auto& state : m_states) state.second->ResetStarted();
}

bool cLocationScript::Restore(cGameProgress& progress) {
    const std::string saved = progress.GetLocationState(m_location.GetLocationName());
    // Checked before SetState, so an undeclared saved name neither logs an error nor drops the
    // current selection.
    if (saved.empty() || m_states.find(saved) == m_states.end()) return false;
    SetState(saved);
    // When the tree does not fit, the result is false although the saved state is already
    // selected.
    return progress.RestoreCommandTree(m_location.GetLocationName(), *m_stateRoot);
}

void cLocationScript::Save(cGameProgress& progress) {
    progress.SetLocationState(m_location.GetLocationName(), m_stateName);
    if (m_stateRoot) progress.SaveCommandTree(m_location.GetLocationName(), *m_stateRoot);
}

void cLocationScript::Update() {
    if (m_location.IsPlayedLocationWorking() && !m_location.IsHelpShown() &&
        !m_location.GetOpenZoom() && m_command && !Game().searchStarted) {
        // Cleared before the step because commands set it while they run; the value then stands
        // until the next step, and the input reads it in between.
        m_clickConsumed = false;
        m_command = m_command->Step();
        if (g_diaryMap) g_diaryMap->SetNextMode(true);
        // A click on "door" with "key" on the cursor that no command consumed gets the remark for
        // that pair; with an empty cursor nothing is said.
        if (!m_clickConsumed && !m_clicked.empty() && !m_location.GetCursorItemName().empty()) {
            m_location.SayWrongRemark(m_clicked, m_location.GetCursorItemName());
        }
    }
    // Outside the condition, so a click made while the script is held back does not act later.
    m_clicked.clear();
}

// Ignores the conditions of Update and leaves the click and its consumed flag alone.
void cLocationScript::StepOnce() {
    if (m_command) m_command = m_command->Step();
}
