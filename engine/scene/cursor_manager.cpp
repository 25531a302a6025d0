/*
 * Keeps the pointer's chosen shape and visibility and shows them through the system pointer or as
 * a model drawn at the mouse point. Changes of shape, visibility or mode are recorded under the
 * lock and marked pending. FlushLocked passes them to the system on the thread that built the
 * manager; on another thread it leaves them pending until Update runs. Draw does its work in
 * software mode alone. The mutex is not recursive, so SelectLocked, FlushLocked and System expect
 * it held and must not call a method that takes it.
 */
#include "scene/cursor_manager.h"

#include <cstdio>
#include <cstdlib>

#include "core/app/win32_application.h"
#include "core/config.h"
#include "core/input/input_manager.h"
#include "core/resources/resource_handle.h"
#include "core/xml/xml_node.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "platform/platform_factory.h"
#include "scene/cursor_resource.h"

namespace {

// This size stands in while there is no graphics device or its screen rectangle is empty.
constexpr float kDefaultScreenWidth = 1024.0f;
constexpr float kDefaultScreenHeight = 768.0f;
// From z = -1000, looking at the origin, these planes take in z from -999 to 1000, so a model
// drawn at z = 0 has about as much room in front of it as behind.
constexpr float kCameraNear = 1.0f;
constexpr float kCameraFar = 2000.0f;
constexpr float kCameraZ = -1000.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct HardwareCursorId {
    const char* name;
    int id;
};
constexpr HardwareCursorId kHardwareCursors[] = {
    {"cursor", 102}, {"dialog", 103}, {"hours", 105}, {"lens", 104}};

// Both numbers must match. A missing or non-numeric value becomes 0 in atoi and so does not match.
bool IsLowQualitySize() {
    cConfig* config = cConfig::Instance();
    return std::atoi(config->GetValue("video.width").c_str()) == 800 &&
           std::atoi(config->GetValue("video.height").c_str()) == 600;
}

}  // namespace

std::unique_ptr<platform::Cursor> cCursorSystem::Create(const CursorImage& cursor) {
    return platform::CreateCursor(cursor.image.bgra.data(), cursor.image.width,
                                  cursor.image.height, cursor.hotX, cursor.hotY);
}

void cCursorSystem::Select(const platform::Cursor* cursor) {
    cWin32Application::Instance()->SetCursor(cursor);
}

void cCursorSystem::SetVisible(bool visible) {
    platform::SetCursorVisible(visible);
}

// The constructing thread becomes the only one FlushLocked accepts. Built elsewhere, the manager
// would never pass on changes or updates made by the main thread.
cCursorManager::cCursorManager() : m_mainThread(std::this_thread::get_id()) {
    SetupCamera();
}

cCursorManager::~cCursorManager() = default;

void cCursorManager::SetSystem(std::unique_ptr<cCursorSystem> system) {
    std::lock_guard lock(m_lock);
    m_system = std::move(system);
}

cCursorSystem& cCursorManager::System() {
    // The default driver is made at first use. Callers hold the lock, because this may write
    // m_system.
    if (!m_system) m_system = std::make_unique<cCursorSystem>();
    return *m_system;
}

void cCursorManager::RegisterCursors(const cXmlNode* cursors) {
    // Each call in this method takes the lock itself, so it must not be held here.
    SetHardwareMode(IsLowQualitySize());
    for (const HardwareCursorId& cursor : kHardwareCursors) AddHardwareCursor(cursor.name, cursor.id);
    for (const cXmlNode* cursor = cursors ? cursors->GetFirstChild() : nullptr; cursor;
         cursor = cursor->GetNext()) {
        if (cursor->name != "cursor") continue;
        const std::string name = GetAttribute(*cursor, "name", "");
        SetCursorModel(name, GetAttribute(*cursor, "model", ""));
        const std::string offset = GetAttribute(*cursor, "offset", "");
        Vec3 hotspot;
        // All three numbers are needed: "4 8 0" sets a hotspot, while "4 8" yields 2 and sets
        // none.
        if (std::sscanf(offset.c_str(), "%f %f %f", &hotspot.x, &hotspot.y, &hotspot.z) == 3) {
            SetHotspot(name, hotspot);
        }
    }
    // Comes after the registrations, because selecting a name that has no shape yet would change
    // nothing on screen.
    SetCursor("cursor");
    SetVisible(true);
    SetupCamera();
}

