/*
 * Turns the name of the clicked object into the command's result, and for the hint search treats
 * each child as an object that could be clicked. The result is emptied at the start and read anew
 * at a status query; while it is empty the command stays not applicable. The hint walk hands the
 * object, item and position down through the shared hint context, so what a branch changes there
 * is put back before the walk goes on.
 */
#include "game/scenario/commands/click.h"

#include "core/log.h"
#include "core/xml/xml_node.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

bool cClick::LoadXml(const cXmlNode& element) {
    m_requiredItem = GetAttribute(element, "name", "");
    return cScenarioCommand::LoadXml(element);
}

void cClick::Start() {
    SetResultValue("");
}

int cClick::GetStatus() {
    cScenarioHost& owner = GetOwner();
    // An empty m_requiredItem matches only an empty cursor name, so a plain click does not answer
    // while an item is held, unless the lens is active.
    if (!owner.IsLensActive() && owner.GetCursorItemName() != m_requiredItem) {
        return kNotApplicable;
    }
    SetResultValue(owner.GetClickedName());
    return GetResultValue().empty() ? kNotApplicable : kDone;
}

void cClick::OnChildTaken() {
    GetOwner().SetClickConsumed();
}

void cClick::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    HintWalkContext& context = HintContext();
    const std::string savedObject = context.object;
    const std::string savedItem = context.neededItem;
    const Vec3 savedPosition = context.position;
    const bool needsItem = !m_requiredItem.empty();
    // Nothing to suggest with an item the player does not have yet; and the lens (filtered)
    // belongs to plain clicks only.
    if (!(needsItem && !GetOwner().HasItem(m_requiredItem, 0)) && !(needsItem && filtered)) {
        context.neededItem = m_requiredItem;
        CollectBranchHints(records, filtered);
    }
    context.object = savedObject;
    context.neededItem = savedItem;
    context.position = savedPosition;
}

void cClick::CollectBranchHints(std::vector<HintRecord>& records, bool filtered) {
    HintWalkContext& context = HintContext();
    for (const std::unique_ptr<cScenarioCommand>& child : GetChildren()) {
        const std::string& name = child->GetResultAttribute();
        // The filter goes first: the lens walks every frame, and a branch it does not look at
        // must not fill the log.
        if (filtered && name != context.filter) continue;
        cSceneObject* object = GetOwner().FindObject(name);
        if (!object) {
            LOG_ERROR("Object: %s not found!\n", name.c_str());
            continue;
        }
        // A disabled or hidden object cannot be suggested, and its whole branch is skipped with
        // it.
        if (!object->IsEnabled() || !object->IsVisible()) continue;
        context.object = name;
        context.position = object->GetTransform().GetWorld().Translation();
        if (!context.neededItem.empty()) {
            records.push_back(context.MakeRecord(HintRecord::kUseItem, name, context.neededItem));
        }
        // The child's walk may change both. The item must be back before the next child is looked
        // at; context.object is set anew for each child and restored by CollectHints.
        const std::string item = context.neededItem;
        const Vec3 position = context.position;
        child->CollectHints(records, filtered);
        context.neededItem = item;
        context.position = position;
    }
}
