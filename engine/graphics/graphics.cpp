/*
 * Creates, resets and tears down the render device, along with its window link, its surfaces and
 * the shared quad indices. Create makes the device and hands over to Reset, which also serves mode
 * changes and recovery on activation. Reset keeps a fixed order: lost notices, release of the
 * surfaces, window mode, device reset, viewport, fresh surfaces, reset notices. Other threads read
 * the device pointer through an atomic and the surfaces under a mutex.
 */
#include "graphics/graphics.h"

#include <vector>

#include "core/app/win32_application.h"
#include "core/config.h"
#include "core/log.h"
#include "graphics/application_window.h"
#include "platform/platform_factory.h"

namespace {

const char* const kVideoKeys[] = {"video.x",      "video.y",   "video.width",
                                  "video.height", "video.bpp", "video.window"};

}  // namespace

platform::RenderDevice* GraphicsDevice() {
    cGraphics* graphics = cGraphics::InstancePointer();
    return graphics ? graphics->GetDevice() : nullptr;
}

cGraphics::cGraphics() {
    m_requested = DisplaySettings{};
    cConfig* config = cConfig::Instance();
    for (const char* key : kVideoKeys) config->AddSavedKey(key);
    PropertyMap& properties = config->GetProperties();
    properties.BindInt("video.x", &m_requested.x);
    properties.BindInt("video.y", &m_requested.y);
    properties.BindInt("video.width", &m_requested.width);
    properties.BindInt("video.height", &m_requested.height);
    properties.BindInt("video.bpp", &m_requested.bpp);
    properties.BindBool("video.window", &m_requested.windowed);
    // Must exist before SetWindow runs, which registers this delegate; the same pointer is used
    // later to remove it.
    m_activation = SharedPtr<cDelegate<bool>>(
        new cMemberDelegate<cGraphics, bool>(this, &cGraphics::OnActivate));
    // The program builds the device after the application window exists.
    if (cWin32Application::InstancePointer()) {
        m_ownWindow = std::make_unique<cApplicationWindow>();
        SetWindow(m_ownWindow.get());
    }
}

// The listener goes first, so that no activation reaches an object being destroyed. Indices and
// surfaces are released while the device still exists, the shared pointer is nulled before the
// device is freed, and the render system that made the device goes last.
cGraphics::~cGraphics() {
    if (m_window) m_window->RemoveActivationListener(m_activation);
    m_quadIndices.SetCapacity(0);
    KeepSurfaces(nullptr, nullptr);
    m_devicePointer.store(nullptr);
    m_device.reset();
    m_system.reset();
}

// Moves the activation listener to the new window, so that only one window triggers recovery; null
// just detaches. The window is not owned through this pointer and must live until it is replaced
// here or this object is destroyed.
void cGraphics::SetWindow(cGraphicsWindow* window) {
    if (m_window) m_window->RemoveActivationListener(m_activation);
    m_window = window;
    if (m_window) m_window->AddActivationListener(m_activation);
}

void cGraphics::SetRenderSystem(std::unique_ptr<platform::RenderSystem> system) {
    m_system = std::move(system);
}

bool cGraphics::Create(const DisplaySettings& settings) {
    if (!m_system) m_system = platform::CreateRenderSystem();
    if (!m_system) LOG_FATAL("Direct3D creation failed");
    // The device starts windowed; the requested mode, and the window's, come with the reset
    // below, so the window changes mode once.
    DisplaySettings windowed = settings;
    windowed.windowed = true;
    const platform::PresentParams params = FillPresentParameters(windowed);
    m_device = m_system->CreateDevice(params);
    if (!m_device) {
        LOG_FATAL("Unable create 3d device");
        return false;
    }
    m_devicePointer.store(m_device.get());
    m_params = m_device->Params();
    KeepSurfaces(m_device->GetRenderTarget(), m_device->GetDepthStencilSurface());
    m_caps = m_device->Caps();
    // An all-zero rectangle counts as not set, and the logical screen takes the requested size.
    // Reset leaves it alone, so a later mode change does not alter the logical size.
    if (m_screenRect.x == 0 && m_screenRect.y == 0 && m_screenRect.width == 0 &&
        m_screenRect.height == 0) {
        m_screenRect.width = settings.width;
        m_screenRect.height = settings.height;
    }
    FillQuadIndices();
    return Reset(settings);
}

