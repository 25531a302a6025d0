/*
 * Checks that a delegate calls what it was bound to, names its target, and compares by target and
 * not by its own address. Targets are free functions, which work on a shared sum, and methods of
 * Counter, reached directly or through Listener. The totals left after the calls show which target
 * ran.
 */
#include "core/delegate.h"

#include <gtest/gtest.h>

namespace {

// Shared by the free functions, so a test that reads it must set it to zero first.
int g_functionSum = 0;
void AddToSum(int value) {
    g_functionSum += value;
}
void SubtractFromSum(int value) {
    g_functionSum -= value;
}

struct Counter {
    virtual ~Counter() = default;
    void Add(int value) { total += value; }
    void Subtract(int value) { total -= value; }
    virtual void Scaled(int value) { total += 10 * value; }
    int total = 0;
};

struct Padding {
    virtual ~Padding() = default;
    long unused = 0;
};

// Counter does not sit at the start of this object, so calls through Counter's members must
// adjust the object pointer.
struct Listener : Padding, Counter {
    void Scaled(int value) override { total += 100 * value; }
};

TEST(Delegate, InvokeCallsTheBoundMethodOrFunction) {
    Listener listener;
    // &Listener::Add has the type of a Counter method, because Add is declared there. MakeDelegate
    // must therefore accept an object and a method of different classes.
    MakeDelegate(&listener, &Listener::Add)->Invoke(2);
    MakeDelegate(&listener, &Counter::Subtract)->Invoke(1);
    MakeDelegate(&listener, &Counter::Scaled)->Invoke(1);
    // 2 - 1 + 100: the virtual call has to reach Listener's version. Counter's own would add 10
    // and leave 11.
    EXPECT_EQ(listener.total, 101);

    g_functionSum = 0;
    MakeDelegate(&AddToSum)->Invoke(5);
    EXPECT_EQ(g_functionSum, 5);
}

TEST(Delegate, GetObjectAndGetMethodNameTheTarget) {
    Counter counter;
    auto member = MakeDelegate(&counter, &Counter::Add);
    auto function = MakeDelegate(&AddToSum);
    EXPECT_EQ(member->GetObject(), &counter);
    EXPECT_TRUE(member->GetMethod());
    // A free function has no object, so its own address takes that place and the method tests
    // false.
    EXPECT_EQ(function->GetObject(), reinterpret_cast<const void*>(&AddToSum));
    EXPECT_FALSE(function->GetMethod());
}

TEST(Delegate, Equality) {
    Counter counter;
    Counter other;
    Listener listener;
    using Pointer = SharedPtr<cDelegate<int>>;
    const Pointer add = MakeDelegate(&counter, &Counter::Add);
    struct Case {
        const char* name;
        Pointer a;
        Pointer b;
        bool equal;
    };
    const Case cases[] = {
        {"both empty", Pointer(), Pointer(), true},
        {"empty and bound", Pointer(), add, false},
        {"same delegate object", add, add, true},
        {"separate delegates, same object and method", add, MakeDelegate(&counter, &Counter::Add),
         true},
        {"other method", add, MakeDelegate(&counter, &Counter::Subtract), false},
        {"other object", add, MakeDelegate(&other, &Counter::Add), false},
        {"virtual method twice", MakeDelegate(&counter, &Counter::Scaled),
         MakeDelegate(&counter, &Counter::Scaled), true},
        {"inherited method named through either class", MakeDelegate(&listener, &Listener::Add),
         MakeDelegate(&listener, &Counter::Add), true},
        {"same function", MakeDelegate(&AddToSum), MakeDelegate(&AddToSum), true},
        {"other function", MakeDelegate(&AddToSum), MakeDelegate(&SubtractFromSum), false},
        {"function and member", MakeDelegate(&AddToSum), add, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        // Both orders are tried, since the two sides may be different kinds of delegate.
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
    }
}

TEST(Delegate, NullTargetsAreNotCalled) {
    // A missing object, method or function makes Invoke do nothing.
    cMemberDelegate<Counter, int>(nullptr, &Counter::Add).Invoke(1);
    Counter counter;
    cMemberDelegate<Counter, int>(&counter, nullptr).Invoke(1);
    cFunctionDelegate<int>(nullptr).Invoke(1);
    EXPECT_EQ(counter.total, 0);
}

}  // namespace
