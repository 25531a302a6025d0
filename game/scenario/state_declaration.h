// The root of one state of a location script, and the reading of a whole script into states.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/scenario/scenario_command.h"

class cXmlDocument;

class cStateDeclaration : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "state_declaration"; }
    // A saved tree is taken only whole: it must match this state's tree, end with the stream
    // and mark a current command. When it does not, the owner's current command is left as it
    // was.
    bool LoadState(cStream& stream) override;
};

using StateMap = std::map<std::string, std::unique_ptr<cStateDeclaration>>;

// Every child element of the script's root element as a state under its "name" (empty when
// missing); a repeated name replaces the earlier state. A state whose tree could not be read
// is left out.
StateMap ReadScenarioStates(const cXmlNode& root, cScenarioHost& owner);
// The same for a whole script document; a script cut short is read as far as it goes, with
// one log line.
StateMap ReadScenarioStates(const cXmlDocument& script, cScenarioHost& owner);
