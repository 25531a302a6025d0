// A player made of a script, for end-to-end tests of the built game: started with the argument
// "--input-script=<file>" the game reads its input from the file's steps as well as from the
// window. Without the argument nothing of it exists. One step a line, played in order; each
// waits for its condition, logs "Input script: <line>" and sends its events, and a frame runs
// between a press and its release:
//   wait <path>     an object is shown, enabled and opaque, inside a window that works,
//                   and no modal window other than its own is in front of it
//   seen <path>     an object is shown
//   gone <path>     no object of the path is shown
//   click <path>    a left click at the object's place, once it is shown inside a working
//                   window (enabled or not: a help arrow waits for a click on a disabled one)
//   type <text>     the text typed character by character, then Enter
//   key <code>      a key pressed and released (DirectInput key codes)
//   close           the window's close button
// A path is a slash path of object names ("map/close"): the first visible object anywhere in
// the scene whose own name is its first segment and below which the rest resolves. Blank
// lines and lines starting with "#" are skipped. "Input script: finished" is logged after the
// last step. Main thread.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/events.h"

class cSceneObject;

class cInputScript : public platform::IEventSource {
public:
    // The argument that names the script.
    static constexpr const char* kArgument = "--input-script=";

    // The window's events come first, from inner.
    explicit cInputScript(platform::IEventSource& inner) : m_inner(inner) {}

    // False (logged) when the file cannot be read or holds an unknown step.
    bool Load(const std::string& path);
    bool Parse(const std::string& text);

    bool Poll(platform::Event& out) override;
    void Wait() override {}
    void PushQuit(int code) override { m_inner.PushQuit(code); }
    // The script's own mouse is where the cursor is.
    bool CursorPosition(int&, int&) override { return false; }

    bool IsFinished() const { return m_next >= m_steps.size() && m_pending.empty(); }

    // The object a script path names, or null.
    static cSceneObject* FindObject(const std::string& path);

private:
    enum class Kind { Wait, Seen, Gone, Click, Type, Key, Close };
    struct Step {
        Kind kind;
        std::string argument;
        std::string line;
    };

    bool IsReady(const Step& step) const;
    void Queue(const Step& step);
    void QueueClick(const cSceneObject& object);
    void QueueKey(int code);

    platform::IEventSource& m_inner;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    // A missing event is a frame between two.
    std::deque<std::optional<platform::Event>> m_pending;
};
