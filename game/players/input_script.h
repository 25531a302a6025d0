// A player made of a script, for end-to-end tests of the built game: started with the argument
// "--input-script=<file>" the game reads its input from the file's steps as well as from the
// window. Without the argument nothing of it exists. One step a line, played in order; each
// waits for its condition, logs "Input script: <line>" and sends its events, and a frame runs
// between any two events:
//   wait <path>       an object is shown, enabled and opaque, inside a window that works,
//                     and no modal window other than its own is in front of it
//   seen <path>       an object is shown
//   gone <path>       no object of the path is shown
//   click <target>    a left click there (motion, press, release), once a target object is
//                     shown inside a working window (enabled or not: a help arrow waits for a
//                     click on a disabled one)
//   rclick <target>   the same with the right button
//   move <target>     the mouse moves there
//   down [right]      the left (or right) button goes down where the mouse is
//   up [right]        ... and up
//   drag <target> <target> [n]
//                     a left press at the first target, n moves (10 unless given) one frame
//                     apart ending at the second, a release there
//   frames <n>        n frames run before the next step
//   type <text>       the text typed character by character, then Enter: each printable ASCII
//                     character with its key on the US keyboard, shift held where it needs it;
//                     what no key types is left out and logged
//   key <code>        a key pressed and released (DirectInput key codes)
//   close             the window's close button
//   picture <name>    the next frame drawn is saved as <name>.png beside the script's file
// A path is a slash path of object names ("map/close"): the first visible object anywhere in
// the scene whose own name is its first segment and below which the rest resolves. A target
// is a path (the object's world position), a path and an offset in scene units
// ("safe/handle@120,0") or a point of the scene ("@512,384"); scene units run right and up
// from the screen's bottom left corner. A drag's targets hold no spaces.
// Blank lines and lines starting with "#" are skipped. "Input script: finished" is logged
// after the last step.
// The script is also the game's clock: each frame lasts 1/60 s, however long it takes to
// draw, and the game's random numbers start from kSeed at the start and after each wait,
// seen or gone step, so a script replays the same way on a slow machine whatever its waits
// took. Main thread, apart from Now.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "game/players/player_input.h"
#include "platform/events.h"

class cSceneObject;

class cInputScript : public platform::IEventSource, public platform::IClock {
public:
    // The argument that names the script.
    static constexpr const char* kArgument = "--input-script=";
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr uint32_t kSeed = 1;

    // The window's events come first, from inner. The clock goes on from `startTime`.
    explicit cInputScript(platform::IEventSource& inner, double startTime = 0.0)
        : m_inner(inner), m_startTime(startTime) {}

    // False (logged) when the file cannot be read or holds a step it cannot play.
    bool Load(const std::string& path);
    bool Parse(const std::string& text);

    bool Poll(platform::Event& out) override;
    void Wait() override {}
    void PushQuit(int code) override { m_inner.PushQuit(code); }
    // The script's own mouse is where the cursor is.
    bool CursorPosition(int&, int&) override { return false; }

    double Now() override { return m_startTime + double(m_frames.load()) * kFrameTime; }

    // Saves the picture a `picture` step asked for; call once a frame is drawn.
    void OnFrameDrawn();

    bool IsFinished() const { return m_next >= m_steps.size() && m_pending.queue.empty(); }

    // The object a script path names, or null.
    static cSceneObject* FindObject(const std::string& path);

private:
    enum class Kind {
        Wait, Seen, Gone, Click, RightClick, Move, Down, Up, Drag, Frames, Type, Key, Close,
        Picture
    };
    struct Step {
        Kind kind;
        std::vector<std::string> arguments;
        std::string line;
    };
    struct Point {
        int x = 0, y = 0;
    };

    bool ParseStep(const std::string& line);
    bool IsReady(const Step& step) const;
    void Queue(const Step& step);
    void QueueType(const std::string& text);
    // The window point of a target, logged; false when its object is not there.
    bool Resolve(const std::string& target, Point& out) const;

    platform::IEventSource& m_inner;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    player_input::PendingEvents m_pending;
    std::string m_folder;
    std::string m_picture;
    double m_startTime;
    std::atomic<long long> m_frames{0};
};
