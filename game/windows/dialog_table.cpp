/*
 * Walks the dialogue document level by level, from the "dialogs" group down to groups, dialogues
 * and lines, and appends what it finds to the caller's table. Speaker names are trimmed and texts
 * widened from UTF-8 on the way.
 */
#include "game/windows/dialog_table.h"

#include "core/strings.h"
#include "core/xml/xml_node.h"

namespace {

const cXmlNode* FindNamedChild(const cXmlNode& parent, const char* element, const char* name) {
    for (const cXmlNode* child = parent.GetFirstChild(); child; child = child->GetNext()) {
        if (child->name == element && GetAttribute(*child, "name", "") == name) return child;
    }
    return nullptr;
}

void ReadDialogue(const cXmlNode& dialogue, DialogLines& lines) {
    for (const cXmlNode* line = dialogue.GetFirstChild(); line; line = line->GetNext()) {
        DialogLine entry;
        entry.speaker = GetAttribute(*line, "name", "");
        // Trimmed so that " guide " and "guide" name the same speaker.
        TrimString(entry.speaker);
        entry.text = Utf8ToWide(GetAttribute(*line, "text", ""));
        lines.push_back(std::move(entry));
    }
}

}  // namespace

void ReadDialogTable(const cXmlNode& top, DialogTable& table) {
    const cXmlNode* holder = top.FindChild("group");
    const cXmlNode* dialogs = holder ? FindNamedChild(*holder, "group", "dialogs") : nullptr;
    if (!dialogs) return;
    for (const cXmlNode* group = dialogs->GetFirstChild(); group; group = group->GetNext()) {
        // The entry is made even when the group holds no dialogues; a missing name files it under
        // the empty string.
        auto& dialogues = table[GetAttribute(*group, "name", "")];
        for (const cXmlNode* dialogue = group->GetFirstChild(); dialogue;
             dialogue = dialogue->GetNext()) {
            ReadDialogue(*dialogue, dialogues[GetAttribute(*dialogue, "name", "")]);
        }
    }
}
