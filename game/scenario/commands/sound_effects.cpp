/*
 * Does its work in ParseItem while the script loads; it has no Start, so stepping the command
 * later sets up no sound.
 */
#include "game/scenario/commands/sound_effects.h"

#include <cstdlib>

#include "core/xml/xml_node.h"
#include "game/scenario/scenario_host.h"

void cSoundEffects::ParseItem(const cXmlNode& item) {
    // The flag belongs to one command, so the first item of each element is read as an interval,
    // never as a sound. Items "60" and then "wind" with arg "2" give a pause of 60 and one sound
    // of weight 2.
    if (!m_firstItemRead) {
        m_firstItemRead = true;
        const cXmlNode* interval = item.FindAttribute("name");
        // The default applies only when the attribute is absent; text that is not a number gives 0
        // through atof.
        GetOwner().SetAmbientInterval(interval ? float(std::atof(interval->value.str().c_str()))
                                               : 180.0f);
        return;
    }
    const cXmlNode* weight = item.FindAttribute("arg");
    GetOwner().AddAmbientSound(GetAttribute(item, "name", ""),
                               weight ? float(std::atof(weight->value.str().c_str())) : 1.0f);
}
