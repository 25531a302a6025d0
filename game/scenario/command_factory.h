// The keywords of the location script and the command class each one makes. The table's order
// is fixed; a keyword whose creator makes nothing is known, and a script that uses it is read
// without that command.
#pragma once

#include <string>

#include "core/factory.h"
#include "core/singleton.h"

class cScenarioCommand;
class cScenarioHost;

class cCommandFactory : public Singletone<cCommandFactory> {
public:
    // Makes a new command from (const std::string* name, cScenarioHost* owner) and returns it
    // as a cScenarioCommand*; every creator ignores the name (the script passes "command").
    using Creator = cFactory::Creator;

    // Registers the script's keywords in their fixed order.
    cCommandFactory();

    // A keyword after the fixed ones (tests add their own); an existing keyword keeps its
    // creator. Call before scripts are read.
    void Register(const std::string& keyword, Creator creator);
    // True for every keyword of the table, made or not.
    bool IsKeyword(const std::string& keyword) const { return m_factory.IndexOf(keyword) >= 0; }
    // The new command, or null for a word that is no keyword or whose creator makes nothing.
    cScenarioCommand* Create(const std::string& keyword, cScenarioHost& owner) const;
    // The keyword's place in the table, or -1.
    int IndexOf(const std::string& keyword) const { return m_factory.IndexOf(keyword); }

private:
    cFactory m_factory;
};

// The creator of a command class built from its owner.
template <class T>
void* CreateCommand(void* /*name*/, void* owner) {
    cScenarioCommand* command = new T(*static_cast<cScenarioHost*>(owner));
    return command;
}
