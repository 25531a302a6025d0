// Pixel tests of the OpenGL device under SDL's offscreen driver: each draws a little scene with
// fixed-function states and reads pixels back.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <iterator>
#include <thread>

#include "gl_device_fixture.h"
#include "platform/gl/gl_render_system.h"
#include "platform/support/gl_foreign.h"
#include "platform/support/gl_reference_quads.h"
#include "platform/support/gl_support.h"
#include "support/gl_test_window.h"

namespace {

using namespace platform;
using testing_support::ColorVertex;
using testing_support::QuadVertices;
using namespace gl_device_fixture;

TEST_F(GlDeviceTest, ClearCoversTheViewportOnly) {
    ExpectRgb(10, 10, 0x000000);
    device().SetViewport(Viewport{16, 8, 32, 16, 0.0f, 1.0f});
    device().Clear(kClearTarget, 0xffff0000, 1.0f, 0);
    ExpectRgb(16, 8, 0xff0000);
    ExpectRgb(47, 23, 0xff0000);
    ExpectRgb(15, 8, 0x000000);
    ExpectRgb(16, 7, 0x000000);
    ExpectRgb(48, 23, 0x000000);
    ExpectRgb(16, 24, 0x000000);
}

TEST_F(GlDeviceTest, StageZeroCombinations) {
    struct Case {
        const char* name;
        uint32_t colorArg2, alphaArg2;
        bool textured;
        uint32_t expected;
    };
    // Texture (1, 0.5, 0.25), diffuse (0.5, 1, 1), texture factor (1, 0, 1).
    const Case cases[] = {
        {"texture x diffuse", kTaDiffuse, kTaDiffuse, true, 0x808040},
        {"texture x factor", kTaTFactor, kTaTFactor, true, 0xff0040},
        {"no texture reads white", kTaDiffuse, kTaDiffuse, false, 0x80ffff},
    };
    auto texture = Texture(2, 2, std::vector<uint32_t>(4, 0xffff8040));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device().Clear(kClearTarget | kClearZBuffer, 0xff000000, 1.0f, 0);
        device().SetTexture(0, c.textured ? texture : nullptr);
        device().SetTextureStageState(0, StageState::ColorOp, kTopModulate);
        device().SetTextureStageState(0, StageState::ColorArg1, kTaTexture);
        device().SetTextureStageState(0, StageState::ColorArg2, c.colorArg2);
        device().SetTextureStageState(0, StageState::AlphaOp, kTopModulate);
        device().SetTextureStageState(0, StageState::AlphaArg1, kTaTexture);
        device().SetTextureStageState(0, StageState::AlphaArg2, c.alphaArg2);
        device().SetRenderState(RenderState::TextureFactor, 0xffff00ff);
        Draw(QuadVertices(8, 8, 56, 40, 0.5f, 0xff80ffff));
        ExpectRgb(32, 24, c.expected);
        ExpectRgb(4, 4, 0x000000);
    }
}

TEST_F(GlDeviceTest, AlphaBlendingWithSourceAlpha) {
    device().Clear(kClearTarget, 0xff0000ff, 1.0f, 0);
    device().SetRenderState(RenderState::AlphaBlendEnable, 1);
    device().SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    device().SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    device().SetTextureStageState(0, StageState::AlphaOp, kTopModulate);
    Draw(QuadVertices(0, 0, 32, 48, 0.5f, 0x80ff0000));
    ExpectRgb(16, 24, 0x80007f);
    ExpectRgb(48, 24, 0x0000ff);
}

TEST_F(GlDeviceTest, CounterClockwiseTrianglesAreCulled) {
    // Left: clockwise on screen (kept). Right: the same triangle wound the other way.
    const uint32_t red = 0xffff0000;
    std::vector<ColorVertex> vertices = {{0, 0, 0.5f, red, 0, 0},   {30, 0, 0.5f, red, 0, 0},
                                         {0, 40, 0.5f, red, 0, 0},  {34, 0, 0.5f, red, 0, 0},
                                         {34, 40, 0.5f, red, 0, 0}, {64, 0, 0.5f, red, 0, 0}};
    Draw(vertices);
    ExpectRgb(5, 5, 0xff0000);
    ExpectRgb(40, 5, 0x000000);
    device().SetRenderState(RenderState::CullMode, kCullNone);
    Draw(vertices);
    ExpectRgb(40, 5, 0xff0000);
}

