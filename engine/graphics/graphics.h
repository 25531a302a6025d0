// The graphics device of the program: it turns the configured display settings into a device,
// starts every frame with a fixed set of states, draws triangle lists for the other graphics
// classes, keeps the current transforms that shaders and particles read, and brings the device
// back after a loss or a change of display mode, telling the device-loss list before and after.
// Main thread, except that builder threads create and fill resources (see GraphicsObjectList).
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "core/singleton.h"
#include "graphics/camera_target.h"
#include "graphics/display_mode.h"
#include "graphics/graphics_object.h"
#include "graphics/graphics_window.h"
#include "graphics/index_buffer.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/matrix.h"
#include "platform/render_device.h"

class cTexture;
struct Image;

class cGraphics : public cDirectXGraphicsObject,
                  public Singletone<cGraphics>,
                  public cCameraTarget {
public:
    static constexpr int kQuadCount = 30000;
    static constexpr int kStageCount = 8;

    // Binds the six video keys of the configuration (saved at exit) and listens for activation
    // when a window is already known.
    cGraphics();
    ~cGraphics() override;

    // Before Create: the window to draw into (default: the application's, when it exists at
    // construction) and where devices come from (default: the platform factory's).
    void SetWindow(cGraphicsWindow* window);
    void SetRenderSystem(std::unique_ptr<platform::RenderSystem> system);

    // Fatal errors when no render system or no device can be had.
    bool Create(const DisplaySettings& settings);
    // New settings, or recovery of a lost device. False (logged) when the device refuses.
    bool Reset(const DisplaySettings& settings);
    void OnActivate(bool active);
    bool IsDeviceReady();

    void BeginFrame();
    // Clears the current render target and depth (1.0), e.g. before drawing into a texture.
    void Clear(uint32_t argb);
    void SetWorldMatrix(const Matrix& m);
    // Stage 0 = texture x diffuse for colour and alpha; counts the triangles.
    void DrawTriangles(int startVertex, int triangleCount);
    // Vertices from `baseVertex` on are read as if they were the first: quads past what the
    // 16-bit shared quad indices address draw in further batches.
    void DrawIndexedTriangles(int vertexCount, int triangleCount, int baseVertex = 0);
    void EnableDepth(bool on) override;
    bool IsDepthOn() const { return m_depthOn; }
    // A texture level becomes render target 0; null restores the back buffer and the
    // pillarbox viewport with it.
    void SetRenderTarget(const std::shared_ptr<platform::DeviceSurface>& target);
    // Level 0 of the texture becomes render target 0; null restores the back buffer.
    void SetRenderTarget(cTexture* texture);
    BoundingBox GetViewportBox() const;
    void SetClipRect(bool on, const BoundingBox& box) override;
    void SetScreenRect(int x, int y, int width, int height);
    void UpdateViewport();
    // The part of the window that shows the logical screen: the viewport carried through the
    // device's scaling and bars onto the window, in window coordinates.
    platform::WindowArea GetScreenAreaInWindow() const;
    // The frame drawn so far on the back buffer, the viewport's part of it, opaque; false when
    // the device cannot read its pixels back. Before Present.
    bool CaptureScreen(Image& out);

    // cCameraTarget.
    void ApplyViewport() override;
    void SetViewProjectionTransforms(const Matrix& view, const Matrix& projection) override;
    void SetViewProjectionMatrix(const Matrix& viewProjection) override;
    void SetCurrentCamera(const cCamera* camera) override { m_camera = camera; }

    platform::RenderDevice* GetDevice() const { return m_devicePointer.load(); }
    const platform::DeviceCaps& GetCaps() const { return m_caps; }
    // The device's own surfaces as last fetched; null after a failed reset. Any thread (stencil
    // buffers are made on builder threads).
    std::shared_ptr<platform::DeviceSurface> GetDepthStencilSurface() const;
    std::shared_ptr<platform::DeviceSurface> GetBackBuffer() const;
    const Matrix& GetWorldMatrix() const { return m_world; }
    const Matrix& GetViewProjectionMatrix() const { return m_viewProjection; }
    // Made on request: only effects read it, while every object sets its world matrix.
    const Matrix& GetWorldViewProjectionMatrix() const;
    // The view of the camera applied last; stays valid after that camera is gone.
    const Matrix& GetLastView() const { return m_lastView; }
    const cCamera* GetCurrentCamera() const { return m_camera; }
    int GetTriangleCount() const { return m_triangles; }
    // For draws made on the device directly (models).
    void AddTriangles(int count) { m_triangles += count; }
    bool IsStageInUse(int stage) const;
    void SetStageInUse(int stage, bool inUse);
    bool IsPillarboxed() const { return m_pillarbox; }
    const platform::Viewport& GetViewport() const { return m_viewport; }
    DisplaySettings& GetRequestedSettings() { return m_requested; }
    const DisplaySettings& GetSettingsInUse() const { return m_inUse; }
    struct ScreenRect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    const ScreenRect& GetScreenRect() const { return m_screenRect; }
    cIndexBuffer& GetQuadIndexBuffer() { return m_quadIndices; }

private:
    platform::PresentParams FillPresentParameters(const DisplaySettings& settings);
    void FillQuadIndices();
    void SetStageZeroTextureTimesDiffuse();
    // Tells the input manager how window positions map to the logical screen, when that or the
    // input manager changed since it was last told.
    void PublishCursorMapping();
    void KeepSurfaces(std::shared_ptr<platform::DeviceSurface> backBuffer,
                      std::shared_ptr<platform::DeviceSurface> depth);

    std::unique_ptr<platform::RenderSystem> m_system;
    std::unique_ptr<platform::RenderDevice> m_device;
    std::atomic<platform::RenderDevice*> m_devicePointer{nullptr};
    cGraphicsWindow* m_window = nullptr;
    std::unique_ptr<cGraphicsWindow> m_ownWindow;
    SharedPtr<cDelegate<bool>> m_activation;
    platform::DeviceCaps m_caps;
    platform::PresentParams m_params;
    mutable std::mutex m_surfaceMutex;
    std::shared_ptr<platform::DeviceSurface> m_backBuffer;
    std::shared_ptr<platform::DeviceSurface> m_depthSurface;
    bool m_depthOn = true;
    const cCamera* m_camera = nullptr;
    DisplaySettings m_requested;
    DisplaySettings m_inUse;
    bool m_pillarbox = false;
    ScreenRect m_screenRect;
    cIndexBuffer m_quadIndices;
    int m_triangles = 0;
    platform::Viewport m_viewport;
    Matrix m_world = kIdentityMatrix;
    Matrix m_viewProjection = kIdentityMatrix;
    mutable Matrix m_worldViewProjection = kIdentityMatrix;
    mutable bool m_worldViewProjectionStale = false;
    Matrix m_lastView = kIdentityMatrix;
    std::array<bool, kStageCount> m_stageInUse{};
    const void* m_mappedInput = nullptr;
    platform::WindowArea m_cursorArea;
};

// The device of the graphics singleton, or null before Create (any thread).
platform::RenderDevice* GraphicsDevice();

// Registers the resource types of the graphics classes (textures, effects, fonts, particles and
// models) and their file extensions with the resource manager; a start-up step, before any
// group is loaded.
void RegisterGraphicsResourceTypes();
