/*
 * Checks a factory that maps names to creator functions and gives each accepted name the next
 * index from zero. The creators are stamped with a number and return it in a Made object, so a
 * test can tell which one ran and with which arguments. The fixture registers "object" twice and
 * "button" once before each test.
 */
#include "core/factory.h"

#include <gtest/gtest.h>

namespace {

struct Made {
    int creator;
    void* first;
    void* second;
};

int g_calls = 0;

// Each N makes a separate function with its own address, and the caller owns the object returned.
template <int N>
void* MakeWith(void* first, void* second) {
    ++g_calls;
    return new Made{N, first, second};
}

class FactoryTest : public testing::Test {
protected:
    void SetUp() override {
        g_calls = 0;
        factory.Register("object", &MakeWith<1>);
        factory.Register("object", &MakeWith<2>);
        factory.Register("button", &MakeWith<3>);
    }

    // The creator number of what the factory returned, or 0 for null.
    static int CreatorOf(void* result) {
        if (!result) return 0;
        auto* made = static_cast<Made*>(result);
        const int creator = made->creator;
        delete made;
        return creator;
    }

    cFactory factory;
};

TEST_F(FactoryTest, SecondRegistrationOfANameIsIgnored) {
    EXPECT_EQ(factory.IndexOf("object"), 0);
    EXPECT_EQ(factory.IndexOf("button"), 1);
    EXPECT_EQ(factory.Count(), 2);
    EXPECT_EQ(CreatorOf(factory.Create("object", nullptr, nullptr)), 1);
}

TEST_F(FactoryTest, CreatePassesBothArguments) {
    int a = 0;
    int b = 0;
    auto* made = static_cast<Made*>(factory.Create("button", &a, &b));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->first, &a);
    EXPECT_EQ(made->second, &b);
    delete made;
}

TEST_F(FactoryTest, LookupsByNameAndIndex) {
    struct Case {
        const char* name;
        int index;
        int creator;
    };
    // Names match by exact case: "Object" is not "object". An unknown name gives index -1 and a
    // null result.
    for (const Case& c : {Case{"object", 0, 1}, Case{"button", 1, 3}, Case{"Object", -1, 0},
                          Case{"", -1, 0}, Case{"missing", -1, 0}}) {
        EXPECT_EQ(factory.IndexOf(c.name), c.index) << c.name;
        EXPECT_EQ(CreatorOf(factory.Create(c.name, nullptr, nullptr)), c.creator) << c.name;
    }
    // Two names are registered, so 2 is the first index past the end.
    for (const auto& [index, creator] : {std::pair{0, 1}, {1, 3}, {-1, 0}, {2, 0}, {99, 0}})
        EXPECT_EQ(CreatorOf(factory.CreateAt(index, nullptr, nullptr)), creator) << index;
}

TEST_F(FactoryTest, FailedLookupsCallNoCreator) {
    factory.Create("missing", nullptr, nullptr);
    factory.CreateAt(-1, nullptr, nullptr);
    factory.CreateAt(factory.Count(), nullptr, nullptr);
    EXPECT_EQ(g_calls, 0);
}

TEST_F(FactoryTest, NullCreatorTakesNoIndex) {
    factory.Register("empty", nullptr);
    factory.Register("label", &MakeWith<4>);
    // The null creator is dropped whole, so "label" gets index 2, not 3.
    EXPECT_EQ(factory.IndexOf("empty"), -1);
    EXPECT_EQ(factory.IndexOf("label"), 2);
}

}  // namespace