void cCursorManager::SetCursorModel(const std::string& name, const std::string& modelName) {
    // Built before the lock is taken, so that whatever work it does cannot hold up a thread that
    // is drawing.
    const ModelHolder holder(modelName);
    std::lock_guard lock(m_lock);
    m_softwareCursors[name].SetModel(holder);
}

void cCursorManager::SetHotspot(const std::string& name, const Vec3& offset) {
    std::lock_guard lock(m_lock);
    // The current cursor works with a copy in m_hotspot, so a new offset takes effect when the
    // name is next selected.
    m_hotspots[name] = offset;
}

void cCursorManager::AddHardwareCursor(const std::string& name, int resourceId) {
    std::lock_guard lock(m_lock);
    if (m_hardwareCursors.count(name)) return;
    const ResourceHandle<cCursorResource> picture("cursor_" + std::to_string(resourceId));
    std::unique_ptr<platform::Cursor> cursor;
    if (picture && !picture->GetImage().image.Empty()) cursor = System().Create(picture->GetImage());
    // A null entry is stored on purpose: the name then counts as registered, so later calls return
    // early and selecting it passes null on to the system.
    m_hardwareCursors[name] = std::move(cursor);
}

void cCursorManager::SetCursor(const std::string& name) {
    std::lock_guard lock(m_lock);
    SelectLocked(name);
    FlushLocked();
}

void cCursorManager::SelectLocked(const std::string& name) {
    // Recorded even when the present mode has no such shape, so that a later mode change can still
    // select it.
    m_name = name;
    if (m_hardwareMode) {
        if (m_hardwareCursors.count(name)) m_selectPending = true;
        return;
    }
    const auto model = m_softwareCursors.find(name);
    if (model == m_softwareCursors.end()) return;
    // The pointer stays valid as names are added, since std::map does not move its elements and no
    // entry is erased here.
    m_current = &model->second;
    const auto hotspot = m_hotspots.find(name);
    if (hotspot != m_hotspots.end()) m_hotspot = hotspot->second;
}

void cCursorManager::SetVisible(bool visible) {
    std::lock_guard lock(m_lock);
    m_visible = visible;
    m_visibilityPending = true;
    FlushLocked();
}

void cCursorManager::SetHardwareMode(bool hardware) {
    std::lock_guard lock(m_lock);
    if (hardware == m_hardwareMode) return;
    m_hardwareMode = hardware;
    // The new mode must already be set, as SelectLocked chooses between the two sets of cursors by
    // it.
    SelectLocked(m_name);
    m_visibilityPending = true;
    FlushLocked();
}

void cCursorManager::FlushLocked() {
    // Returning here leaves both flags raised. If a loader thread selects "hours", the next Update
    // on the main thread performs the selection; after several changes in between, only the last
    // name is looked up.
    if (std::this_thread::get_id() != m_mainThread) return;
    if (m_selectPending && m_hardwareMode) {
        const auto cursor = m_hardwareCursors.find(m_name);
        if (cursor != m_hardwareCursors.end()) System().Select(cursor->second.get());
    }
    // The system pointer stays hidden in software mode: the model stands in for it.
    if (m_visibilityPending) System().SetVisible(m_hardwareMode && m_visible);
    // A selection still pending when the mode has turned to software is dropped, which loses
    // nothing: going back to hardware mode selects the name again.
    m_selectPending = false;
    m_visibilityPending = false;
}

