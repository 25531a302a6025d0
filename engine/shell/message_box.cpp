#include "shell/message_box.h"

#include "core/strings.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"

namespace {

// Boxes draw over every other window.
constexpr int kBoxLayer = 100;

}  // namespace

cMessageBox::cMessageBox(const std::string& windowName, const std::string& sceneName,
                         const std::string& frame, std::initializer_list<const char*> events)
    : cModalWindow(windowName, nullptr, false), m_frame(frame) {
    for (const char* name : events) {
        m_slots.push_back(GetEventEntry(name));
    }
    ApplySceneResource(*this, sceneName);
    GetAnimationController().SetAnimationLoop("working", true);
    SetLayer(kBoxLayer);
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
