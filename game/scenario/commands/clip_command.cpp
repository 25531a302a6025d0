/*
 * Keeps the name of the last item read; an item without a name leaves the clip empty.
 */
#include "game/scenario/commands/clip_command.h"

#include "core/xml/xml_node.h"

void cClipCommand::ParseItem(const cXmlNode& item) {
    m_clip = GetAttribute(item, "name", "");
}
