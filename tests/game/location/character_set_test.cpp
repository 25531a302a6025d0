/*
 * Checks how characters naming the same set are gathered under one object, and how an update of
 * that set picks the member to show. Giving a character its "set" property leads it to ask its
 * owner for the set, which adds it and becomes its parent in the owner's place. The tests then
 * vary the weights, update the set many times and count how often the first member is the visible
 * one.
 */
#include "game/location/character_set.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/random.h"
#include "game/location/character.h"
#include "scene/scene_manager.h"

namespace {

// A location stand-in: it makes the set of a name on the first request, as locations do.
class SetOwner : public cSceneObject, public cCharacterSetOwner {
public:
    SetOwner() : cSceneObject("owner", nullptr) {}
    cCharacterSet* GetCharacterSet(const std::string& name, cCharacter* character) override {
        // The set is searched for among this object's own children, so a second character asking
        // for "birds" joins the existing set instead of starting another.
        auto* set = dynamic_cast<cCharacterSet*>(FindChild(name));
        if (!set) set = new cCharacterSet(name, this);
        set->AddCharacter(character);
        return set;
    }
};

class CharacterSetTest : public testing::Test {
protected:
    // This body runs before m_owner is destroyed, so the scene manager goes first and the
    // characters below the owner after it.
    ~CharacterSetTest() override { delete cSceneManager::InstancePointer(); }

    cCharacter* AddMember(const std::string& name, const std::string& weight) {
        auto* character = new cCharacter(name, &m_owner);
        // The weight is given before the set, so a character already carries it when it joins.
        character->SetProperty("prob", weight);
        character->SetProperty("set", "birds");
        return character;
    }
    cCharacterSet* Set() { return dynamic_cast<cCharacterSet*>(m_owner.FindChild("birds")); }
    // How often, out of `draws` picks, the first member is the one shown.
    int FirstShown(int draws) {
        // Every Update makes one pick, even with no time passing. The set must already have a
        // member, since neither the lookup nor front() is checked here.
        int first = 0;
        for (int i = 0; i < draws; ++i) {
            Set()->Update(0.0f);
            if (Set()->GetMembers().front()->IsVisible()) ++first;
        }
        return first;
    }

    SetOwner m_owner;
};

TEST_F(CharacterSetTest, CharactersJoinTheirSetHidden) {
    cCharacter* a = AddMember("bird_a", "1");
    cCharacter* b = AddMember("bird_b", "3");
    ASSERT_NE(Set(), nullptr);
    EXPECT_EQ(a->GetParent(), Set());
    EXPECT_EQ(b->GetParent(), Set());
    EXPECT_FALSE(a->IsVisible());
    EXPECT_EQ(b->GetWeight(), 3);
    EXPECT_EQ(Set()->GetMembers().size(), 2u);
}

TEST_F(CharacterSetTest, EachMemberIsTriedWithItsOwnDraw) {
    // A fixed seed makes the counts below the same on every run.
    SeedRandom(7);
    AddMember("bird_a", "1");
    AddMember("bird_b", "1");
    // A draw modulo 2 is never above 1: the first member always wins.
    EXPECT_EQ(FirstShown(200), 200);
    Set()->GetMembers().front()->SetProperty("prob", "1");
    Set()->GetMembers().back()->SetProperty("prob", "3");
    // With weights 1 and 3 a draw modulo 4 gives 0 to 3, and the first member wins on 0 and 1.
    // That is half of the picks, about 1000 of 2000, and not the quarter its share of the weights
    // would suggest.
    const int first = FirstShown(2000);
    EXPECT_GT(first, 850);
    EXPECT_LT(first, 1150);
}

TEST_F(CharacterSetTest, WeightsAddingUpToNothingShowTheFirstMember) {
    AddMember("bird_a", "0");
    AddMember("bird_b", "0");
    // A total weight of 0 cannot serve as a divisor for the draw, so this case has a fixed answer:
    // the first member, every time.
    EXPECT_EQ(FirstShown(20), 20);
    EXPECT_FALSE(Set()->GetMembers().back()->IsVisible());
}

TEST_F(CharacterSetTest, ACharacterOutsideALocationKeepsNoSet) {
    // A plain scene object is no cCharacterSetOwner, so there is nobody to ask for a set and the
    // character stays where it was made.
    cSceneObject plain("plain", nullptr);
    auto* character = new cCharacter("stray", &plain);
    character->SetProperty("set", "birds");
    EXPECT_EQ(character->GetParent(), &plain);
}

}  // namespace
