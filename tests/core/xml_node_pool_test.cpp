/*
 * Exercises a block allocator whose blocks may be released on a thread other than the one that
 * allocated them. The tests fill several chunks at a time, then check that live blocks don't
 * overlap, that blocks survive the thread that made them, and that chunks emptied inside nested
 * release batches serve later allocations.
 */
#include "core/xml/xml_node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr size_t kBlock = 112;

TEST(XmlNodePoolTest, BlocksAreDistinctAlignedAndKeepTheirBytes) {
    std::vector<void*> blocks;
    for (int i = 0; i < 5000; ++i) {  // several chunks' worth
        void* block = xml_node_pool::Allocate(kBlock);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % xml_node_pool::kAlignment, 0u);
        std::memset(block, i & 0xFF, kBlock);
        blocks.push_back(block);
    }
    // A set drops duplicates, so equal sizes mean no address was handed out twice while all blocks
    // were live.
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    // The first and last byte of each block still hold its own index, as a neighbour's overlapping
    // write would have changed them; block 300 holds 44.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        ASSERT_EQ(bytes[0], i & 0xFF);
        ASSERT_EQ(bytes[kBlock - 1], i & 0xFF);
    }
    for (void* block : blocks) xml_node_pool::Release(block);
    xml_node_pool::Release(nullptr);
}

TEST(XmlNodePoolTest, BlocksMadeOnOneThreadAreFreedOnOthers) {
    // A loader thread builds documents that the main thread frees, and threads end while
    // their blocks live on.
    std::vector<void*> blocks(20000);
    std::thread maker([&] {
        for (void*& block : blocks) block = xml_node_pool::Allocate(kBlock);
    });
    maker.join();
    std::vector<std::thread> freers;
    for (int t = 0; t < 4; ++t) {
        freers.emplace_back([&, t] {
            // Each thread strides by four from its own start, thread 1 taking 1, 5, 9 and so on,
            // so every block is released exactly once.
            for (size_t i = size_t(t); i < blocks.size(); i += 4) xml_node_pool::Release(blocks[i]);
        });
    }
    for (auto& thread : freers) thread.join();
    void* again = xml_node_pool::Allocate(kBlock);
    EXPECT_NE(again, nullptr);
    xml_node_pool::Release(again);
}

TEST(XmlNodePoolTest, ABatchHandsItsChunksBackWhenTheLastBatchEnds) {
    std::vector<void*> blocks(3000);  // several chunks' worth
    std::thread maker([&] {
        for (void*& block : blocks) block = xml_node_pool::Allocate(kBlock);
    });
    maker.join();
    const auto chunkOf = [](void* block) {
        // Clearing the low 16 bits gives the start of the 64 KiB span that holds the block.
        return reinterpret_cast<uintptr_t>(block) & ~uintptr_t(64 * 1024 - 1);
    };
    std::set<uintptr_t> chunks;
    for (void* block : blocks) chunks.insert(chunkOf(block));
    {
        const xml_node_pool::ReleaseBatch outer;
        {
            const xml_node_pool::ReleaseBatch inner;
            // The inner batch ends while the odd blocks are still live and the outer batch is
            // still open.
            for (size_t i = 0; i < blocks.size(); i += 2) xml_node_pool::Release(blocks[i]);
        }
        for (size_t i = 1; i < blocks.size(); i += 2) xml_node_pool::Release(blocks[i]);
    }
    // Every emptied chunk is kept for reuse: as many blocks again fill the same chunks.
    std::vector<void*> again(blocks.size());
    std::thread user([&] {
        for (void*& block : again) block = xml_node_pool::Allocate(kBlock);
    });
    user.join();
    for (void* block : again) {
        EXPECT_EQ(chunks.count(chunkOf(block)), 1u);
        xml_node_pool::Release(block);
    }
}

}  // namespace
