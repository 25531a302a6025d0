#include "shell/message_box.h"

#include "core/strings.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "scene/widgets/camera_object.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"

namespace {

// Boxes draw over every other window: above the layers of the game's panel, its effects and
// its puzzles.
constexpr int kBoxLayer = 1000;
// The logical screen as the game's start-up camera sees it.
constexpr float kCameraZ = -1800.0f;
constexpr float kCameraNear = 1.0f;
constexpr float kCameraFar = 2000.0f;

}  // namespace

cMessageBox::cMessageBox(const std::string& windowName, const std::string& sceneName,
                         const std::string& frame, std::initializer_list<const char*> events)
    : cModalWindow(windowName, nullptr, false), m_frame(frame) {
    for (const char* name : events) {
        m_slots.push_back(GetEventEntry(name));
    }
    ApplySceneResource(*this, sceneName);
    GetAnimationController().SetAnimationLoop("working", true);
    AddCamera();
    SetLayer(kBoxLayer);
}

// Whatever camera the walks met before the box (a puzzle has its own, nearer the screen), the
// box is seen and picked through the logical screen's, and without the depth test, so no
// window drawn before it can hide any of its parts.
void cMessageBox::AddCamera() {
    auto* object = new cCameraObject("camera", this);
    object->ReorderInParent(true);
    cCamera& camera = object->GetCamera();
    camera.SetOrtho(0, 0, cCameraObject::kScreenWidth, cCameraObject::kScreenHeight, kCameraNear,
                    kCameraFar);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0.0f, 0.0f, kCameraZ));
    LookAt(placement, Vec3(0.0f, 0.0f, 0.0f));
    camera.SetView(placement);
    camera.SetDepthOn(false);
}

void cMessageBox::Show() {
    cModalWindow::Show();
    // In front of every window the game has open, and of those it opens while the box is up.
    cSceneManager::Instance()->SetFrontModal(this, true);
}

void cMessageBox::CollectDrawables(cDrawList& list, const cCamera*& camera) {
    // What comes after the box is drawn through the camera it was met with.
    const cCamera* outer = camera;
    cModalWindow::CollectDrawables(list, camera);
    camera = outer;
}

cMessageBox::~cMessageBox() {
    ForgetMessageBox(this);
}

void cMessageBox::SetBoxTitle(const WString& text) {
    if (cSceneObject* title = FindChildByPath(PiecePath("text_title"))) {
        title->SetProperty("text", WideToUtf8(text));
    }
}

void cMessageBox::SetBoxText(const WString& text) {
    if (cSceneObject* message = FindChildByPath(PiecePath("text_window"))) {
        message->SetProperty("text", WideToUtf8(text));
    }
}

void cMessageBox::SetEvents(std::initializer_list<EventDelegate> delegates) {
    size_t slot = 0;
    for (const EventDelegate& delegate : delegates) {
        if (slot < m_slots.size()) *m_slots[slot] = delegate;
        ++slot;
    }
}

void cMessageBox::Fire(size_t slot) {
    if (slot >= m_slots.size()) return;
    // A copy: the handler may store other delegates under the same event.
    const EventDelegate delegate = *m_slots[slot];
    if (delegate) delegate->Invoke(nullptr);
}

void cMessageBox::Confirm(cSceneObject*) {
    Fire(0);
    Hide();
}

void cMessageBox::Decline(cSceneObject*) {
    Fire(1);
    Hide();
}