TEST_F(GlDeviceTest, DepthTestPassesEqualAndRejectsFarther) {
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffff0000));
    Draw(QuadVertices(0, 0, 32, 48, 0.5f, 0xff00ff00));   // equal depth: drawn
    Draw(QuadVertices(32, 0, 64, 48, 0.6f, 0xff0000ff));  // farther: hidden
    ExpectRgb(16, 24, 0x00ff00);
    ExpectRgb(48, 24, 0xff0000);
    device().SetRenderState(RenderState::ZEnable, 0);
    Draw(QuadVertices(32, 0, 64, 48, 0.6f, 0xff0000ff));
    ExpectRgb(48, 24, 0x0000ff);
}

// A depth clear holds for the next depth-tested draw, whatever comes between: draws with depth
// off, a viewport's clear elsewhere, and drawing into a texture.
TEST_F(GlDeviceTest, DepthClearHoldsThroughDrawsWithoutDepthAndOtherTargets) {
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffff0000));  // depth 0.5 everywhere
    device().Clear(kClearTarget | kClearZBuffer, 0xff000000, 1.0f, 0);
    device().SetRenderState(RenderState::ZEnable, 0);
    Draw(QuadVertices(0, 0, 64, 8, 0.5f, 0xff0000ff));
    Viewport right;
    right.x = 32;
    right.width = 32;
    right.height = kHeight;
    device().SetViewport(right);
    device().Clear(kClearZBuffer, 0, 0.4f, 0);  // the right half only, nearer than 0.5
    Viewport whole;
    whole.width = kWidth;
    whole.height = kHeight;
    device().SetViewport(whole);
    auto target =
        device().CreateTexture(16, 16, kUsageRenderTarget, SurfaceFormat::X8R8G8B8, Pool::Default);
    const auto backBuffer = device().GetRenderTarget();
    ASSERT_EQ(device().SetRenderTarget(target->Level0()), RenderResult::Ok);
    device().Clear(kClearTarget | kClearZBuffer, 0xffffffff, 0.0f, 0);
    ASSERT_EQ(device().SetRenderTarget(backBuffer), RenderResult::Ok);
    device().SetRenderState(RenderState::ZEnable, 1);
    Draw(QuadVertices(0, 0, 64, 48, 0.45f, 0xff00ff00));  // in front of 1, behind 0.4
    ExpectRgb(16, 24, 0x00ff00);
    ExpectRgb(48, 24, 0x000000);
    ExpectRgb(16, 4, 0x00ff00);
}

