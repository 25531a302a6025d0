/*
 * Makes the minigame while the script is read, opens it at the start and polls until it has
 * closed. Only then is its result taken and passed on to the children. A null m_game, left by a
 * missing or unknown name, skips the opening and gives "win" at once, so the script is not held
 * up.
 */
#include "game/scenario/commands/game.h"

#include "core/xml/xml_node.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_host.h"

void cGame::ParseItem(const cXmlNode& item) {
    m_arg = GetAttribute(item, "arg", "");
    const cXmlNode* key = item.FindAttribute("name");
    if (!key) {
        ReportScriptError(__FILE__, __LINE__, "names no minigame; it counts as won");
        return;
    }
    m_game = GetOwner().CreateMinigame(key->value);
    if (!m_game) {
        ReportScriptError(__FILE__, __LINE__,
                          "makes no minigame '" + key->value.str() + "'; it counts as won");
    }
}

void cGame::Start() {
    if (m_game) GetOwner().OpenMinigame(m_game, m_arg);
}

int cGame::GetStatus() {
    if (!m_game) {
        SetResultValue("win");
        return kDone;
    }
    if (GetOwner().IsMinigameOpen(m_game)) return kWait;
    SetResultValue(GetOwner().TakeMinigameResult(m_game));
    return kDone;
}

void cGame::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    const HintWalkContext& context = HintContext();
    // The record uses the object and item that enclosing commands left in the context, such as the
    // clicked object set by cClick.
    records.push_back(
        context.MakeRecord(HintRecord::kPlayMinigame, context.object, context.neededItem));
    cScenarioCommand::CollectHints(records, filtered);
}
