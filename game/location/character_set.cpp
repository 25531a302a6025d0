#include "game/location/character_set.h"

#include "game/location/character.h"
#include "game/location/random_range.h"

cCharacterSet::cCharacterSet(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {}

void cCharacterSet::AddCharacter(cCharacter* character) {
    if (!character) return;
    m_members.push_back(character);
    character->SetVisible(false);
    character->SetParent(this, false);
}

cCharacter* cCharacterSet::PickMember() const {
    int sum = 0;
    for (const cCharacter* member : m_members) sum += member->GetWeight();
    // Weights that add up to nothing (or less) leave no fair draw: the first member stands.
    if (sum <= 0) return m_members.front();
    // Each member gets its own draw, in order: not one draw against the running total.
    for (cCharacter* member : m_members) {
        if (RandomRange(0, sum) <= member->GetWeight()) return member;
    }
    return m_members.front();
}

void cCharacterSet::Update(float dt) {
    if (!m_members.empty() && !GetAnimationController().IsAnyAnimationPlaying()) {
        for (cCharacter* member : m_members) member->SetVisible(false);
        cCharacter* chosen = PickMember();
        chosen->SetSkipDrawOnce(true);
        chosen->SetVisible(true);
        chosen->GetAnimationController().PlayAnimation("idle");
    }
    cSceneObject::Update(dt);
}