TEST_F(GlDeviceTest, ClipPlaneKeepsThePositiveSideInWorldSpace) {
    // World moves everything 10 pixels right; the plane x >= 32 is in world space.
    const float world[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
    const float plane[4] = {1, 0, 0, -32};
    device().SetTransform(TransformType::World, world);
    device().SetClipPlane(0, plane);
    device().SetRenderState(RenderState::ClipPlaneEnable, 1);
    Draw(QuadVertices(0, 0, 54, 48, 0.5f, 0xffffffff));
    ExpectRgb(30, 24, 0x000000);
    ExpectRgb(34, 24, 0xffffff);
    ExpectRgb(62, 24, 0xffffff);
    device().SetRenderState(RenderState::ClipPlaneEnable, 0);
    Draw(QuadVertices(0, 0, 54, 48, 0.5f, 0xffffffff));
    ExpectRgb(30, 24, 0xffffff);
    ExpectRgb(9, 24, 0x000000);
    ExpectRgb(11, 24, 0xffffff);
}

// A new world matrix alone uploads only the world-view-projection; the planes still follow
// every world matrix set while clipping was off, once clipping is back on.
TEST_F(GlDeviceTest, ClipPlanesFollowWorldMatricesSetWhileClippingWasOff) {
    const float plane[4] = {1, 0, 0, -32};  // keeps world x >= 32
    device().SetClipPlane(0, plane);
    device().SetRenderState(RenderState::ZFunc, kCmpAlways);
    device().SetRenderState(RenderState::ClipPlaneEnable, 1);
    const float right10[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
    device().SetTransform(TransformType::World, right10);
    Draw(QuadVertices(0, 0, 40, 48, 0.5f, 0xffff0000));  // world 10..50: red from 32
    ExpectRgb(30, 24, 0x000000);
    ExpectRgb(34, 24, 0xff0000);
    device().SetRenderState(RenderState::ClipPlaneEnable, 0);
    const float right20[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 20, 0, 0, 1};
    device().SetTransform(TransformType::World, right20);
    device().SetRenderState(RenderState::ClipPlaneEnable, 1);
    Draw(QuadVertices(8, 0, 20, 48, 0.5f, 0xff00ff00));  // world 28..40: green from 32
    ExpectRgb(30, 24, 0x000000);
    ExpectRgb(36, 24, 0x00ff00);
    ExpectRgb(44, 24, 0xff0000);
}

TEST_F(GlDeviceTest, StageZeroTextureMatrixOffsetsFromTheThirdRow) {
    auto texture = Texture(2, 1, {0xffff0000, 0xff00ff00});  // red left, green right
    device().SetTexture(0, texture);
    device().SetTextureStageState(0, StageState::TextureTransformFlags, kTtffCount2);
    const float none[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float shifted[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0.5f, 0, 1, 0, 0, 0, 0, 1};
    device().SetTransform(TextureTransform(0), none);
    Draw(QuadVertices(0, 0, 32, 48, 0.5f, 0xffffffff, 0.25f, 0.5f, 0.25f, 0.5f));
    device().SetTransform(TextureTransform(0), shifted);
    Draw(QuadVertices(32, 0, 64, 48, 0.5f, 0xffffffff, 0.25f, 0.5f, 0.25f, 0.5f));
    ExpectRgb(16, 24, 0xff0000);
    ExpectRgb(48, 24, 0x00ff00);
}

TEST_F(GlDeviceTest, LaterStageMultipliesAlphaAndKeepsColour) {
    auto colour = Texture(1, 1, {0xffff0000});
    auto mask = Texture(1, 1, {0x4000ff00});
    device().Clear(kClearTarget, 0xff0000ff, 1.0f, 0);
    device().SetRenderState(RenderState::AlphaBlendEnable, 1);
    device().SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    device().SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    device().SetTexture(0, colour);
    device().SetTextureStageState(0, StageState::AlphaOp, kTopModulate);
    device().SetTexture(1, mask);
    device().SetTextureStageState(1, StageState::TexCoordIndex, 0);
    device().SetTextureStageState(1, StageState::ColorOp, kTopSelectArg1);
    device().SetTextureStageState(1, StageState::ColorArg1, kTaCurrent);
    device().SetTextureStageState(1, StageState::AlphaOp, kTopModulate);
    device().SetTextureStageState(1, StageState::AlphaArg1, kTaCurrent);
    device().SetTextureStageState(1, StageState::AlphaArg2, kTaTexture);
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
    ExpectRgb(32, 24, 0x4000bf);  // red at alpha 0.25 over blue
}

TEST_F(GlDeviceTest, RenderTargetsKeepTheTopRowFirst) {
    auto target =
        device().CreateTexture(32, 32, kUsageRenderTarget, SurfaceFormat::X8R8G8B8, Pool::Default);
    auto backBuffer = device().GetRenderTarget();
    ASSERT_EQ(device().SetRenderTarget(target->Level0()), RenderResult::Ok);
    float projection[16];
    testing_support::PixelProjection(32, 32, projection);
    device().SetTransform(TransformType::Projection, projection);
    device().Clear(kClearTarget | kClearZBuffer, 0xff0000ff, 1.0f, 0);
    Draw(QuadVertices(0, 0, 32, 16, 0.5f, 0xffff0000));  // top half red, wound as on screen
    ExpectRgb(16, 4, 0xff0000);
    ExpectRgb(16, 28, 0x0000ff);

    device().SetRenderTarget(backBuffer);
    testing_support::PixelProjection(kWidth, kHeight, projection);
    device().SetTransform(TransformType::Projection, projection);
    device().SetTexture(0, target);
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
    ExpectRgb(32, 6, 0xff0000);
    ExpectRgb(32, 42, 0x0000ff);
}

TEST_F(GlDeviceTest, IndexedDrawsUseTheBaseVertex) {
    auto vertices = QuadVertices(0, 0, 32, 48, 0.5f, 0xffff0000);
    auto right = QuadVertices(32, 0, 64, 48, 0.5f, 0xff00ff00);
    vertices.insert(vertices.end(), right.begin(), right.end());
    auto buffer =
        device().CreateVertexBuffer(12 * sizeof(ColorVertex), kUsageDynamic, 0x142, Pool::Default);
    std::memcpy(buffer->Lock(0, 0, kLockDiscard), vertices.data(), 12 * sizeof(ColorVertex));
    buffer->Unlock();
    auto indices = device().CreateIndexBuffer(12, kUsageWriteOnly, Pool::Managed);
    const uint16_t list[6] = {0, 1, 2, 3, 4, 5};
    std::memcpy(indices->Lock(0, 0, kLockNone), list, sizeof(list));
    indices->Unlock();
    device().SetStreamSource(buffer, 0, sizeof(ColorVertex));
    device().SetFVF(0x142);
    device().SetIndices(indices);
    ASSERT_EQ(device().DrawIndexedPrimitive(PrimitiveType::TriangleList, 6, 0, 6, 0, 2),
              RenderResult::Ok);
    ExpectRgb(16, 24, 0x000000);
    ExpectRgb(48, 24, 0x00ff00);
}

// Each stream keeps its own vertex setup, and the element buffer bound with it belongs to that
// setup: switching streams, index buffers or both draws what each pair holds.
TEST_F(GlDeviceTest, StreamsAndIndexBuffersPairInAnyOrder) {
    const auto first = Halves(0xffff0000, 0xff00ff00);
    const auto second = Halves(0xff0000ff, 0xffffffff);
    const auto left = IndexBuffer({0, 1, 2, 3, 4, 5});
    const auto right = IndexBuffer({6, 7, 8, 9, 10, 11});
    const struct {
        const std::shared_ptr<DeviceBuffer>& vertices;
        const std::shared_ptr<DeviceBuffer>& indices;
        uint32_t left, right;
    } draws[] = {{first, left, 0xff0000, 0x000000},   {first, right, 0x000000, 0x00ff00},
                 {second, right, 0x000000, 0xffffff}, {first, right, 0x000000, 0x00ff00},
                 {second, left, 0x0000ff, 0x000000},  {first, left, 0xff0000, 0x000000},
                 {second, left, 0x0000ff, 0x000000}};
    for (size_t i = 0; i < std::size(draws); ++i) {
        SCOPED_TRACE(i);
        DrawIndexed(draws[i].vertices, draws[i].indices);
        ExpectRgb(16, 24, draws[i].left);
        ExpectRgb(48, 24, draws[i].right);
    }
}

// One buffer drawn as two formats: the setup follows the format, both ways.
TEST_F(GlDeviceTest, StreamDrawnWithAnotherFormatIsSpecifiedAgain) {
    const auto vertices = Halves(0xffff0000, 0xffff0000);
    const auto indices = IndexBuffer({0, 1, 2, 3, 4, 5});
    DrawIndexed(vertices, indices);
    ExpectRgb(16, 24, 0xff0000);
    // Without diffuse colours the stage reads opaque white.
    DrawIndexed(vertices, indices, 0x102);
    ExpectRgb(16, 24, 0xffffff);
    DrawIndexed(vertices, indices);
    ExpectRgb(16, 24, 0xff0000);
}

// A deleted buffer takes its vertex setup along, and a new index buffer in place of a deleted
// one (which may get its name) is bound afresh in the setup that held the old one.
TEST_F(GlDeviceTest, DeletedBuffersLeaveNoVertexSetupBehind) {
    const auto vertices = Halves(0xffff0000, 0xff00ff00);
    auto indices = IndexBuffer({0, 1, 2, 3, 4, 5});
    DrawIndexed(vertices, indices);
    auto dropped = Halves(0xff0000ff, 0xff0000ff);
    DrawIndexed(dropped, indices);
    ExpectRgb(16, 24, 0x0000ff);
    const unsigned array = gl::VertexArrayOf(*dropped);
    ASSERT_NE(array, 0u);
    EXPECT_TRUE(gl::IsVertexArray(array));
    dropped.reset();
    indices.reset();
    device().SetStreamSource(nullptr, 0, 0);
    device().SetIndices(nullptr);
    device().BeginScene();  // deletes them
    EXPECT_FALSE(gl::IsVertexArray(array));
    DrawIndexed(vertices, IndexBuffer({6, 7, 8, 9, 10, 11}));
    ExpectRgb(16, 24, 0x000000);
    ExpectRgb(48, 24, 0x00ff00);
}

// Foreign GL code binds vertex arrays and element buffers of its own; once the device is told,
// it binds its own again.
TEST_F(GlDeviceTest, StreamsDrawAfterForeignGlCode) {
    const auto vertices = Halves(0xffff0000, 0xff00ff00);
    const auto indices = IndexBuffer({6, 7, 8, 9, 10, 11});
    DrawIndexed(vertices, indices);
    const uint32_t white = 0xffffffffu;
    { const gl::ReferenceQuads foreign(1, &white, 1, 1); }  // its own array and buffers
    gl::ForgetGlState(device());
    DrawIndexed(vertices, indices);
    ExpectRgb(16, 24, 0x000000);
    ExpectRgb(48, 24, 0x00ff00);
}

// Foreign GL code that changes the vertex array it finds bound (the device's own) changes the
// element buffer or the attributes the device keeps with that stream; once told, the device
// specifies them again.
TEST_F(GlDeviceTest, StreamsDrawAfterForeignGlCodeChangedTheirVertexArray) {
    const auto vertices = Halves(0xffff0000, 0xff00ff00);
    const auto indices = IndexBuffer({0, 1, 2, 3, 4, 5});
    const struct {
        const char* name;
        void (*change)(gl::ForeignGl& foreign);
    } cases[] = {
        {"element buffer",
         [](gl::ForeignGl& foreign) {
             foreign.BindElements({6, 7, 8, 9, 10, 11});
         }},
        {"positions",
         [](gl::ForeignGl& foreign) { foreign.PointPositions(std::vector<float>(36, 0.0f)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawIndexed(vertices, indices);
        // Deleting a buffer takes it out of the bound array, so the foreign one stays.
        gl::ForeignGl foreign;
        c.change(foreign);
        gl::ForgetGlState(device());
        DrawIndexed(vertices, indices);
        ExpectRgb(16, 24, 0xff0000);
        ExpectRgb(48, 24, 0x000000);
    }
}

// Only an alpha-testing program reads the reference, and a new reference reaches it alone.
TEST_F(GlDeviceTest, AlphaReferenceChangesReachTheProgram) {
    device().SetRenderState(RenderState::AlphaTestEnable, 1);
    device().SetRenderState(RenderState::AlphaFunc, kCmpGreater);
    device().SetTextureStageState(0, StageState::AlphaOp, kTopModulate);
    for (const uint32_t reference : {0x80u, 0xa0u, 0x80u}) {
        SCOPED_TRACE(reference);
        device().SetRenderState(RenderState::AlphaRef, reference);
        device().Clear(kClearTarget, 0xff000000, 1.0f, 0);
        Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0x90ff0000));
        ExpectRgb(32, 24, reference < 0x90 ? 0xff0000 : 0x000000);
    }
}

TEST_F(GlDeviceTest, ProgramsAreCachedPerStageCombination) {
    auto texture = Texture(1, 1, {0xffffffff});
    device().SetTexture(0, texture);
    for (int round = 0; round < 3; ++round) {
        device().SetTextureStageState(0, StageState::ColorArg2, kTaDiffuse);
        Draw(QuadVertices(0, 0, 8, 8, 0.5f, 0xffffffff));
        device().SetTextureStageState(0, StageState::ColorArg2, kTaTFactor);
        Draw(QuadVertices(0, 0, 8, 8, 0.5f, 0xffffffff));
    }
    EXPECT_EQ(gl::GlProgramCount(device()), 2u);
}

// A builder thread refills the buffer while the main thread draws from it: every frame shows
// one whole fill, never a mix of two. The builder waits for a draw after each fill, so draws
// and fills interleave however the threads are scheduled.
TEST_F(GlDeviceTest, BuilderThreadFillsWhileMainThreadDraws) {
    constexpr int kFills = 200;
    auto buffer =
        device().CreateVertexBuffer(6 * sizeof(ColorVertex), kUsageDynamic, 0x142, Pool::Default);
    std::memcpy(buffer->Lock(0, 0, kLockDiscard),
                QuadVertices(0, 0, 64, 48, 0.5f, 0xff000001).data(), 6 * sizeof(ColorVertex));
    buffer->Unlock();
    std::atomic<bool> done{false};
    std::atomic<int> draws{0};
    int drawsDuringFills = 0;
    std::thread builder([&] {
        for (uint32_t fill = 1; fill <= kFills; ++fill) {
            const auto quad = QuadVertices(0, 0, 64, 48, 0.5f, 0xff000000u | fill);
            uint8_t* data = buffer->Lock(0, 0, kLockDiscard);
            std::memcpy(data, quad.data(), 6 * sizeof(ColorVertex));
            buffer->Unlock();
            const int seen = draws.load();
            while (draws.load() == seen) std::this_thread::yield();
        }
        drawsDuringFills = draws.load();
        done = true;
    });
    device().SetStreamSource(buffer, 0, sizeof(ColorVertex));
    device().SetFVF(0x142);
    device().SetRenderState(RenderState::ZEnable, 0);
    uint32_t last = 0;
    bool ordered = true, uniform = true;
    while (!done.load()) {
        device().DrawPrimitive(PrimitiveType::TriangleList, 0, 2);
        const uint32_t left = Rgb(2, 2), right = Rgb(60, 44);
        uniform = uniform && left == right;
        ordered = ordered && left >= last;
        last = left;
        ++draws;
    }
    builder.join();
    device().DrawPrimitive(PrimitiveType::TriangleList, 0, 2);
    EXPECT_GE(drawsDuringFills, kFills);
    EXPECT_TRUE(uniform);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(Rgb(30, 20), static_cast<uint32_t>(kFills));
}

// Drivers may hand out the names of deleted buffers and textures again: a new object under an
// old name is bound and specified afresh, not taken for the one that died. (The Mesa driver of
// the CI machines does not reuse names at once, so there this only checks the draws.)
TEST_F(GlDeviceTest, NewObjectsUnderDeletedNamesAreBoundAfresh) {
    device().SetRenderState(RenderState::ZFunc, kCmpAlways);
    // Stage 1 samples too, so the last texture unit made active is 1.
    device().SetTextureStageState(1, StageState::ColorOp, kTopModulate);
    device().SetTexture(0, Texture(1, 1, {0xffff0000}));
    device().SetTexture(1, Texture(1, 1, {0xffffffff}));
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
    ExpectRgb(32, 24, 0xff0000);
    device().SetTexture(0, nullptr);
    device().SetTexture(1, nullptr);
    device().SetTextureStageState(1, StageState::ColorOp, kTopDisable);
    device().SetStreamSource(nullptr, 0, 0);
    device().BeginScene();  // the old textures and buffer are deleted here
    // A render target takes a freed texture name, made on unit 1.
    const auto backBuffer = device().GetRenderTarget();
    auto target =
        device().CreateTexture(4, 4, kUsageRenderTarget, SurfaceFormat::X8R8G8B8, Pool::Default);
    device().SetRenderTarget(target->Level0());
    device().Clear(kClearTarget, 0xff0000ff, 1.0f, 0);
    device().SetRenderTarget(backBuffer);
    float projection[16];
    testing_support::PixelProjection(kWidth, kHeight, projection);
    device().SetTransform(TransformType::Projection, projection);
    device().SetTexture(0, target);
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
    ExpectRgb(32, 24, 0x0000ff);
}

TEST_F(GlDeviceTest, TextureChangesAfterTheFirstUploadAreSeen) {
    auto texture = Texture(1, 1, {0xffff0000});
    device().SetTexture(0, texture);
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
    ExpectRgb(32, 24, 0xff0000);
    std::thread builder([&] {
        LockedRect rect = texture->LockRect();
        reinterpret_cast<uint32_t*>(rect.bits)[0] = 0xff00ff00;
        texture->UnlockRect();
    });
    builder.join();
    device().SetRenderState(RenderState::ZFunc, kCmpAlways);
    Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
    ExpectRgb(32, 24, 0x00ff00);
}

// Columns red, green, blue of a 3 x 3 picture, rows `pitch` pixels apart (the rest zero), as
// B, G, R, A bytes.
std::vector<uint8_t> ThreeColumns(int pitch, int rows) {
    std::vector<uint32_t> argb(static_cast<size_t>(pitch) * rows, 0);
    for (int y = 0; y < 3; ++y) {
        argb[size_t(y * pitch + 0)] = 0xffff0000;
        argb[size_t(y * pitch + 1)] = 0xff00ff00;
        argb[size_t(y * pitch + 2)] = 0xff0000ff;
    }
    std::vector<uint8_t> bytes(argb.size() * 4);
    std::memcpy(bytes.data(), argb.data(), bytes.size());
    return bytes;
}

// A picture lies on a surface of its own size. Drawn magnified with filtering, it must look as
// it would on a power-of-two surface padded with transparent black: its edges fade out, and its
// left edge takes in nothing of its right one. A texture made by size still wraps.
TEST_F(GlDeviceTest, MagnifiedPictureEdgesAreThoseOfItsPaddedSurface) {
    auto exact = device().CreateTextureWithPixels(3, 3, SurfaceFormat::A8R8G8B8, Pool::Managed,
                                                  ThreeColumns(3, 3));
    auto padded = device().CreateTextureWithPixels(4, 4, SurfaceFormat::A8R8G8B8, Pool::Managed,
                                                   ThreeColumns(4, 4));
    auto bySize = Texture(3, 3,
                          {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffff0000, 0xff00ff00, 0xff0000ff,
                           0xffff0000, 0xff00ff00, 0xff0000ff});
    ASSERT_TRUE(exact && padded);
    EXPECT_EQ(exact->Desc().width, 3);
    EXPECT_EQ(exact->Desc().height, 3);
    device().SetSamplerState(0, SamplerState::MinFilter, kFilterLinear);
    device().SetSamplerState(0, SamplerState::MagFilter, kFilterLinear);
    const auto drawn = [&](const std::shared_ptr<DeviceTexture>& texture, float end) {
        device().Clear(kClearTarget | kClearZBuffer, 0xff000000, 1.0f, 0);
        device().SetTexture(0, texture);
        Draw(QuadVertices(8, 0, 56, 48, 0.5f, 0xffffffff, 0, 0, end, end));
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(gl::ReadRenderTargetPixels(device(), 0, 0, kWidth, kHeight, pixels));
        return pixels;
    };
    const std::vector<uint32_t> own = drawn(exact, 1.0f), reference = drawn(padded, 0.75f);
    ASSERT_EQ(own.size(), reference.size());
    int differing = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        differing += !testing_support::ColorNear(own[i] & 0xffffff, reference[i] & 0xffffff, 1);
    }
    EXPECT_EQ(differing, 0);
    const uint32_t leftEdge = own[size_t(24 * kWidth + 8)];
    EXPECT_LT(leftEdge & 0xff, 8u) << std::hex << leftEdge;  // no blue from the right edge
    EXPECT_GT((leftEdge >> 16) & 0xff, 0x60u) << std::hex << leftEdge;  // red, half faded
    const uint32_t wrapped = drawn(bySize, 1.0f)[size_t(24 * kWidth + 8)];
    EXPECT_GT(wrapped & 0xff, 0x60u) << std::hex << wrapped;
}

TEST_F(GlDeviceTest, RenderTargetWithItsOwnDepthSurface) {
    auto target =
        device().CreateTexture(32, 32, kUsageRenderTarget, SurfaceFormat::X8R8G8B8, Pool::Default);
    auto depth = device().CreateDepthStencilSurface(32, 32, SurfaceFormat::D24S8, 0, 0);
    ASSERT_TRUE(target && depth);
    device().SetRenderTarget(target->Level0());
    device().SetDepthStencilSurface(depth);
    float projection[16];
    testing_support::PixelProjection(32, 32, projection);
    device().SetTransform(TransformType::Projection, projection);
    device().Clear(kClearTarget | kClearZBuffer, 0xff000000, 1.0f, 0);
    Draw(QuadVertices(0, 0, 32, 32, 0.2f, 0xffff0000));
    Draw(QuadVertices(0, 0, 32, 32, 0.7f, 0xff00ff00));  // behind: hidden
    ExpectRgb(16, 16, 0xff0000);
}

TEST_F(GlDeviceTest, ResetTakesTheNewSizeAndTheDefaults) {
    PresentParams params = m_window.params();
    params.width = 40;
    params.height = 30;
    device().SetRenderState(RenderState::CullMode, kCullNone);
    ASSERT_EQ(device().Reset(params), RenderResult::Ok);
    EXPECT_EQ(device().Params().width, 40);
    EXPECT_EQ(device().GetViewport(), (Viewport{0, 0, 40, 30, 0.0f, 1.0f}));
    EXPECT_EQ(device().States().Get(RenderState::CullMode), kCullCcw);
    device().Clear(kClearTarget, 0xff0000ff, 1.0f, 0);
    ExpectRgb(39, 29, 0x0000ff);
    ExpectRgb(0, 0, 0x0000ff);
}

#ifndef NDEBUG
TEST_F(GlDeviceTest, GlCallOffTheMainThreadStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_DEATH(
        {
            std::thread other([&] { device().Clear(kClearTarget, 0, 1.0f, 0); });
            other.join();
        },
        "off the main thread");
}
#endif

}  // namespace
