#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/frame_order.h"
#include "scene/scene_object.h"

namespace {

// The names in the order's records, checking on the way that each object knows its place.
std::vector<std::string> Listed(const cFrameOrder& order) {
    std::vector<std::string> names;
    for (size_t i = 0; i < order.GetSize(); ++i) {
        const cSceneObject* object = order.GetObject(i);
        EXPECT_EQ(object->GetChildren().GetWalkIndex(), i) << object->GetName();
        names.push_back(object->GetName());
    }
    return names;
}

// root
//   a
//     a1
//     a2
//   b
//     b1
class FrameOrder : public ::testing::Test {
protected:
    FrameOrder()
        : a(new cSceneObject("a", &root)),
          a1(new cSceneObject("a1", a)),
          a2(new cSceneObject("a2", a)),
          b(new cSceneObject("b", &root)),
          b1(new cSceneObject("b1", b)) {}

    std::vector<std::string> Refreshed() {
        order.Refresh(root);
        return Listed(order);
    }

    cSceneObject root{"root", nullptr};
    cSceneObject* a;
    cSceneObject* a1;
    cSceneObject* a2;
    cSceneObject* b;
    cSceneObject* b1;
    cFrameOrder order;
};

using Names = std::vector<std::string>;

TEST_F(FrameOrder, ListsParentsBeforeChildrenInListOrder) {
    EXPECT_EQ(Refreshed(), (Names{"root", "a", "a1", "a2", "b", "b1"}));
    EXPECT_EQ(Refreshed(), (Names{"root", "a", "a1", "a2", "b", "b1"}));
}

TEST_F(FrameOrder, FollowsEveryChangeOfTheTree) {
    order.Refresh(root);
    struct Case {
        const char* what;
        std::function<void()> change;
        Names expected;
    };
    const Case cases[] = {
        {"reorder", [&] { b->ReorderInParent(true); }, {"root", "b", "b1", "a", "a1", "a2"}},
        {"add", [&] { new cSceneObject("b2", b); }, {"root", "b", "b1", "b2", "a", "a1", "a2"}},
        {"move", [&] { a1->SetParent(b1, false); },
         {"root", "b", "b1", "a1", "b2", "a", "a2"}},
        {"delete", [&] { delete b; }, {"root", "a", "a2"}},
        {"detach", [&] { a2->SetParent(nullptr, false); }, {"root", "a"}},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Refreshed(), c.expected) << c.what;
    }
    delete a2;
}

TEST_F(FrameOrder, ListsAnotherRootEvenWithoutChange) {
    order.Refresh(root);
    order.Refresh(*b);
    EXPECT_EQ(Listed(order), (Names{"b", "b1"}));
}

}  // namespace
