/*
 * Stores the item's name for the sound commands; without an item or a name it stays empty.
 */
#include "game/scenario/commands/sound_command.h"

#include "core/xml/xml_node.h"

void cSoundCommand::ParseItem(const cXmlNode& item) {
    m_sound = GetAttribute(item, "name", "");
}
