/*
 * Checks when a shared pointer deletes its object, using a probe whose destructor increments a
 * counter owned by the test. Copies, assignments and resets change the number of owners, and the
 * counter shows whether the object went exactly once, at the last one.
 */
#include "core/shared_ptr.h"

#include <gtest/gtest.h>

namespace {

struct Probe {
    // The counter lives outside the probe so that it can still be read after the deletion.
    explicit Probe(int* deletions) : deletions(deletions) {}
    virtual ~Probe() { ++*deletions; }
    int* deletions;
};

struct DerivedProbe : Probe {
    using Probe::Probe;
};

TEST(SharedPtr, NullPointerIsEmptyAndCopiesStayEmpty) {
    SharedPtr<Probe> empty(nullptr);
    SharedPtr<Probe> copy(empty);
    SharedPtr<Probe> assigned;
    assigned = empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(copy);
    EXPECT_EQ(assigned.get(), nullptr);
}

TEST(SharedPtr, LastOfThreeCopiesDeletesOnce) {
    int deletions = 0;
    // Two of the pointers are on the heap so that the test can end them in a chosen order,
    // originals before the last copy.
    auto* first = new SharedPtr<Probe>(new Probe(&deletions));
    auto* second = new SharedPtr<Probe>(*first);
    SharedPtr<Probe> third;
    third = *second;
    delete first;
    delete second;
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(third->deletions, &deletions);
    third.Reset();
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(third);
}

TEST(SharedPtr, ResetAndAssignmentReleaseTheOldObject) {
    int oldDeletions = 0;
    int newDeletions = 0;
    SharedPtr<Probe> pointer(new Probe(&oldDeletions));
    pointer.Reset(new Probe(&newDeletions));
    EXPECT_EQ(oldDeletions, 1);
    pointer = SharedPtr<Probe>();
    EXPECT_EQ(newDeletions, 1);
}

TEST(SharedPtr, SelfAssignmentAndResetToTheSameObjectKeepIt) {
    int deletions = 0;
    auto* probe = new Probe(&deletions);
    SharedPtr<Probe> pointer(probe);
    SharedPtr<Probe>& alias = pointer;
    pointer = alias;
    // Resetting to the object already held must not delete it, or the pointer would be left
    // dangling.
    pointer.Reset(probe);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(pointer.get(), probe);
}

TEST(SharedPtr, DerivedPointerSharesTheCount) {
    int deletions = 0;
    SharedPtr<DerivedProbe> derived(new DerivedProbe(&deletions));
    {
        // The converted copy joins the same count, so its end leaves one owner and deletes
        // nothing.
        SharedPtr<Probe> base(derived);
        EXPECT_EQ(base.get(), derived.get());
    }
    EXPECT_EQ(deletions, 0);
    derived.Reset();
    EXPECT_EQ(deletions, 1);
}

}  // namespace
