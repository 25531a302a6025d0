/*
 * Runs vertex, index and stencil buffers against a recording device that keeps the calls and locks
 * it receives. The tests pin down how capacity grows, which lock ranges and flags reach the
 * device, and when an allocation is kept or replaced. The rest deal with device resets: dynamic
 * buffers and stencil surfaces join a shared list, release their device objects on the loss notice
 * and get new ones afterwards. Two tests bring in a second thread, because a resource lock has to
 * keep builders out for the length of a reset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <numeric>
#include <thread>

#include "graphics/index_buffer.h"
#include "graphics/stencil_buffer.h"
#include "graphics/vertex_buffer.h"
#include "platform/vertex_format.h"
#include "support/graphics_fixture.h"

namespace {

using testing_support::GraphicsFixture;

// Matches format 0x142 byte for byte: 12 for the position, 4 for the colour, 8 for one texture
// set, 24 in all. The expected byte offsets and sizes below rest on that stride.
struct Vertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};

// Only x differs, counting up from start, so a value read back tells which source vertex it came
// from.
std::vector<Vertex> Vertices(int count, float start) {
    std::vector<Vertex> vertices(count);
    for (int i = 0; i < count; ++i) vertices[i] = Vertex{start + i, 0, 0, 0xffffffff, 0, 0};
    return vertices;
}

class BufferTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use the device without
    // checking it.
    void SetUp() override { ASSERT_TRUE(m_fixture.Create(1024, 768)); }
    GraphicsFixture m_fixture;
};

TEST_F(BufferTest, ResizeGrowsWithAMarginAndNeverShrinks) {
    cVertexBuffer buffer(0x142);
    buffer.Resize(100);
    // The capacities expected in this file fit a tenth more plus two, rounded down: 100 gives 112,
    // 43 gives 49 and 3 gives 5.
    EXPECT_EQ(buffer.GetCapacity(), 112u);
    EXPECT_EQ(buffer.GetUsed(), 100u);
    const auto allocation = buffer.GetDeviceBuffer();
    buffer.Resize(105);
    EXPECT_EQ(buffer.GetCapacity(), 112u);
    EXPECT_EQ(buffer.GetUsed(), 105u);
    buffer.Resize(10);
    EXPECT_EQ(buffer.GetCapacity(), 112u);
    EXPECT_EQ(buffer.GetDeviceBuffer(), allocation);
    EXPECT_EQ(allocation->Size(), 112u * 24);
    // Unlike Resize, SetCapacity takes the number exactly and may shrink; the used count is cut
    // from 10 to 5 along with it.
    buffer.SetCapacity(5);
    EXPECT_EQ(buffer.GetUsed(), 5u);
    EXPECT_EQ(buffer.GetCapacity(), 5u);

    cIndexBuffer indices;
    indices.Resize(100);
    EXPECT_EQ(indices.GetCapacity(), 112u);
    indices.Resize(105);
    EXPECT_EQ(indices.GetCapacity(), 112u);
}

// first and count are in vertices, offset and size in bytes. A count of 0 asks for everything from
// first to the used end.
struct LockCase {
    const char* name;
    bool dynamic;
    unsigned used, first, count;
    bool keep;
    bool granted;
    size_t offset, size;
    uint32_t flags;
};

TEST_F(BufferTest, LockRules) {
    // The cut case starts at vertex 4 of 10 and asks for 20: the offset is 4 * 24 = 96 and the six
    // vertices left make 144 bytes. Discard is expected only for a dynamic buffer whose contents
    // need not be kept.
    const LockCase cases[] = {
        {"dynamic, all, discard", true, 10, 0, 0, false, true, 0, 240, platform::kLockDiscard},
        {"dynamic, keep", true, 10, 0, 0, true, true, 0, 240, platform::kLockNone},
        {"managed, all", false, 10, 0, 0, false, true, 0, 240, platform::kLockNone},
        {"cut to the used end", false, 10, 4, 20, false, true, 96, 144, platform::kLockNone},
        {"first at the end", false, 5, 5, 0, false, false, 0, 0, 0},
        {"first past the end", false, 5, 9, 1, false, false, 0, 0, 0},
        {"empty buffer", false, 0, 0, 0, false, false, 0, 0, 0},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        cVertexBuffer buffer(0x142);
        buffer.SetDynamic(c.dynamic);
        buffer.Resize(c.used);
        void* data = buffer.Lock(c.first, c.count, c.keep);
        EXPECT_EQ(data != nullptr, c.granted);
        // A refused lock has no record to compare and nothing to unlock.
        if (!data) continue;
        const auto record = buffer.GetDeviceBuffer()->Shadow().LastLock();
        EXPECT_EQ(record.offset, c.offset);
        EXPECT_EQ(record.size, c.size);
        EXPECT_EQ(record.flags, c.flags);
        buffer.Unlock();
    }
}

TEST_F(BufferTest, SameFormatKeepsTheBufferAndNewFormatDropsIt) {
    cVertexBuffer buffer(0x142);
    const auto vertices = Vertices(4, 1);
    buffer.SetVertices(vertices.data(), 4);
    const auto allocation = buffer.GetDeviceBuffer();
    buffer.SetFormat(0x142);
    EXPECT_EQ(buffer.GetDeviceBuffer(), allocation);
    EXPECT_EQ(buffer.GetUsed(), 4u);
    buffer.SetFormat(0x102);
    EXPECT_EQ(buffer.GetDeviceBuffer(), nullptr);
    EXPECT_EQ(buffer.GetUsed(), 0u);
    // 0x102 lacks the 4-byte colour, so the stride falls from 24 to 20 and the old contents could
    // not be read in the new layout.
    EXPECT_EQ(buffer.GetStride(), 20u);
}

TEST_F(BufferTest, AppendsThatGrowKeepTheVerticesBefore) {
    cVertexBuffer buffer(0x142);
    const auto first = Vertices(3, 1), second = Vertices(40, 100);
    buffer.Append(first.data(), 3);
    buffer.Append(second.data(), 40);  // grows from 5 to 47
    ASSERT_EQ(buffer.GetUsed(), 43u);
    EXPECT_EQ(buffer.GetCapacity(), 49u);
    // Asks to keep the contents, since the point is to read what the appends wrote. Vertices 0..2
    // hold 1..3 and 3..42 hold 100..139, which shows that growing carried the first three over.
    const auto* all = static_cast<const Vertex*>(buffer.Lock(0, 0, true));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all[0].x, 1.0f);
    EXPECT_EQ(all[2].x, 3.0f);
    EXPECT_EQ(all[3].x, 100.0f);
    EXPECT_EQ(all[42].x, 139.0f);
    buffer.Unlock();

    const auto over = Vertices(50, 500);
    buffer.Overwrite(over.data(), 50);  // only the used 43 change
    EXPECT_EQ(buffer.GetUsed(), 43u);
    // The pointer starts at the locked vertex, so index 0 is vertex 42, whose source value is 500
    // + 42.
    all = static_cast<const Vertex*>(buffer.Lock(42, 1, true));
    EXPECT_EQ(all[0].x, 542.0f);
    buffer.Unlock();
}

TEST_F(BufferTest, FailedLockCopiesNothingAndUnlocksNothing) {
    cVertexBuffer buffer(0x142);
    buffer.Resize(4);
    // This reference belongs to the current allocation. By the growth seen above, Resize(4) leaves
    // room for 6, so appending 2 does not replace it.
    auto& shadow = buffer.GetDeviceBuffer()->Shadow();
    shadow.SimulateLockFailure(true);
    const auto vertices = Vertices(2, 1);
    buffer.Append(vertices.data(), 2);
    // The used count moves on even though no vertex could be copied.
    EXPECT_EQ(buffer.GetUsed(), 6u);
    buffer.Unlock();
    shadow.SimulateLockFailure(false);
    EXPECT_NE(buffer.Lock(0, 0, true), nullptr);  // not left locked
    buffer.Unlock();
}

TEST_F(BufferTest, DynamicBuffersJoinAndLeaveTheLossList) {
    const size_t before = GraphicsObjectList::Size();
    {
        cVertexBuffer buffer(0x142);
        buffer.SetDynamic(true);
        // Setting the mode a second time must not list the buffer twice, which is why the size is
        // expected to rise by one only.
        buffer.SetDynamic(true);
        EXPECT_EQ(GraphicsObjectList::Size(), before + 1);
        EXPECT_TRUE(GraphicsObjectList::Contains(&buffer));
        buffer.SetDynamic(false);
        EXPECT_FALSE(GraphicsObjectList::Contains(&buffer));
        // Left dynamic on purpose: the destructor has to take the buffer off the list at the end
        // of this scope.
        buffer.SetDynamic(true);
    }
    EXPECT_EQ(GraphicsObjectList::Size(), before);
}

TEST_F(BufferTest, DeviceResetRebuildsDynamicBuffersAtTheSameCapacity) {
    cVertexBuffer buffer(0x142);
    buffer.SetDynamic(true);
    const auto vertices = Vertices(10, 1);
    buffer.SetVertices(vertices.data(), 10);
    // A weak pointer watches the old allocation without owning it. A shared one would keep the
    // default-pool buffer alive and so make the reset fail.
    const std::weak_ptr<platform::DeviceBuffer> before = buffer.GetDeviceBuffer();
    const unsigned capacity = buffer.GetCapacity();
    // The recording device refuses a reset while default-pool buffers are alive, so this
    // also checks that the loss notice released it.
    ASSERT_TRUE(m_fixture.graphics().Reset(m_fixture.graphics().GetSettingsInUse()));
    ASSERT_NE(buffer.GetDeviceBuffer(), nullptr);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(buffer.GetCapacity(), capacity);
    EXPECT_EQ(buffer.GetDeviceBuffer()->Size(), capacity * 24);
}

TEST_F(BufferTest, SelectBindsStreamAndFormat) {
    cVertexBuffer buffer(0x152);
    buffer.Resize(3);
    // Drops what creating the buffer recorded, leaving only the calls of Select to compare. The
    // stride of 36 is 24 plus 12 for the normal in 0x152.
    m_fixture.device().ClearCalls();
    buffer.Select();
    EXPECT_THAT(m_fixture.device().CallTexts(),
                ::testing::ElementsAre("SetStreamSource(buffer, 0, 36)", "SetFVF(0x152)"));
}

// Builder threads join and leave the loss list and make default-pool buffers while the main
// thread resets: every reset succeeds (no buffer is made between the release and the reset),
// the list stays consistent and every object that joined has left at the end. The resets go on
// until the builder has made buffers during them, however the two threads are scheduled.
TEST_F(BufferTest, ResetsSucceedWhileBuildersMakeDefaultPoolBuffers) {
    constexpr int kOverlap = 300;
    const size_t before = GraphicsObjectList::Size();
    std::atomic<bool> stop{false};
    std::atomic<int> built{0};
    // Each turn makes and destroys a whole buffer, so joining, allocating and leaving all race
    // with the resets.
    std::thread builder([&] {
        while (!stop.load()) {
            cVertexBuffer buffer(0x142);
            buffer.SetDynamic(true);
            const auto vertices = Vertices(8, 0);
            buffer.SetVertices(vertices.data(), 8);
            ++built;
        }
    });
    int resets = 0, failed = 0;
    const int builtAtStart = built.load();
    // Both counts must reach kOverlap: the resets alone could finish before the builder had run at
    // all.
    while (resets < kOverlap || built.load() - builtAtStart < kOverlap) {
        // Failures are counted instead of asserted here. An early return would destroy a thread
        // that is still joinable, which ends the program.
        if (!m_fixture.graphics().Reset(m_fixture.graphics().GetSettingsInUse())) ++failed;
        ++resets;
    }
    // Must come before join, as the builder loops until it sees this flag. Its last buffer is gone
    // once it has returned, so the list size can be compared.
    stop = true;
    builder.join();
    EXPECT_EQ(failed, 0) << "of " << resets << " resets";
    EXPECT_EQ(GraphicsObjectList::Size(), before);
    EXPECT_TRUE(m_fixture.graphics().Reset(m_fixture.graphics().GetSettingsInUse()));
}

// A builder thread that wants to make a default-pool resource while the device resets waits:
// the resource lock is held from the loss notice through the device's own reset.
TEST_F(BufferTest, DeviceResetsUnderTheResourceLock) {
    // Starts as true so that the test also fails if the hook never runs.
    bool lockFree = true;
    m_fixture.device().onReset = [&] {
        // The attempt is made on another thread because the resetting thread is the one expected
        // to hold the lock. Joining inside the hook means the result is written before the reset
        // goes on.
        std::thread builder(
            [&] { lockFree = GraphicsObjectList::ResourceLock(std::try_to_lock).owns_lock(); });
        builder.join();
    };
    ASSERT_TRUE(m_fixture.graphics().Reset(m_fixture.graphics().GetSettingsInUse()));
    EXPECT_FALSE(lockFree);
    // The hook refers to a local of this test, so it is removed before that local goes out of
    // scope.
    m_fixture.device().onReset = nullptr;
}

struct OffsetCase {
    uint32_t fvf, element;
    unsigned offset;
};

// Needs no device: the offsets follow from the format bits alone.
TEST(VertexBufferOffsets, ElementOffsetsOverFormats) {
    // An offset is the sum of the elements before it. In 0x252 the second texture set follows 12 +
    // 12 + 4 + 8 = 36 bytes; in the last case the first set has three floats, so 12 + 12 + 12
    // gives 36 as well.
    const OffsetCase cases[] = {
        {0x142, platform::kFvfXyz, 0},
        {0x142, platform::kFvfDiffuse, 12},
        {0x142, platform::kFvfTex1, 16},
        {0x152, platform::kFvfNormal, 12},
        {0x152, platform::kFvfDiffuse, 24},
        {0x252, 0x200, 36},  // second set after the first
        {0x112, platform::kFvfTex1, 24},
        {0x102, platform::kFvfTex1, 12},
        {0x0c2, 0x100, 20},                  // specular counts
        {0x144, platform::kFvfDiffuse, 16},  // transformed positions are four floats
        {0x212 | platform::FvfTexCoordSize3(0), 0x200, 36},
    };
    for (const OffsetCase& c : cases) {
        cVertexBuffer buffer(c.fvf);
        EXPECT_EQ(buffer.GetElementOffset(c.element), c.offset)
            << std::hex << c.fvf << " " << c.element;
    }
}

TEST_F(BufferTest, SetIndicesRecreatesOnlyForANewCount) {
    cIndexBuffer indices;
    std::vector<uint16_t> data(12);
    std::iota(data.begin(), data.end(), 0);
    indices.SetIndices(data.data(), 12);
    const auto first = indices.GetDeviceBuffer();
    // SetIndices allocates exactly the count given, without the margin of Resize, so a smaller
    // count also replaces the buffer.
    EXPECT_EQ(indices.GetCapacity(), 12u);
    indices.SetIndices(data.data(), 12);
    EXPECT_EQ(indices.GetDeviceBuffer(), first);
    indices.SetIndices(data.data(), 6);
    EXPECT_NE(indices.GetDeviceBuffer(), first);
    EXPECT_EQ(indices.GetCapacity(), 6u);
    const uint16_t* read = indices.Lock(0, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[5], 5);
    indices.Unlock();
    // Index 6 is the used end, so nothing is left to lock.
    EXPECT_EQ(indices.Lock(6, 0), nullptr);
}

TEST_F(BufferTest, StencilBufferMatchesTheDeviceSurfaceAndFollowsResets) {
    cStencilBuffer stencil;
    ASSERT_NE(stencil.GetSurface(), nullptr);
    EXPECT_EQ(stencil.GetDesc().width, 1024);
    EXPECT_EQ(stencil.GetDesc().format, platform::SurfaceFormat::D24S8);
    EXPECT_TRUE(GraphicsObjectList::Contains(&stencil));

    m_fixture.device().ClearCalls();
    stencil.Apply();
    RestoreDepthStencil();
    EXPECT_THAT(m_fixture.device().CallTexts(),
                ::testing::ElementsAre("SetDepthStencilSurface(depthstencil)",
                                       "SetDepthStencilSurface(own)"));

    // Bound again so that the reset meets the stencil surface in use and the loss notice has
    // something to undo.
    stencil.Apply();
    DisplaySettings larger = m_fixture.graphics().GetSettingsInUse();
    larger.width = 1280;
    larger.height = 960;
    ASSERT_TRUE(m_fixture.graphics().Reset(larger));  // loss notice put the own surface back
    EXPECT_EQ(stencil.GetDesc().width, 1280);
    EXPECT_EQ(stencil.GetSurface()->Desc().height, 960);
}

}  // namespace
