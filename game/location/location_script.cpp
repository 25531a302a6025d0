#include "game/location/location_script.h"

#include "core/log.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "game/location/location_form.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/diary_map_form.h"

cLocationScript::cLocationScript(cLocationForm& form, const std::vector<FadeRecord>& faders)
    : m_form(form), m_waitSet(faders, &form) {}

void cLocationScript::Read() {
    const ResourceHandle<cXmlResource> script(m_form.GetName());
    if (!script) return;
    m_states = ReadScenarioStates(script->GetDocument(), m_form);
}

cScenarioCommand* cLocationScript::FindState(const std::string& name) {
    if (name.empty()) return m_stateRoot;
    const auto found = m_states.find(name);
    if (found != m_states.end()) return found->second.get();
    LOG_ERROR("Location '%s' error. State '%s' not found.\n", m_form.GetName().c_str(),
              name.c_str());
    return nullptr;
}

void cLocationScript::SetState(const std::string& name) {
    const auto found = m_states.find(name);
    if (found == m_states.end()) {
        LOG_ERROR("Location '%s' error. State '%s' not found.\n", m_form.GetName().c_str(),
                  name.c_str());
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
        m_stateRoot = startup->Step();
        m_command = m_stateRoot;
    } else {
        m_command = nullptr;
    }
    for (auto& state : m_states) state.second->ResetStarted();
}

bool cLocationScript::Restore(cGameProgress& progress) {
    const std::string saved = progress.GetLocationState(m_form.GetName());
    if (saved.empty() || m_states.find(saved) == m_states.end()) return false;
    SetState(saved);
    return progress.RestoreCommandTree(m_form.GetName(), *m_stateRoot);
}

void cLocationScript::Save(cGameProgress& progress) {
    progress.SetLocationState(m_form.GetName(), m_stateName);
    if (m_stateRoot) progress.SaveCommandTree(m_form.GetName(), *m_stateRoot);
}

void cLocationScript::Update() {
    const cLocationForm* current = cLocationForm::Current();
    if (current && current->GetState() == cWindow::kWorking && !m_form.IsHelpShown() &&
        !m_form.GetOpenZoom() && m_command && !Game().searchStarted) {
        m_clickConsumed = false;
        m_command = m_command->Step();
        if (g_diaryMap) g_diaryMap->SetNextMode(true);
        if (!m_clickConsumed && !m_clicked.empty() && !m_form.GetCursorItemName().empty()) {
            m_form.SayWrongRemark();
        }
    }
    m_clicked.clear();
}

void cLocationScript::StepOnce() {
    if (m_command) m_command = m_command->Step();
}
