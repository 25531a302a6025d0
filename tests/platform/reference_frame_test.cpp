// A frame of the OpenGL device captured draw by draw and drawn again by the benchmarks' minimal
// loop gives the same pixels, whatever states the draws used that the loop can draw; what it
// cannot draw the same way is named instead. Also: a managed picture lets its CPU copy go once
// the device has its own, and the capture still gets its pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/support/frame_capture.h"
#include "platform/support/gl_reference_frame.h"
#include "platform/support/gl_reference_quads.h"
#include "platform/support/gl_support.h"
#include "support/gl_test_window.h"

namespace {

using namespace platform;
using testing_support::ColorVertex;
using testing_support::QuadVertices;

// The window, the projection and the pixels read back all use this size. Quads written as 0, 0,
// 64, 48 cover the whole frame, so those literals must change along with it.
constexpr int kWidth = 64, kHeight = 48;

class ReferenceFrameTest : public ::testing::Test {
public:
    // Also called by hand after each device Reset in the case loops, so that the pixel projection
    // is in force again before anything is drawn.
    void SetUp() override {
        if (!m_window.ok()) GTEST_SKIP() << "no OpenGL 3.3 context here";
        float projection[16];
        testing_support::PixelProjection(kWidth, kHeight, projection);
        device().SetTransform(TransformType::Projection, projection);
    }

    RenderDevice& device() { return m_window.device(); }

    // Takes whole triangles as a list. The vertices must not be empty, and each call binds its own
    // buffer, so a later draw in the same frame cannot overwrite the vertices of an earlier one.
    void Draw(const std::vector<ColorVertex>& vertices) {
        const uint32_t bytes = static_cast<uint32_t>(vertices.size() * sizeof(ColorVertex));
        auto buffer = device().CreateVertexBuffer(bytes, kUsageWriteOnly, 0x142, Pool::Managed);
        std::memcpy(buffer->Lock(0, 0, kLockNone), vertices.data(), bytes);
        buffer->Unlock();
        device().SetStreamSource(buffer, 0, sizeof(ColorVertex));
        // This code has to match ColorVertex: a position, a colour and one texture set, 12 + 4 + 8
        // = 24 bytes. A mismatch with the stride given above would make the device read the fields
        // at wrong offsets.
        device().SetFVF(0x142);
        // Six vertices make two triangles; one or two left over would be dropped by the division.
        device().DrawPrimitive(PrimitiveType::TriangleList, 0,
                               static_cast<uint32_t>(vertices.size() / 3));
    }

    // A picture of varied colours and alphas, as decoded pictures are made.
    std::shared_ptr<DeviceTexture> Picture(int width = 4, int height = 4) {
        std::vector<uint8_t> pixels(size_t(width) * height * 4);
        // The bytes run 11, 48, 85, 122, then wrap at 256. As 37 is odd, no value comes twice
        // within 256 bytes, so the 64 bytes of a 4x4 picture all differ and a misplaced texel
        // shows. Every fourth byte is an alpha: 122, 14, 162, 54 and so on, on both sides of the
        // 0x80 used by the alpha test.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + 11);
        return device().CreateTextureWithPixels(width, height, SurfaceFormat::A8R8G8B8,
                                                Pool::Managed, std::move(pixels));
    }

    // Sets stage 0 alone, with colour and alpha chosen separately. All six values are written each
    // time, so nothing from an earlier call in the same frame lingers.
    void SetStage(uint32_t colourOp, uint32_t colourArg1, uint32_t colourArg2, uint32_t alphaOp,
                  uint32_t alphaArg1, uint32_t alphaArg2) {
        device().SetTextureStageState(0, StageState::ColorOp, colourOp);
        device().SetTextureStageState(0, StageState::ColorArg1, colourArg1);
        device().SetTextureStageState(0, StageState::ColorArg2, colourArg2);
        device().SetTextureStageState(0, StageState::AlphaOp, alphaOp);
        device().SetTextureStageState(0, StageState::AlphaArg1, alphaArg1);
        device().SetTextureStageState(0, StageState::AlphaArg2, alphaArg2);
    }

