/*
 * Checks that single instances are made once, destroyed newest first and taken off the shared list
 * when they go. The service classes append a line to a common event list as they are made or
 * destroyed, and the tests compare that list with the expected order. Instances and events are
 * static, so the fixture clears both between tests.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> g_events;

class First : public Singletone<First> {
public:
    First() { g_events.push_back("make First"); }
    ~First() override { g_events.push_back("delete First"); }
    int value = 7;
};

class Second : public Singletone<Second> {
public:
    Second() { g_events.push_back("make Second"); }
    ~Second() override { g_events.push_back("delete Second"); }
};

// Its destructor still reads First, which must be alive then.
class Third : public Singletone<Third> {
public:
    Third() { g_events.push_back("make Third"); }
    ~Third() override {
        const First* first = First::InstancePointer();
        // The value 7 in the event proves First was still alive, while -1 stands for an instance
        // that is already gone.
        g_events.push_back("delete Third sees " + std::to_string(first ? first->value : -1));
    }
};

// Reaches First from its constructor and from its destructor.
class User : public Singletone<User> {
public:
    // First is finished while User is still being built, so First counts as the older of the two
    // and is destroyed after it.
    User() { m_first = First::Instance(); }
    ~User() override {
        // The pointers are compared before m_first is read, so a First that is already gone is
        // reported as -1 and not read through a dangling pointer.
        g_events.push_back("delete User sees " + std::to_string(First::InstancePointer() == m_first
                                                                    ? m_first->value
                                                                    : -1));
    }

private:
    First* m_first;
};

class SingletonTest : public testing::Test {
protected:
    void SetUp() override {
        // Destruction comes before the clearing, because the destructors of leftover instances add
        // events of their own.
        SingletoneBase::DestroyAll();
        g_events.clear();
    }
    void TearDown() override { SingletoneBase::DestroyAll(); }
};

TEST_F(SingletonTest, DestroyAllWithoutSingletonsDoesNothing) {
    SingletoneBase::DestroyAll();
    EXPECT_EQ(SingletoneBase::Count(), 0);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(SingletonTest, InstanceCreatesOnceAndCreateInstanceReturnsTheSame) {
    EXPECT_EQ(First::InstancePointer(), nullptr);
    First* first = First::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(First::Instance(), first);
    EXPECT_EQ(First::CreateInstance(), first);
    EXPECT_EQ(First::InstancePointer(), first);
    EXPECT_EQ(SingletoneBase::Count(), 1);
    EXPECT_EQ(g_events, std::vector<std::string>{"make First"});
}

TEST_F(SingletonTest, DestroyAllDeletesNewestFirstAndClearsThePointers) {
    First::CreateInstance();
    Second::Instance();
    Third::Instance();
    SingletoneBase::DestroyAll();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"make First", "make Second", "make Third",
                                        "delete Third sees 7", "delete Second", "delete First"}));
    EXPECT_EQ(SingletoneBase::Count(), 0);
    EXPECT_EQ(First::InstancePointer(), nullptr);
    EXPECT_EQ(Third::InstancePointer(), nullptr);
}

TEST_F(SingletonTest, ServiceReachedByAConstructorOutlivesItsUser) {
    User::Instance();
    SingletoneBase::DestroyAll();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"make First", "delete User sees 7", "delete First"}));
}

TEST_F(SingletonTest, SingletonDeletedEarlyLeavesTheList) {
    First::Instance();
    // The destructor has to unlink the object, or DestroyAll would delete it a second time.
    delete Second::Instance();
    EXPECT_EQ(SingletoneBase::Count(), 1);
    EXPECT_EQ(Second::InstancePointer(), nullptr);
    SingletoneBase::DestroyAll();
    EXPECT_EQ(g_events.back(), "delete First");
}

TEST_F(SingletonTest, ThreadsRacingForTheFirstUseGetOneInstance) {
    std::vector<std::thread> threads;
    std::vector<First*> seen(8, nullptr);
    // Every thread writes its own slot, so the results need no lock, and they are read only after
    // the joins.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = First::Instance(); });
    for (auto& thread : threads) thread.join();
    for (First* first : seen) EXPECT_EQ(first, seen[0]);
    EXPECT_EQ(SingletoneBase::Count(), 1);
}

}  // namespace