// Run by the constructor and again at registration, since the graphics device may not have
// existed, or had a size, the first time.
void cCursorManager::SetupCamera() {
    std::lock_guard lock(m_lock);
    m_screenWidth = kDefaultScreenWidth;
    m_screenHeight = kDefaultScreenHeight;
    if (cGraphics* graphics = cGraphics::InstancePointer()) {
        const cGraphics::ScreenRect& screen = graphics->GetScreenRect();
        if (screen.width > 0 && screen.height > 0) {
            m_screenWidth = float(screen.width);
            m_screenHeight = float(screen.height);
        }
    }
    m_camera.SetOrtho(0.0f, 0.0f, m_screenWidth, m_screenHeight, kCameraNear, kCameraFar);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0.0f, 0.0f, kCameraZ));
    LookAt(placement, Vec3(0.0f, 0.0f, 0.0f));
    m_camera.SetView(placement);
}

void cCursorManager::Update(float dt) {
    std::lock_guard lock(m_lock);
    FlushLocked();
    // The model's animation stands still in hardware mode, but goes on while the cursor is merely
    // hidden.
    if (!m_hardwareMode && m_current) m_current->Update(dt);
}

void cCursorManager::HideUntilMoved() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (!input) return;
    std::lock_guard lock(m_lock);
    m_hiddenUntilMoved = true;
    m_hiddenAtX = input->GetMousePosition().x;
    m_hiddenAtY = input->GetMousePosition().y;
}

void cCursorManager::Draw() {
    std::lock_guard lock(m_lock);
    if (m_hardwareMode || !m_visible || !m_current) return;
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics) return;
    const InputVector& mouse = cInputManager::Instance()->GetMousePosition();
    if (m_hiddenUntilMoved) {
        // Exact comparison of floats is right here: these are stored copies of the same source,
        // equal until the mouse reports another position.
        if (mouse.x == m_hiddenAtX && mouse.y == m_hiddenAtY) return;
        m_hiddenUntilMoved = false;
    }
    // The input manager reports the logical screen, which the camera spans one to one.
    Viewport screen;
    screen.width = uint32_t(m_screenWidth);
    screen.height = uint32_t(m_screenHeight);
    // Turns the mouse point into the camera's world coordinates. The camera is orthographic and
    // looks straight along z, so the ray's x and y hold at every depth and can be used at z = 0.
    const std::optional<Ray> ray =
        m_camera.ScreenToRay(Vec3(mouse.x, mouse.y, 0.0f), kIdentityMatrix, screen);
    if (!ray) return;
    // The previous camera is not restored, so whatever is drawn afterwards has to apply its own.
    m_camera.Apply(*graphics);
    Matrix world;
    MakeTranslationMatrix(world,
                          Vec3(ray->origin.x + m_hotspot.x, ray->origin.y + m_hotspot.y, 0.0f));
    graphics->SetWorldMatrix(world);
    // Without depth testing the cursor cannot vanish behind the scene. It is switched on again
    // afterwards whatever it was before.
    graphics->EnableDepth(false);
    m_current->Render(kWhite);
    graphics->EnableDepth(true);
}

std::string cCursorManager::GetCurrentName() const {
    // The name is copied while the lock is held, as another thread may be replacing it.
    std::lock_guard lock(m_lock);
    return m_name;
}

bool cCursorManager::IsHardwareMode() const {
    std::lock_guard lock(m_lock);
    return m_hardwareMode;
}

bool cCursorManager::IsVisible() const {
    std::lock_guard lock(m_lock);
    return m_visible;
}

const cModelController* cCursorManager::GetCurrentModel() const {
    // The lock covers reading the pointer only, not the caller's later use of the model.
    std::lock_guard lock(m_lock);
    return m_current;
}

Vec3 cCursorManager::GetCurrentHotspot() const {
    std::lock_guard lock(m_lock);
    return m_hotspot;
}