    // The frame as the device draws it, then as the minimal loop draws its capture.
    void Compare(const std::function<void()>& frame) {
        FrameCapture capture;
        std::vector<uint32_t> drawn, redrawn;
        ASSERT_TRUE(CaptureFrame(device(), capture, [&] {
            device().Clear(kClearTarget | kClearZBuffer, 0xff202020, 1.0f, 0);
            frame();
            // Read inside the captured frame, while the target still holds what was just drawn. A
            // failure here leaves only the lambda, and Compare goes on to its own checks.
            ASSERT_TRUE(gl::ReadRenderTargetPixels(device(), 0, 0, kWidth, kHeight, drawn));
        }));
        // The message is built only when the check fails, so front() is never asked of an empty
        // list.
        ASSERT_TRUE(capture.Unsupported().empty()) << capture.Unsupported().front();
        gl::ReferenceFrame reference(capture);
        ASSERT_TRUE(reference.ok());
        // The clear colour must equal the one given to Clear above, or every pixel that no quad
        // covers would count as differing.
        reference.Draw(0xff202020, m_window.window(), &redrawn);
        // The loop issues its own GL calls, so what the device remembers of the GL state may no
        // longer hold. It is dropped before the next case draws with the same device.
        gl::ForgetGlState(device());
        // The loop below indexes both vectors by the length of the first, so unequal sizes have to
        // stop here.
        ASSERT_EQ(drawn.size(), redrawn.size());
        int differing = 0;
        // Pixels must be equal bit for bit, with no tolerance. Counting them gives one failure
        // message instead of one for each pixel.
        for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != redrawn[i];
        EXPECT_EQ(differing, 0) << "of " << drawn.size() << " pixels";
    }

