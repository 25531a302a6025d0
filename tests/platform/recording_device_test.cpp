/*
 * Exercises the render device that logs its calls, the CPU copies behind its resources, and the
 * system that creates devices. The device tests create resources and set states, then draw, lose
 * or reset the device and read the outcome from its getters and call log. Reset depends on order:
 * Default pool resources must be released before it. The CpuShadow tests follow Lock, write,
 * Unlock and TakeChanges, where the last hands over the changed byte range and clears it.
 */
#include "platform/fake/recording_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

using namespace platform;
using ::testing::ElementsAre;

PresentParams Params(int width, int height) {
    PresentParams params;
    params.width = width;
    params.height = height;
    return params;
}

TEST(RecordingDevice, ResetNeedsEveryDefaultPoolResourceReleased) {
    RecordingDevice device(Params(800, 600));
    auto dynamicBuffer = device.CreateVertexBuffer(240, kUsageDynamic, 0x142, Pool::Default);
    auto managed = device.CreateVertexBuffer(240, kUsageWriteOnly, 0x142, Pool::Managed);
    auto depth = device.CreateDepthStencilSurface(64, 64, SurfaceFormat::D24S8, 0, 0);
    // The dynamic buffer and the depth surface count, although the latter is created without a
    // pool argument. The managed buffer does not, and it stays alive through the successful Reset
    // below.
    EXPECT_EQ(device.LiveDefaultPoolResources(), 2);
    EXPECT_EQ(device.Reset(Params(1024, 768)), RenderResult::InvalidCall);
    dynamicBuffer.reset();
    depth.reset();
    EXPECT_EQ(device.Reset(Params(1024, 768)), RenderResult::Ok);
    // Reset also sets the viewport to cover the whole new back buffer, with the full depth range.
    EXPECT_EQ(device.GetViewport(), (Viewport{0, 0, 1024, 768, 0.0f, 1.0f}));
    EXPECT_EQ(device.GetRenderTarget()->Desc().width, 1024);
}

TEST(RecordingDevice, ResetReturnsStatesToDefaultsAndRenderTargetToBackBuffer) {
    RecordingDevice device(Params(800, 600));
    auto backBuffer = device.GetRenderTarget();
    auto target =
        device.CreateTexture(128, 64, kUsageRenderTarget, SurfaceFormat::X8R8G8B8, Pool::Default);
    ASSERT_TRUE(target);
    device.SetRenderTarget(target->Level0());
    EXPECT_EQ(device.GetViewport().width, 128u);  // a new target resets the viewport
    device.SetRenderState(RenderState::ZEnable, 0);
    // The Default pool texture has to be gone before Reset, so the back buffer is bound again
    // first and the texture released after. The test's own reference to the back buffer does not
    // block Reset.
    device.SetRenderTarget(backBuffer);
    target.reset();
    ASSERT_EQ(device.Reset(Params(800, 600)), RenderResult::Ok);
    EXPECT_EQ(device.States().Get(RenderState::ZEnable), 1u);
    EXPECT_EQ(device.GetRenderTarget()->Kind(), SurfaceKind::BackBuffer);
}

TEST(RecordingDevice, LossAndFailedResets) {
    RecordingDevice device(Params(800, 600));
    device.SimulateLoss(RenderResult::DeviceNotReset);
    EXPECT_EQ(device.TestCooperativeLevel(), RenderResult::DeviceNotReset);
    // Only the next Reset fails. It leaves the device still asking for a reset, so the caller can
    // simply try again.
    device.FailResets(1);
    EXPECT_NE(device.Reset(Params(800, 600)), RenderResult::Ok);
    EXPECT_EQ(device.TestCooperativeLevel(), RenderResult::DeviceNotReset);
    EXPECT_EQ(device.Reset(Params(800, 600)), RenderResult::Ok);
    EXPECT_EQ(device.TestCooperativeLevel(), RenderResult::Ok);
    // The failed attempt is counted as well.
    EXPECT_EQ(device.ResetCount(), 2);
}

