// The graphics device on the OpenGL backend in full screen and across resets, under SDL's
// offscreen driver: the back buffer keeps the chosen mode's size and is scaled onto the larger
// window with black bars, the cursor maps through the scaling, and a reset with render targets
// alive (released and remade by their owners) succeeds and leaves them drawable.
#include <gtest/gtest.h>

#include <memory>

#include "core/config.h"
#include "core/input/input_manager.h"
#include "graphics/graphics.h"
#include "graphics/stencil_buffer.h"
#include "graphics/support/hidden_window.h"
#include "graphics/vertex_buffer.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "support/gl_test_window.h"

namespace {

class GraphicsGlModes : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
        m_graphics = cGraphics::CreateInstance();
        auto system = platform::CreateRenderSystem({4096, 4096});
        ASSERT_TRUE(system);
        m_graphics->SetRenderSystem(std::move(system));
        m_graphics->SetWindow(&m_window);
        m_graphics->SetScreenRect(0, 0, 1024, 768);
    }
    void TearDown() override {
        delete m_graphics;
        delete cConfig::InstancePointer();
    }

    // One frame with a quad over the whole logical screen, presented.
    void DrawFrame(uint32_t argb) {
        m_graphics->BeginFrame();
        float projection[16];
        testing_support::PixelProjection(1024, 768, projection);
        platform::RenderDevice& device = *m_graphics->GetDevice();
        device.SetTransform(platform::TransformType::Projection, projection);
        cVertexBuffer quad(0x142);
        const auto vertices = testing_support::QuadVertices(0, 0, 1024, 768, 0.5f, argb);
        quad.SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
        quad.Select();
        m_graphics->DrawTriangles(0, 2);
        device.EndScene();
        device.Present();
    }

    uint32_t WindowRgb(int x, int y) {
        std::vector<uint32_t> pixel;
        EXPECT_TRUE(platform::gl::ReadWindowPixels(*m_graphics->GetDevice(), x, y, 1, 1, pixel));
        return pixel.empty() ? 0xdeadbeef : pixel[0] & 0xffffff;
    }

    cHiddenWindow m_window{1920, 1080};  // stands for a 1920x1080 desktop in full screen
    cGraphics* m_graphics = nullptr;
};

TEST_F(GraphicsGlModes, FullScreenScalesTheChosenModeOntoTheDesktopWithBars) {
    DisplaySettings settings;  // full screen 1024x768
    ASSERT_TRUE(m_graphics->Create(settings));
    EXPECT_EQ(m_graphics->GetBackBuffer()->Desc().width, 1024);
    EXPECT_EQ(m_graphics->GetBackBuffer()->Desc().height, 768);
    EXPECT_EQ(m_graphics->GetScreenAreaInWindow(), (platform::WindowArea{240, 0, 1440, 1080}));
    DrawFrame(0xff00ff00);
    EXPECT_EQ(WindowRgb(239, 540), 0x000000u);  // left bar
    EXPECT_EQ(WindowRgb(241, 540), 0x00ff00u);
    EXPECT_EQ(WindowRgb(1678, 540), 0x00ff00u);
    EXPECT_EQ(WindowRgb(1681, 540), 0x000000u);  // right bar

    // The low-quality mode means what it says, and the cursor maps through the scaling.
    cInputManager* input = cInputManager::Instance();
    settings.width = 800;
    settings.height = 600;
    ASSERT_TRUE(m_graphics->Reset(settings));
    EXPECT_EQ(m_graphics->GetBackBuffer()->Desc().width, 800);
    EXPECT_EQ(m_graphics->GetScreenAreaInWindow(), (platform::WindowArea{240, 0, 1440, 1080}));
    platform::Event centre;
    centre.type = platform::EventType::MouseMotion;
    centre.x = 960;
    centre.y = 540;
    input->HandleEvent(centre);
    input->Update(0.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().x, 512.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().y, 384.0f);
    delete input;
}

// What a render-target texture's owner does: releases it before a reset, remakes it after.
class TargetOwner : public cDirectXGraphicsObject {
public:
    TargetOwner() {
        Make();
        GraphicsObjectList::Join(this);
    }
    ~TargetOwner() override { GraphicsObjectList::Leave(this); }
    void OnLostDevice() override { texture.reset(); }
    void OnResetDevice() override { Make(); }

    std::shared_ptr<platform::DeviceTexture> texture;

private:
    void Make() {
        texture = GraphicsDevice()->CreateTexture(64, 64, platform::kUsageRenderTarget,
                                                  platform::SurfaceFormat::X8R8G8B8,
                                                  platform::Pool::Default);
    }
};

TEST_F(GraphicsGlModes, ResetWithLiveRenderTargetsSucceedsAndTheyDrawAfterwards) {
    DisplaySettings settings;
    settings.windowed = true;
    ASSERT_TRUE(m_graphics->Create(settings));
    TargetOwner owner;
    cStencilBuffer stencil;
    cVertexBuffer dynamic(0x142);
    dynamic.SetDynamic(true);
    const auto vertices = testing_support::QuadVertices(0, 0, 64, 64, 0.5f, 0xff0000ff);
    dynamic.SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
    DrawFrame(0xff00ff00);  // every GL object made

    settings.width = 800;
    settings.height = 600;
    ASSERT_TRUE(m_graphics->Reset(settings));
    ASSERT_TRUE(owner.texture);
    platform::RenderDevice& device = *m_graphics->GetDevice();
    m_graphics->SetRenderTarget(owner.texture->Level0());
    stencil.Apply();
    m_graphics->Clear(0xffff0000);
    float projection[16];
    testing_support::PixelProjection(64, 64, projection);
    device.SetTransform(platform::TransformType::Projection, projection);
    dynamic.SetVertices(vertices.data(), static_cast<unsigned>(vertices.size()));
    dynamic.Select();
    m_graphics->DrawTriangles(0, 2);
    std::vector<uint32_t> pixel;
    ASSERT_TRUE(platform::gl::ReadRenderTargetPixels(device, 32, 32, 1, 1, pixel));
    EXPECT_EQ(pixel[0] & 0xffffff, 0x0000ffu);
    RestoreDepthStencil();
    m_graphics->SetRenderTarget(nullptr);
}

}  // namespace
