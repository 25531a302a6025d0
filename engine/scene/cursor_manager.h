// The mouse pointer's named shapes ("cursor", "dialog", "lens", "hours"). Each name may have a
// hardware cursor (a picture the system shows) and a software cursor (an animated model drawn
// at the mouse point after the scene, moved by the name's hotspot). Hardware mode shows the
// system pointer and draws nothing; software mode hides the system pointer and draws the model.
// Threads: the location loader switches the shape while the main thread draws, so the state
// is locked. The system pointer is only ever touched on the thread that built the manager (the
// main thread); a change made elsewhere reaches it at the next Update.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/singleton.h"
#include "graphics/camera.h"
#include "graphics/math/vec3.h"
#include "graphics/model/model_controller.h"
#include "platform/cursor.h"

struct CursorImage;
class cXmlNode;

// The system pointer as the cursor manager drives it: the platform through the application by
// default; tests record the calls instead.
class cCursorSystem {
public:
    virtual ~cCursorSystem() = default;
    // Null when the system refuses the picture.
    virtual std::unique_ptr<platform::Cursor> Create(const CursorImage& image);
    // Null shows the system's own arrow.
    virtual void Select(const platform::Cursor* cursor);
    virtual void SetVisible(bool visible);
};

class cCursorManager : public Singletone<cCursorManager> {
public:
    cCursorManager();
    ~cCursorManager() override;

    // Replaces the system pointer's driver (null: the platform's); before any hardware cursor.
    void SetSystem(std::unique_ptr<cCursorSystem> system);

    // The start-up's registration: hardware mode exactly at the 800x600 size, the four hardware
    // cursors, the drawn ones of the game configuration's "cursors" list (each "cursor" element
    // with "name", "model" and an optional "offset" of three numbers; null: none), then the
    // arrow, shown. Main thread.
    void RegisterCursors(const cXmlNode* cursors);

    // The name's model, made on demand; a model that is not found leaves it drawing nothing.
    void SetCursorModel(const std::string& name, const std::string& modelName);
    void SetHotspot(const std::string& name, const Vec3& offset);
    // The hardware cursor "cursor_<id>" under name, unless the name has one already; a picture
    // that is missing or refused is kept as none (the system arrow). Main thread.
    void AddHardwareCursor(const std::string& name, int resourceId);
    // Remembers the name and shows its shape in the present mode; a name without a shape in
    // that mode keeps the shape on screen. Any thread.
    void SetCursor(const std::string& name);
    void SetVisible(bool visible);
    // Re-selects the current name and re-applies the visibility in the new mode.
    void SetHardwareMode(bool hardware);
    // The cursor camera over the graphics device's screen.
    void SetupCamera();
    // Advances the software cursor's model; applies a change made off the main thread.
    void Update(float dt);
    // The software cursor at the mouse point (nothing in hardware mode or while hidden).
    void Draw();
    // Typing calls this: the drawn cursor leaves the screen until the mouse moves, so that it
    // never stands on the letters being typed.
    void HideUntilMoved();

    std::string GetCurrentName() const;
    bool IsHardwareMode() const;
    bool IsVisible() const;
    // Null while no software cursor has been chosen.
    const cModelController* GetCurrentModel() const;
    Vec3 GetCurrentHotspot() const;

private:
    void SelectLocked(const std::string& name);
    // The system pointer follows the state now on the main thread, else at the next Update.
    void FlushLocked();
    cCursorSystem& System();

    mutable std::mutex m_lock;
    std::map<std::string, cModelController> m_softwareCursors;
    std::map<std::string, Vec3> m_hotspots;
    std::map<std::string, std::unique_ptr<platform::Cursor>> m_hardwareCursors;
    cModelController* m_current = nullptr;
    Vec3 m_hotspot;
    cCamera m_camera;
    float m_screenWidth = 0.0f;
    float m_screenHeight = 0.0f;
    std::string m_name;
    bool m_visible = false;
    bool m_hardwareMode = false;
    bool m_hiddenUntilMoved = false;
    float m_hiddenAtX = 0.0f;
    float m_hiddenAtY = 0.0f;
    // Changes the system pointer has still to follow.
    bool m_selectPending = false;
    bool m_visibilityPending = false;
    std::unique_ptr<cCursorSystem> m_system;
    std::thread::id m_mainThread;
};