// Each quad is two triangles over four vertices: quad 1 gets 4, 5, 6 and 6, 7, 4. The 30000 quads
// make 180000 indices.
void cGraphics::FillQuadIndices() {
    std::vector<uint16_t> indices(static_cast<size_t>(kQuadCount) * 6);
    for (int quad = 0; quad < kQuadCount; ++quad) {
        // 16-bit indices: quad 16384 starts again at vertex 0, so callers draw at most 16384
        // quads per call.
        const uint16_t base = static_cast<uint16_t>((quad * 4) % 65536);
        const uint16_t six[6] = {base,
                                 static_cast<uint16_t>(base + 1),
                                 static_cast<uint16_t>(base + 2),
                                 static_cast<uint16_t>(base + 2),
                                 static_cast<uint16_t>(base + 3),
                                 base};
        std::copy(six, six + 6, indices.begin() + quad * 6);
    }
    m_quadIndices.SetIndices(indices.data(), static_cast<unsigned>(indices.size()));
}

// The chosen size can differ from the requested one, so callers go on with the returned
// parameters. Needs m_system to be set.
platform::PresentParams cGraphics::FillPresentParameters(const DisplaySettings& settings) {
    const DisplaySettings mode = ChooseDisplayMode(settings, *m_system);
    void* native = m_window ? m_window->GetNativeWindow() : nullptr;
    return MakePresentParams(mode, native);
}

bool cGraphics::Reset(const DisplaySettings& settings) {
    if (!m_device) return false;
    // Builder threads make no default-pool resource until the reset notices are through.
    const auto resources = GraphicsObjectList::ResourceLock();
    // Stored before the device is asked, so after a failed reset OnActivate tries again with the
    // same settings.
    m_inUse = settings;
    GraphicsObjectList::NotifyLost();
    // Released, and forgotten: a failed reset must not leave them to be used.
    KeepSurfaces(nullptr, nullptr);
    m_params = FillPresentParameters(settings);
    // The one place the window changes mode: full screen covers the desktop at its own video
    // mode, and the device scales the back buffer of the chosen size onto it.
    if (m_window) {
        m_window->SetWindowMode(settings.x, settings.y, m_params.width, m_params.height,
                                !m_params.windowed);
    }
    const platform::RenderResult result = m_device->Reset(m_params);
    // After a failure the listed objects have had their lost notice but no reset notice, and the
    // surfaces stay null until a later Reset succeeds.
    if (result != platform::RenderResult::Ok) {
        LOG_ERROR("Reset error: %x\n", static_cast<unsigned>(result));
        return false;
    }
    m_params = m_device->Params();
    m_depthOn = true;
    m_device->SetRenderState(platform::RenderState::ZEnable, 1);
    m_device->SetRenderState(platform::RenderState::ZWriteEnable, 1);
    UpdateViewport();
    // Fetched before the reset notices, so that objects rebuilding themselves find the new
    // surfaces.
    KeepSurfaces(m_device->GetRenderTarget(), m_device->GetDepthStencilSurface());
    GraphicsObjectList::NotifyReset();
    PublishCursorMapping();
    return true;
}

// Replaces both surfaces under one lock. The getters hand out shared pointers, so a caller on
// another thread keeps its surface alive even when a reset drops it here.
void cGraphics::KeepSurfaces(std::shared_ptr<platform::DeviceSurface> backBuffer,
                             std::shared_ptr<platform::DeviceSurface> depth) {
    std::lock_guard<std::mutex> guard(m_surfaceMutex);
    m_backBuffer = std::move(backBuffer);
    m_depthSurface = std::move(depth);
}

std::shared_ptr<platform::DeviceSurface> cGraphics::GetDepthStencilSurface() const {
    std::lock_guard<std::mutex> guard(m_surfaceMutex);
    return m_depthSurface;
}

std::shared_ptr<platform::DeviceSurface> cGraphics::GetBackBuffer() const {
    std::lock_guard<std::mutex> guard(m_surfaceMutex);
    return m_backBuffer;
}

// Recovers the device when the window becomes active again; a device that is ready is not reset.
void cGraphics::OnActivate(bool active) {
    if (active && m_device && !IsDeviceReady()) Reset(m_inUse);
}

bool cGraphics::IsDeviceReady() {
    return m_device && m_device->TestCooperativeLevel() == platform::RenderResult::Ok;
}