TEST(RecordingDevice, DrawsCarryTheKeyAndAreCheckedAgainstTheirBuffers) {
    RecordingDevice device(Params(64, 64));
    // At a stride of 24 bytes the buffer holds four vertices, 0 to 3. The 12 bytes of indices hold
    // six 16-bit indices, enough for two triangles.
    auto vertices = device.CreateVertexBuffer(24 * 4, kUsageWriteOnly, 0x142, Pool::Managed);
    auto indices = device.CreateIndexBuffer(12, kUsageWriteOnly, Pool::Managed);
    device.SetStreamSource(vertices, 0, 24);
    device.SetFVF(0x142);
    device.SetIndices(indices);
    device.SetTextureStageState(0, StageState::ColorArg2, kTaTFactor);
    // Drops the setup calls from the log, so that CallTexts below lists the draws alone. The
    // states themselves stay set.
    device.ClearCalls();
    EXPECT_EQ(device.DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 0, 4, 0, 2),
              RenderResult::Ok);
    // Three triangles need nine indices, but there are six.
    EXPECT_EQ(device.DrawIndexedPrimitive(PrimitiveType::TriangleList, 0, 0, 4, 0, 3),
              RenderResult::InvalidCall);
    // One triangle from vertex 2 needs vertices 2, 3 and 4, and 4 is past the end. Rejected draws
    // are still logged, marked "invalid".
    EXPECT_EQ(device.DrawPrimitive(PrimitiveType::TriangleList, 2, 1), RenderResult::InvalidCall);
    EXPECT_THAT(device.CallTexts(), ElementsAre("DrawIndexedPrimitive(0, 0, 4, 0, 2)",
                                                "DrawIndexedPrimitive(0, 0, 4, 0, 3) invalid",
                                                "DrawPrimitive(2, 1) invalid"));
    // The key in the log entry holds the state at the time of the draw, including the stage state
    // set before ClearCalls.
    EXPECT_EQ(device.Calls()[0].key.Stage(0, StageState::ColorArg2), kTaTFactor);

    device.SimulateLoss(RenderResult::DeviceLost);
    device.ClearCalls();
    // On a lost device a draw reports Ok but leaves no log entry, so callers learn of the loss
    // from TestCooperativeLevel, not from draws.
    EXPECT_EQ(device.DrawPrimitive(PrimitiveType::TriangleList, 0, 1), RenderResult::Ok);
    EXPECT_TRUE(device.Calls().empty());
}

// A texture made over pixels written already holds them as its level, all of it waiting for
// upload; pixels that do not fill the level exactly, and sizes CreateTexture refuses, give none.
TEST(RecordingDevice, TextureWithPixelsTakesThemAsItsLevel) {
    RecordingDevice device(Params(800, 600));
    // 4 by 2 pixels at 4 bytes each make 32 bytes, and one row is 16 bytes, the pitch expected
    // below.
    std::vector<uint8_t> pixels(4 * 2 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i);
    auto texture =
        device.CreateTextureWithPixels(4, 2, SurfaceFormat::A8R8G8B8, Pool::Managed, pixels);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Desc().width, 4);
    EXPECT_EQ(texture->Desc().height, 2);
    EXPECT_EQ(texture->Desc().usage, uint32_t{kUsageNone});
    EXPECT_EQ(texture->Desc().pool, Pool::Managed);
    EXPECT_TRUE(texture->Shadow().HasChanges());
    // Starting at 1 and 0 makes the checks fail if the callback never runs.
    size_t begin = 1, end = 0;
    texture->Shadow().TakeChanges(false, [&](const uint8_t* data, size_t b, size_t e) {
        begin = b, end = e;
        EXPECT_EQ(std::vector<uint8_t>(data, data + pixels.size()), pixels);
    });
    EXPECT_EQ(begin, 0u);
    EXPECT_EQ(end, pixels.size());
    const LockedRect locked = texture->LockRect();
    ASSERT_NE(locked.bits, nullptr);
    EXPECT_EQ(locked.pitch, 16);
    EXPECT_TRUE(texture->UnlockRect());

    // 31 bytes, one short of the level.
    const std::vector<uint8_t> tooFew(pixels.begin(), pixels.end() - 1);
    EXPECT_FALSE(
        device.CreateTextureWithPixels(4, 2, SurfaceFormat::A8R8G8B8, Pool::Managed, tooFew));
    EXPECT_FALSE(device.CreateTextureWithPixels(0, 2, SurfaceFormat::A8R8G8B8, Pool::Managed, {}));
    // The pixels do fill this level, 100000 * 1 * 4 = 400000 bytes, so the width alone is the
    // reason for refusal.
    EXPECT_FALSE(device.CreateTextureWithPixels(100000, 1, SurfaceFormat::A8R8G8B8, Pool::Managed,
                                                std::vector<uint8_t>(400000)));
}

