/*
 * Restores a location script's saved position and turns script XML into a map of named states. The
 * document overload only reports a cut-short script, then passes its root to the node overload,
 * which builds each state with the owner it was given.
 */
#include "game/scenario/state_declaration.h"

#include "core/files/stream.h"
#include "core/log.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

bool cStateDeclaration::LoadState(cStream& stream) {
    cScenarioHost& owner = GetOwner();
    cScenarioCommand* before = owner.GetCurrentCommand();
    // A saved tree always marks the command to go on with; without one the script would
    // never step again.
    owner.SetCurrentCommand(nullptr);
    if (cScenarioCommand::LoadState(stream) && stream.BytesLeft() == 0) {
        // The pointer was cleared before the load, so a non-null one was set during it and is not
        // a leftover.
        if (owner.GetCurrentCommand()) return true;
        LOG_WARNING("Location '%s': the saved script state marks no command to go on with; "
                    "the location starts again",
                    owner.GetLocationName().c_str());
    }
    // Reached after a failed read, leftover bytes or a missing mark.
    owner.SetCurrentCommand(before);
    return false;
}

StateMap ReadScenarioStates(const cXmlNode& root, cScenarioHost& owner) {
    StateMap states;
    for (const cXmlNode* element = root.GetFirstChild(); element; element = element->GetNext()) {
        const std::string name = GetAttribute(*element, "name", "");
        auto state = std::make_unique<cStateDeclaration>(owner);
        if (!state->LoadXml(*element)) {
            LOG_ERROR("Location '%s' error. State '%s' could not be read\n",
                      owner.GetLocationName().c_str(), name.c_str());
            continue;
        }
        // Assigning destroys an earlier state of the same name. A repeat that fails to load never
        // gets here, so with two "a" elements and the second unreadable, the first stays.
        states[name] = std::move(state);
    }
    return states;
}

StateMap ReadScenarioStates(const cXmlDocument& script, cScenarioHost& owner) {
    if (script.IsCutShort()) {
        LOG_ERROR("Location '%s' error. The script ends before its elements are closed (cut "
                  "short); it is read as far as it goes",
                  owner.GetLocationName().c_str());
    }
    return ReadScenarioStates(script.GetRoot(), owner);
}