    // Built before SetUp runs and shared by all the cases of one test, which is why the loops
    // reset the device between cases.
    testing_support::GlTestWindow m_window{kWidth, kHeight};
};

TEST_F(ReferenceFrameTest, TheMinimalLoopDrawsTheCapturedFrameAgain) {
    struct Case {
        const char* name;
        std::function<void(ReferenceFrameTest&)> frame;
    };
    const Case cases[] = {
        {"texture x diffuse, blended, a texture offset",
         [](ReferenceFrameTest& t) {
             t.device().SetTexture(0, t.Picture());
             // The vertex alpha 0xc0 scales the picture's own: a texel alpha of 122 becomes about
             // 122 * 192 / 255 = 92, so the blend below really mixes with the clear colour.
             t.SetStage(kTopModulate, kTaTexture, kTaDiffuse, kTopModulate, kTaTexture,
                        kTaDiffuse);
             t.device().SetRenderState(RenderState::AlphaBlendEnable, 1);
             t.device().SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
             t.device().SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
             t.device().SetTextureStageState(0, StageState::TextureTransformFlags, kTtffCount2);
             // With two coordinates a set counts as (u, v, 1), so the offset sits in the third
             // row, not in the fourth as in a world matrix. Here u = 0.5 becomes 0.8 and v = 0.5
             // becomes 0.6.
             const float offset[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0.3f, 0.1f, 1, 0, 0, 0, 0, 1};
             t.device().SetTransform(TextureTransform(0), offset);
             t.Draw(QuadVertices(4, 4, 60, 44, 0.5f, 0xc080ff40));
         }},
        {"texture x factor, then diffuse alone over it, culled and not",
         [](ReferenceFrameTest& t) {
             t.device().SetTexture(0, t.Picture());
             t.SetStage(kTopModulate, kTaTexture, kTaTFactor, kTopSelectArg1, kTaTexture,
                        kTaTFactor);
             t.device().SetRenderState(RenderState::TextureFactor, 0x80ff40c0);
             t.Draw(QuadVertices(0, 0, 40, 30, 0.5f, 0xffffffff));
             t.SetStage(kTopSelectArg1, kTaDiffuse, kTaTexture, kTopDisable, kTaDiffuse,
                        kTaDiffuse);
             t.device().SetRenderState(RenderState::CullMode, kCullNone);
             std::vector<ColorVertex> reversed = QuadVertices(20, 20, 64, 48, 0.5f, 0xff3060a0);
             // Swapping two corners turns the winding of the first triangle only. The quad then
             // holds one triangle of each winding, and both appear only while culling is off.
             std::swap(reversed[1], reversed[2]);
             t.Draw(reversed);
         }},
        {"a picture of 3x5 texels magnified and filtered, past its edges",
         [](ReferenceFrameTest& t) {
             t.device().SetTexture(0, t.Picture(3, 5));
             t.SetStage(kTopSelectArg1, kTaTexture, kTaDiffuse, kTopSelectArg1, kTaTexture,
                        kTaDiffuse);
             t.device().SetSamplerState(0, SamplerState::MinFilter, kFilterLinear);
             t.device().SetSamplerState(0, SamplerState::MagFilter, kFilterLinear);
             // The coordinates reach a quarter of the picture beyond each edge, so addressing and
             // filtering across the border are both compared. In width, 1.5 * 3 = 4.5 texels
             // spread over 56 pixels.
             t.Draw(QuadVertices(4, 4, 60, 44, 0.5f, 0xffffffff, -0.25f, -0.25f, 1.25f, 1.25f));
         }},
        {"depth tested and an alpha test",
         [](ReferenceFrameTest& t) {
             t.device().SetRenderState(RenderState::ZEnable, 1);
             t.device().SetRenderState(RenderState::ZWriteEnable, 1);
             // Modulating with no texture bound must also come out the same in both drawings.
             t.device().SetTexture(0, nullptr);
             t.SetStage(kTopModulate, kTaTexture, kTaDiffuse, kTopModulate, kTaTexture,
                        kTaDiffuse);
             t.Draw(QuadVertices(0, 0, 40, 48, 0.3f, 0xff00ff00));
             t.Draw(QuadVertices(20, 0, 64, 48, 0.6f, 0xffff0000));  // behind, where they meet
             t.device().SetRenderState(RenderState::AlphaTestEnable, 1);
             t.device().SetRenderState(RenderState::AlphaFunc, kCmpGreater);
             t.device().SetRenderState(RenderState::AlphaRef, 0x80);
             t.device().SetTexture(0, t.Picture());
             // Nearest of the three, so depth lets it through and the alpha test alone decides.
             // The comparison is strict: a texel alpha of 162 is drawn, while 122 leaves the quads
             // behind visible.
             t.Draw(QuadVertices(10, 10, 54, 38, 0.1f, 0xffffffff));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case leaves its blending, culling or tests switched on, so each one starts from a
        // reset device.
        m_window.device().Reset(m_window.params());
        SetUp();
        Compare([&] { c.frame(*this); });
    }
}

TEST_F(ReferenceFrameTest, WhatTheMinimalLoopCannotDrawIsNamed) {
    struct Case {
        const char* name;
        std::function<void(ReferenceFrameTest&)> states;
        const char* reason;
    };
    const Case cases[] = {
        {"an added colour",
         [](ReferenceFrameTest& t) {
             t.SetStage(kTopAdd, kTaTexture, kTaDiffuse, kTopModulate, kTaTexture, kTaDiffuse);
         },
         "a stage operation other than selecting or modulating"},
        {"clip planes",
         [](ReferenceFrameTest& t) {
             // The render state is a mask with one bit for each plane, so the 1 below switches on
             // plane 0, the one set here.
             const float plane[4] = {1, 0, 0, 0};
             t.device().SetClipPlane(0, plane);
             t.device().SetRenderState(RenderState::ClipPlaneEnable, 1);
         },
         "clip planes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_window.device().Reset(m_window.params());
        SetUp();
        FrameCapture capture;
        CaptureFrame(device(), capture, [&] {
            c.states(*this);
            Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
        });
        // Exactly one reason is expected, so a supported state wrongly named beside the real one
        // fails too. The check also guards front() below and, being fatal, ends the remaining
        // cases.
        ASSERT_EQ(capture.Unsupported().size(), 1u);
        EXPECT_EQ(capture.Unsupported().front(), c.reason);
    }
}

TEST_F(ReferenceFrameTest, AManagedPictureLetsItsCpuCopyGoOnceDrawn) {
    auto picture = Picture();
    auto lockable = device().CreateTexture(4, 4, kUsageNone, SurfaceFormat::A8R8G8B8,
                                           Pool::Managed);
    // Copied before the draw, because the shadow is emptied by it and its pointer could not be
    // used afterwards.
    const std::vector<uint8_t> pixels(picture->Shadow().Data(),
                                      picture->Shadow().Data() + picture->Shadow().Size());
    FrameCapture capture;
    CaptureFrame(device(), capture, [&] {
        // The order matters: the picture is drawn first, and the last check expects it at index 0
        // of the captured textures.
        for (const auto& texture : {picture, lockable}) {
            device().SetTexture(0, texture);
            Draw(QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff));
        }
    });
    EXPECT_EQ(picture->Shadow().Size(), 0u);
    EXPECT_EQ(picture->LockRect().bits, nullptr);
    // A texture made to be locked keeps its copy, and with it its later changes.
    ASSERT_NE(lockable->LockRect().bits, nullptr);
    lockable->UnlockRect();
    // The capture reads the picture back from the device's own copy.
    ASSERT_EQ(capture.Textures().size(), 2u);
    EXPECT_EQ(capture.Textures()[0].bgra, pixels);
}

}  // namespace
