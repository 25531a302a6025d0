// Shows one of its characters at a time (a bird on a branch, a passer-by): whenever nothing in
// it animates any more, it hides them all, picks one by weight and plays its "idle". Sets are
// made by their location on the first character that names them.
#pragma once

#include <vector>

#include "scene/scene_object.h"

class cCharacter;

class cCharacterSet : public cSceneObject {
public:
    cCharacterSet(const std::string& name, cSceneObject* parent);

    const char* GetTypeName() const override { return "character_set"; }
    void Update(float dt) override;

    // Hides the character and moves it below the set, keeping its local matrix.
    void AddCharacter(cCharacter* character);
    const std::vector<cCharacter*>& GetMembers() const { return m_members; }

private:
    cCharacter* PickMember() const;

    std::vector<cCharacter*> m_members;
};

// What a character's "set" property asks of the object it was built below: the set of that
// name, made as the owner's child on the first request, with the character added to it. The
// location window is such an owner.
class cCharacterSetOwner {
public:
    virtual ~cCharacterSetOwner() = default;
    virtual cCharacterSet* GetCharacterSet(const std::string& name, cCharacter* character) = 0;
};
