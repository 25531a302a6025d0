/*
 * Turns the lines of a text script into input events and mixes them with those of the real window.
 * Parse fills the list of steps; after that Poll does all the work, passing on the window's events
 * first, then the queued ones, and looking at the next step only when the queue is empty. IsReady
 * tests a step's condition against the live scene, and Queue turns the step into events with gaps
 * between them. A gap makes Poll report that nothing is left, which lets the game run a frame
 * before the script goes on.
 */
#include "game/input_script.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "core/files/file_stream.h"
#include "core/log.h"
#include "graphics/graphics.h"
#include "scene/scene_manager.h"
#include "scene/window.h"

namespace {

using platform::Event;
using platform::EventType;

constexpr int kEnterKey = 28;
constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
// A script is a short list of steps; a file larger than this is not one.
constexpr int kMaxScriptBytes = 1 << 16;

// Hidden objects hide their subtrees too.
cSceneObject* FindBelow(cSceneObject& object, const std::string& first, const std::string& rest) {
    // The root has no parent and is searched even when it is not visible; any other hidden object
    // closes its whole branch.
    if (!object.IsVisible() && object.GetParent()) return nullptr;
    if (object.GetName() == first) {
        // A matching name alone does not end the search: for "map/close", a "map" without a
        // "close" below it is passed over, and its children and later siblings are still tried.
        cSceneObject* found = rest.empty() ? &object : object.FindChildByPath(rest);
        if (found) return found;
    }
    for (cSceneObject* child : object.GetChildren().GetList()) {
        if (cSceneObject* found = FindBelow(*child, first, rest)) return found;
    }
    return nullptr;
}

// Shown all the way up and inside a window (or the window itself) in its working state.
bool IsShownInWorkingWindow(const cSceneObject& object) {
    for (const cSceneObject* at = &object; at; at = at->GetParent()) {
        if (!at->IsVisible() && at->GetParent()) return false;
        if (const auto* window = dynamic_cast<const cWindow*>(at)) {
            // The nearest window decides, whatever state the windows around it are in. An object
            // with no window above it never counts as shown here.
            return window->GetState() == cWindow::kWorking;
        }
    }
    return false;
}

// The DirectInput code of the key that types c: letters, digits and the space bar.
constexpr char kLetterRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
// The code of the table's first letter; the others follow by position, and the zeros fill the
// codes between the rows. So 'a' at index 14 gives 16 + 14 = 30, and 'z' at index 28 gives 44.
constexpr int kFirstLetterCode = 16;
constexpr int kSpaceCode = 57;

// Gives 0 for a character without an entry, such as a punctuation mark; its text event still
// carries the character itself. Upper case shares the code of lower case.
int KeyCodeOf(char c) {
    const char lower = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == ' ') return kSpaceCode;
    if (lower >= '1' && lower <= '9') return 2 + (lower - '1');
    if (lower == '0') return 11;
    for (int i = 0; i < int(sizeof(kLetterRows)) - 1; ++i) {
        // The second test keeps a zero character from matching the filler between the rows.
        if (kLetterRows[i] == lower && lower != '\0') return kFirstLetterCode + i;
    }
    return 0;
}

// Nothing modal is in front of it.
bool TakesInput(const cSceneObject& object) {
    const cSceneObject* modal = cSceneManager::Instance()->GetModalObject();
    if (!modal) return true;
    for (const cSceneObject* at = &object; at; at = at->GetParent()) {
        if (at == modal) return true;
    }
    return false;
}

Event KeyEvent(EventType type, int code) {
    Event event;
    event.type = type;
    event.key = code;
    return event;
}

}  // namespace

bool cInputScript::Load(const std::string& path) {
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    if (!file.IsOpen()) {
        LOG_ERROR("Input script '%s' cannot be read", path.c_str());
        return false;
    }
    std::string text(kMaxScriptBytes, '\0');
    const int got = file.Read(text.data(), kMaxScriptBytes);
    // A failed or empty read becomes an empty text, which parses as a script without steps.
    text.resize(got > 0 ? size_t(got) : 0);
    return Parse(text);
}

bool cInputScript::Parse(const std::string& text) {
    static const std::map<std::string, Kind> kKinds = {
        {"wait", Kind::Wait}, {"seen", Kind::Seen}, {"gone", Kind::Gone},  {"click", Kind::Click},
        {"type", Kind::Type}, {"key", Kind::Key},   {"close", Kind::Close}};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        // Only the first space splits the line, so "type two words" keeps "two words" as its
        // argument.
        const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
        const auto kind = kKinds.find(word);
        if (kind == kKinds.end()) {
            LOG_ERROR("Input script: unknown step '%s'", line.c_str());
            return false;
        }
        m_steps.push_back({kind->second, argument, line});
    }
    return true;
}

