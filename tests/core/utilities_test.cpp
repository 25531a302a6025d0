#include "core/utilities.h"

#include <gtest/gtest.h>

#include "core/critical_section.h"

namespace {

TEST(Utilities, Clamp) {
    struct Case {
        float value, a, b, expected;
    };
    for (const Case& c : {Case{5, 10, 0, 5}, Case{-1, 10, 0, 0}, Case{11, 0, 10, 10},
                          Case{0, 0, 10, 0}, Case{3, 2, 2, 2}})
        EXPECT_EQ(Clamp(c.value, c.a, c.b), c.expected) << c.value << " " << c.a << " " << c.b;
}

TEST(Utilities, EraseValueRemovesOnlyTheFirstOccurrence) {
    int a = 0, b = 0, c = 0;
    std::vector<int*> values{&a, &b, &c, &b};
    EXPECT_TRUE(EraseValue(values, &b));
    EXPECT_EQ(values, (std::vector<int*>{&a, &c, &b}));
    int missing = 0;
    EXPECT_FALSE(EraseValue(values, &missing));
    EXPECT_EQ(values, (std::vector<int*>{&a, &c, &b}));
}

TEST(Utilities, PushBackUniqueRefusesAValueAlreadyThere) {
    int a = 0, b = 0;
    std::list<int*> values{&a};
    EXPECT_TRUE(PushBackUnique(values, &b));
    EXPECT_FALSE(PushBackUnique(values, &a));
    EXPECT_EQ(values, (std::list<int*>{&a, &b}));
}

struct Noted {
    Noted(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    virtual ~Noted() { log->push_back(name); }
    std::vector<std::string>* log;
    std::string name;
};

TEST(Utilities, DeleteMapValuesInKeyOrder) {
    std::vector<std::string> deleted;
    std::map<std::string, Noted*> map{
        {"b", new Noted(&deleted, "b")}, {"a", new Noted(&deleted, "a")}, {"none", nullptr}};
    DeleteMapValues(map);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(deleted, (std::vector<std::string>{"a", "b"}));
}

TEST(Utilities, CriticalSectionIsReentrantAndLeftOnUnwind) {
    CriticalSection section;
    try {
        CriticalSectionLock outer(&section);
        CriticalSectionLock inner(&section);
        throw 1;
    } catch (int) {
    }
    bool lockedElsewhere = false;
    std::thread([&] {
        lockedElsewhere = section.try_lock();
        if (lockedElsewhere) section.unlock();
    }).join();
    EXPECT_TRUE(lockedElsewhere);
}

}  // namespace
