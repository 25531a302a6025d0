// Every dialogue of the game, read from the text file that also holds the game's texts: below
// its top element, the first "group" holds the group named "dialogs", whose children are the
// dialogue groups (a location's name, "special", ...), theirs the dialogues and theirs the
// lines. Element names below "dialogs" do not matter; the "name" attributes do.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types.h"

class cXmlNode;

struct DialogLine {
    std::string speaker;
    WString text;
};

using DialogLines = std::vector<DialogLine>;
// Group name -> dialogue name -> lines in document order.
using DialogTable = std::map<std::string, std::map<std::string, DialogLines>>;

// Adds the dialogues below the document's top element to table; a group or dialogue that
// occurs twice adds its lines to the same entry. A document without dialogues adds nothing.
void ReadDialogTable(const cXmlNode& top, DialogTable& table);
