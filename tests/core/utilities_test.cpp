/*
 * Checks the container and number helpers of core/utilities.h and the lock of
 * core/critical_section.h. The container tests are tables of PointerCase rows: PointerValues turns
 * a row's indices into addresses within one array, so the list a helper leaves and the expected
 * list are compared by pointer identity. The deletion test has its objects write to a log from
 * their destructors, since the log is what remains to show the order once they are gone. The lock
 * test asks a second thread whether the lock is free.
 */
#include "core/utilities.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/critical_section.h"

namespace {

TEST(Utilities, ClampTakesTheSmallerBoundAsTheLowerOne) {
    struct Case {
        float value, a, b, expected;
    };
    // The bounds may come in either order: {5, 10, 0, 5} takes 0 as the lower and 10 as the upper,
    // and {3, 2, 2, 2} narrows the range to one point.
    const Case cases[] = {
        {5, 10, 0, 5},  {-1, 10, 0, 0}, {11, 0, 10, 10}, {11, 10, 0, 10},
        {-1, 0, 10, 0}, {0, 0, 10, 0},  {10, 0, 10, 10}, {3, 2, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clamp(c.value, c.a, c.b), c.expected) << c.value << " " << c.a << " " << c.b;
    }
}

// Values are addresses of one small array, named by their index in it.
struct PointerCase {
    const char* what;
    std::vector<int> before;
    int value;
    bool changed;
    std::vector<int> after;
};

class PointerValues {
protected:
    // The index must be 0 to 3. The addresses belong to the fixture object, so containers made
    // within one test agree on them and own nothing.
    int* At(int index) { return &m_slots[index]; }
    // Relies on push_back alone, so it builds both the vector and the list that the two suites
    // use.
    template <class Container>
    Container Make(const std::vector<int>& indices) {
        Container values;
        for (int index : indices) values.push_back(At(index));
        return values;
    }

private:
    int m_slots[4] = {};
};

class EraseValueTest : public testing::TestWithParam<PointerCase>, protected PointerValues {};

TEST_P(EraseValueTest, RemovesOnlyTheFirstOccurrenceAndKeepsTheOrder) {
    const PointerCase& c = GetParam();
    auto values = Make<std::vector<int*>>(c.before);
    EXPECT_EQ(EraseValue(values, At(c.value)), c.changed);
    EXPECT_EQ(values, Make<std::vector<int*>>(c.after));
}

INSTANTIATE_TEST_SUITE_P(Cases, EraseValueTest,
                         testing::Values(PointerCase{"twice", {0, 1, 2, 1}, 1, true, {0, 2, 1}},
                                         PointerCase{"first", {0, 1, 2}, 0, true, {1, 2}},
                                         PointerCase{"last", {0, 1, 2}, 2, true, {0, 1}},
                                         PointerCase{"missing", {0, 1, 2}, 3, false, {0, 1, 2}},
                                         PointerCase{"empty", {}, 0, false, {}}),
                         [](const testing::TestParamInfo<PointerCase>& info) {
                             // This becomes part of the test's name, so it must differ from the
                             // other rows of the suite and hold no blanks.
                             return info.param.what;
                         });

class PushBackUniqueTest : public testing::TestWithParam<PointerCase>, protected PointerValues {};

TEST_P(PushBackUniqueTest, AppendsOnlyAValueNotYetThere) {
    const PointerCase& c = GetParam();
    auto values = Make<std::list<int*>>(c.before);
    EXPECT_EQ(PushBackUnique(values, At(c.value)), c.changed);
    EXPECT_EQ(values, Make<std::list<int*>>(c.after));
}

INSTANTIATE_TEST_SUITE_P(Cases, PushBackUniqueTest,
                         testing::Values(PointerCase{"new", {0, 1}, 2, true, {0, 1, 2}},
                                         PointerCase{"present_first", {0, 1}, 0, false, {0, 1}},
                                         PointerCase{"present_last", {0, 1}, 1, false, {0, 1}},
                                         PointerCase{"empty", {}, 3, true, {3}}),
                         [](const testing::TestParamInfo<PointerCase>& info) {
                             return info.param.what;
                         });

struct Noted {
    Noted(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    virtual ~Noted() { log->push_back(name); }
    std::vector<std::string>* log;
    std::string name;
};

struct DerivedNoted : Noted {
    using Noted::Noted;
    // A derived destructor's body runs before its base's, so deleting "a" through a Noted pointer
    // logs "a derived" and then "a".
    ~DerivedNoted() override { log->push_back(name + " derived"); }
};

TEST(Utilities, DeleteMapValuesDeletesThroughTheVirtualDestructorInKeyOrder) {
    std::vector<std::string> deleted;
    std::map<std::string, Noted*> map{
        {"b", new Noted(&deleted, "b")}, {"a", new DerivedNoted(&deleted, "a")}, {"none", nullptr}};
    // The map iterates as "a", "b", "none", whatever the order of insertion; the null value adds
    // nothing to the log.
    DeleteMapValues(map);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(deleted, (std::vector<std::string>{"a derived", "a", "b"}));

    std::map<std::string, Noted*> empty;
    DeleteMapValues(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(Utilities, CriticalSectionIsReentrantAndLeftOnUnwind) {
    CriticalSection section;
    try {
        // Both locks are taken by the same thread, so a lock that is not reentrant would fail at
        // the inner one. The throw then leaves their release to the destructors.
        CriticalSectionLock outer(&section);
        CriticalSectionLock inner(&section);
        throw 1;
    } catch (int) {
    }
    bool lockedElsewhere = false;
    // The attempt must come from another thread: this one could enter a reentrant section even if
    // it still held it. The thread that locks also unlocks, and join makes the result readable
    // here.
    std::thread([&] {
        lockedElsewhere = section.try_lock();
        if (lockedElsewhere) section.unlock();
    }).join();
    EXPECT_TRUE(lockedElsewhere);
}

}  // namespace
