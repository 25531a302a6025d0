#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "scene/draw_list.h"
#include "scene/draw_order.h"
#include "scene/scene_object.h"

namespace {

std::vector<uint32_t> Expected(const std::vector<uint64_t>& keys) {
    std::vector<uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    return order;
}

std::vector<uint32_t> Sorted(cDrawOrder& order, const std::vector<uint64_t>& keys) {
    order.Clear();
    for (const uint64_t key : keys) order.Add(key);
    return order.Sort();
}

TEST(DrawOrder, SortsByKeyAndKeepsTheAddedOrderOfEqualKeys) {
    cDrawOrder order;
    const std::vector<std::vector<uint64_t>> frames = {
        {},
        {5},
        {3, 1, 2, 1, 3},
        {0x0100000000000000u, 0xff, 0x0100000000000000u, 0},
        {7, 7, 7, 7},
    };
    for (const std::vector<uint64_t>& keys : frames) EXPECT_EQ(Sorted(order, keys), Expected(keys));
}

// The draw list keeps its entries where they were added and draws through the order: entries
// added after a sort are drawn after the sorted ones until the next sort, which puts each
// after the entries of its key already there.
TEST(DrawOrder, EntriesAddedAfterASortAreSortedInByTheNext) {
    std::vector<std::unique_ptr<cSceneObject>> objects;
    cDrawList list;
    const auto add = [&](const char* name, int layer) {
        objects.push_back(std::make_unique<cSceneObject>(name, nullptr));
        list.Add(objects.back().get(), nullptr, nullptr, layer, 0.0f);
    };
    const auto drawn = [&] {
        std::string names;
        for (const DrawEntry& entry : list.GetEntriesInDrawOrder()) {
            names += entry.object->GetName();
        }
        return names;
    };
    add("a", 3);
    add("b", 1);
    add("c", 2);
    add("d", 1);
    list.Sort();
    EXPECT_EQ(drawn(), "bdca");
    add("e", 2);
    add("f", 0);
    EXPECT_EQ(drawn(), "bdcaef");
    list.Sort();
    EXPECT_EQ(drawn(), "fbdcea");
    EXPECT_EQ(list.GetEntries().size(), 6u);
    EXPECT_EQ(list.GetEntries()[0].object->GetName(), "a");
}

// Frames that repeat the last one, match it up to a point, or are shorter or longer: each
// list holds its own entries, and draws them in the order of their own keys.
TEST(DrawOrder, EachFrameOfAListHoldsAndDrawsItsOwnEntries) {
    std::vector<std::unique_ptr<cSceneObject>> objects;
    for (const char* name : {"a", "b", "c", "d"}) {
        objects.push_back(std::make_unique<cSceneObject>(name, nullptr));
    }
    // Each frame as (object, layer) pairs in the order of the walk.
    using Frame = std::vector<std::pair<int, int>>;
    const Frame frames[] = {
        {{0, 2}, {1, 1}, {2, 3}},
        {{0, 2}, {1, 1}, {2, 3}},
        {{0, 2}, {1, 1}, {3, 0}},
        {{0, 2}, {1, 1}},
        {{0, 2}, {1, 1}, {3, 0}, {2, 1}},
        {},
        {{2, 5}},
    };
    cDrawList list;
    for (size_t f = 0; f < std::size(frames); ++f) {
        list.Clear();
        std::string added, expected;
        Frame byLayer = frames[f];
        for (const auto& [object, layer] : frames[f]) {
            list.Add(objects[object].get(), nullptr, nullptr, layer, 0.0f);
            added += objects[object]->GetName();
        }
        std::stable_sort(byLayer.begin(), byLayer.end(),
                         [](const auto& x, const auto& y) { return x.second < y.second; });
        for (const auto& entry : byLayer) expected += objects[entry.first]->GetName();
        list.Sort();
        std::string held, drawn;
        for (const DrawEntry& entry : list.GetEntries()) held += entry.object->GetName();
        for (const DrawEntry& entry : list.GetEntriesInDrawOrder()) {
            drawn += entry.object->GetName();
        }
        EXPECT_EQ(held, added) << "frame " << f;
        EXPECT_EQ(drawn, expected) << "frame " << f;
    }
}

// Frames after frames, each changed from the one before as a scene changes (an object moves,
// changes layer, comes or goes) or not at all: the order is always what a fresh sort gives.
TEST(DrawOrder, EveryFrameGetsTheOrderOfItsOwnKeys) {
    std::mt19937 random(11);
    std::vector<uint64_t> keys(40);
    for (uint64_t& key : keys) key = random() % 16;
    cDrawOrder order;
    for (int frame = 0; frame < 400; ++frame) {
        switch (random() % 6) {
            case 0:  // still
                break;
            case 1:  // one entry gets another depth or layer
                keys[random() % keys.size()] = (uint64_t{random() % 4} << 32) | (random() % 16);
                break;
            case 2:  // an entry comes
                keys.insert(keys.begin() + random() % (keys.size() + 1), random() % 16);
                break;
            case 3:  // an entry goes
                if (!keys.empty()) keys.erase(keys.begin() + random() % keys.size());
                break;
            case 4:  // two entries trade places in the walk
                if (keys.size() > 1) std::swap(keys[random() % keys.size()], keys[0]);
                break;
            case 5:  // the last entry goes: the keys match the sorted ones to the end
                if (!keys.empty()) keys.pop_back();
                break;
        }
        ASSERT_EQ(Sorted(order, keys), Expected(keys)) << "frame " << frame;
    }
}

}  // namespace
