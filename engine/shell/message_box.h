// The common part of the three shared boxes (OK, yes/no, text entry): a modal window built from
// its scene, with a title and a message in its frame, and event slots that its buttons fire
// with a null argument before the box hides. Handlers bound both to some window's button
// (which passes itself) and to a box event tell the two apart that way: a non-null argument
// asks, a null one confirms. A box comes in front of every other window, in the picture and
// for the input, whatever is open when the game asks.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/types.h"
#include "scene/modal_window.h"

class cMessageBox : public cModalWindow {
public:
    // frame: the child that holds the box's pieces; events: the slot names in order.
    cMessageBox(const std::string& windowName, const std::string& sceneName,
                const std::string& frame, std::initializer_list<const char*> events);
    // A shared box that goes (at exit, or with its tree) stops being reachable.
    ~cMessageBox() override;

    void Show() override;
    void CollectDrawables(cDrawList& list, const cCamera*& camera) override;

    void SetBoxTitle(const WString& text);
    void SetBoxText(const WString& text);
    // Stores the delegates under the events in slot order (empty ones included), replacing
    // whatever the previous caller stored.
    void SetEvents(std::initializer_list<EventDelegate> delegates);

protected:
    // The path of a piece below the frame.
    std::string PiecePath(const char* piece) const { return m_frame + "/" + piece; }
    // Fires the slot's event with a null argument; an empty event does nothing.
    void Fire(size_t slot);
    // Fires the first or second event, then hides.
    void Confirm(cSceneObject* sender);
    void Decline(cSceneObject* sender);

private:
    void AddCamera();

    std::string m_frame;
    std::vector<EventDelegate*> m_slots;
};