TEST(CpuShadow, LockRangesAndDirtyTracking) {
    CpuShadow shadow(100);
    EXPECT_EQ(shadow.Lock(100, 0, 0), nullptr);  // starts at the end
    EXPECT_EQ(shadow.Lock(90, 20, 0), nullptr);  // runs past the end
    // A size of 0 means up to the end: from offset 10 of 100 that is 90 bytes, the amount filled
    // below.
    uint8_t* bytes = shadow.Lock(10, 0, kLockDiscard);
    ASSERT_NE(bytes, nullptr);
    // The same thread is refused at once instead of waiting for itself; another thread would wait.
    EXPECT_EQ(shadow.Lock(0, 1, 0), nullptr);  // a second lock by the same thread
    std::memset(bytes, 7, 90);
    EXPECT_TRUE(shadow.Unlock());
    EXPECT_FALSE(shadow.Unlock());
    // LastLock outlives the unlock and gives the resolved size, 90, not the 0 passed in. The
    // refused lock of one byte has not replaced it.
    EXPECT_EQ(shadow.LastLock().offset, 10u);
    EXPECT_EQ(shadow.LastLock().size, 90u);
    EXPECT_EQ(shadow.LastLock().flags, uint32_t{kLockDiscard});

    size_t begin = 0, end = 0;
    shadow.TakeChanges(false, [&](const uint8_t*, size_t b, size_t e) { begin = b, end = e; });
    EXPECT_EQ(begin, 10u);
    EXPECT_EQ(end, 100u);
    EXPECT_FALSE(shadow.HasChanges());

    // The same whole-buffer lock would otherwise succeed, as nothing holds the shadow now.
    shadow.SimulateLockFailure(true);
    EXPECT_EQ(shadow.Lock(0, 0, 0), nullptr);
}

TEST(CpuShadow, AnotherThreadWaitsForTheUnlock) {
    CpuShadow shadow(4);
    uint8_t* bytes = shadow.Lock(0, 0, 0);
    ASSERT_NE(bytes, nullptr);
    uint8_t seen = 0;
    // The main thread already holds the lock, so the reader sees 42 whether it starts before or
    // after the write.
    std::thread reader([&] {
        uint8_t* other = shadow.Lock(0, 0, 0);
        if (other) seen = other[0];
        shadow.Unlock();
    });
    bytes[0] = 42;
    shadow.Unlock();
    // Joining first makes it valid to read "seen" here without further locking.
    reader.join();
    EXPECT_EQ(seen, 42);
}

TEST(RecordingRenderSystem, ListsInjectedModesAndFailsOnRequest) {
    RecordingRenderSystem system;
    // Modes are listed per format, so a format without an entry gives an empty list.
    system.modes[SurfaceFormat::X8R8G8B8] = {{1024, 768, 60, SurfaceFormat::X8R8G8B8}};
    EXPECT_EQ(system.ListModes(SurfaceFormat::X8R8G8B8).size(), 1u);
    EXPECT_TRUE(system.ListModes(SurfaceFormat::R5G6B5).empty());
    EXPECT_TRUE(system.CreateDevice(Params(640, 480)));
    system.failCreate = true;
    EXPECT_FALSE(system.CreateDevice(Params(640, 480)));
}

}  // namespace