cSceneObject* cInputScript::FindObject(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    return FindBelow(*cSceneManager::Instance()->GetRoot(), first, rest);
}

// Returning false ends the polling for this frame. A step that becomes ready is only queued here,
// and its first event goes out on a later call.
bool cInputScript::Poll(Event& out) {
    if (m_inner.Poll(out)) return true;
    if (!m_pending.empty()) {
        const std::optional<Event> next = m_pending.front();
        m_pending.pop_front();
        // The gap has been taken off the queue, so the next call goes on with the event behind it.
        if (!next) return false;
        out = *next;
        return true;
    }
    if (m_next < m_steps.size() && IsReady(m_steps[m_next])) {
        const Step& step = m_steps[m_next++];
        LOG_INFO("Input script: %s", step.line.c_str());
        Queue(step);
        if (m_next == m_steps.size()) LOG_INFO("Input script: finished");
    }
    return false;
}

// Asked again on each poll that reaches the step, with a fresh search of the scene, so the object
// may appear, move or vanish while the script waits. There is no time limit: a condition that
// never comes true holds the script at this step.
bool cInputScript::IsReady(const Step& step) const {
    if (step.kind == Kind::Type || step.kind == Kind::Key || step.kind == Kind::Close) return true;
    const cSceneObject* object = FindObject(step.argument);
    if (step.kind == Kind::Gone) return !object;
    if (!object) return false;
    if (step.kind == Kind::Seen) return true;
    if (!IsShownInWorkingWindow(*object)) return false;
    if (step.kind == Kind::Click) return true;
    // Only Wait gets this far. The world colour includes the fading of the parents, so a window
    // still fading in keeps the step waiting.
    return object->IsEnabled() && object->GetTransform().GetWorldColor().a >= 1.0f &&
           TakesInput(*object);
}

void cInputScript::Queue(const Step& step) {
    switch (step.kind) {
        case Kind::Click:
            if (const cSceneObject* object = FindObject(step.argument)) QueueClick(*object);
            break;
        // Each character takes two frames, one for the press and one for the release, and Enter
        // takes two more: "ab" queues 14 entries, 6 of them gaps.
        case Kind::Type:
            for (char c : step.argument) {
                // As a keyboard sends it: the key goes down with its character, then up.
                m_pending.push_back(KeyEvent(EventType::KeyDown, KeyCodeOf(c)));
                Event typed;
                typed.type = EventType::TextInput;
                typed.text = std::string(1, c);
                m_pending.push_back(typed);
                m_pending.push_back(std::nullopt);
                m_pending.push_back(KeyEvent(EventType::KeyUp, KeyCodeOf(c)));
                m_pending.push_back(std::nullopt);
            }
            QueueKey(kEnterKey);
            break;
        case Kind::Key:
            QueueKey(std::atoi(step.argument.c_str()));
            break;
        case Kind::Close: {
            Event close;
            close.type = EventType::CloseRequest;
            m_pending.push_back(close);
            break;
        }
        // Wait, Seen and Gone send nothing; their condition was the whole step.
        default:
            break;
    }
}

// The scene measures 1024 by 768 units with y pointing up, while the window counts pixels
// downwards, hence the flipped y. In a 2048 by 1536 area at 0, 0 an object at 512, 192 is clicked
// at x = 512 * 2 = 1024 and y = (768 - 192) * 2 = 1152. The area's offset covers a picture that
// does not start at the window's corner.
void cInputScript::QueueClick(const cSceneObject& object) {
    const Vec3 at = object.GetTransform().GetWorld().Translation();
    const platform::WindowArea area = cGraphics::Instance()->GetScreenAreaInWindow();
    Event event;
    event.x = area.x + int(at.x * float(area.width) / kScreenWidth);
    event.y = area.y + int((kScreenHeight - at.y) * float(area.height) / kScreenHeight);
    LOG_INFO("Input script: '%s' is at %.0f, %.0f", object.GetName().c_str(), at.x, at.y);
    // The motion gets a frame of its own, so the scene can notice the pointer over the object
    // before the button goes down.
    for (EventType type :
         {EventType::MouseMotion, EventType::MouseButtonDown, EventType::MouseButtonUp}) {
        event.type = type;
        m_pending.push_back(event);
        m_pending.push_back(std::nullopt);
    }
}

void cInputScript::QueueKey(int code) {
    m_pending.push_back(KeyEvent(EventType::KeyDown, code));
    m_pending.push_back(std::nullopt);
    m_pending.push_back(KeyEvent(EventType::KeyUp, code));
    m_pending.push_back(std::nullopt);
}
