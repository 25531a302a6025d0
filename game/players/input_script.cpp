/*
 * Parses a script into steps and plays them as input events through Poll, which the game calls
 * until it returns false. Each step waits in IsReady until the scene allows it, then Queue turns
 * it into entries of m_pending: events, and empty entries that end a frame. Poll hands these out
 * one at a time and counts a frame whenever it returns false, and that count is what Now reads. A
 * picture step leaves a path in m_picture for OnFrameDrawn to use.
 */
#include "game/players/input_script.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/log.h"
#include "core/random.h"
#include "game/players/player_input.h"
#include "graphics/graphics.h"
#include "graphics/image/image.h"
#include "scene/scene_manager.h"

namespace {

using platform::Event;
using player_input::IsShownInWorkingWindow;
using platform::EventType;

constexpr int kEnterKey = 28;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kDragMoves = 10;
// A script is a short list of steps; a file larger than this is not one.
constexpr int kMaxScriptBytes = 1 << 16;

// Whether `object` and its parents up to `top` are shown.
bool IsShownUpTo(const cSceneObject* object, const cSceneObject& top) {
    // The walk ends at top, or at null when object is null or not below top, which gives false.
    // The visibility of top itself is left to the caller.
    for (; object && object != &top; object = object->GetParent()) {
        if (!object->IsVisible()) return false;
    }
    return object == &top;
}

// Hidden objects hide their subtrees too.
cSceneObject* FindBelow(cSceneObject& object, const std::string& first, const std::string& rest) {
    // The root has no parent, so it is searched even when it is not visible.
    if (!object.IsVisible() && object.GetParent()) return nullptr;
    if (object.GetName() == first) {
        cSceneObject* found = rest.empty() ? &object : object.FindChildByPath(rest);
        // A name that matches but whose rest is missing or hidden does not end the search: it goes
        // on through the children, so a later object of the same name can still be found.
        if (found && IsShownUpTo(found, object)) return found;
    }
    for (cSceneObject* child : object.GetChildren().GetList()) {
        if (cSceneObject* found = FindBelow(*child, first, rest)) return found;
    }
    return nullptr;
}

// "12,-40" as two numbers, nothing else.
bool ParsePair(const std::string& text, float& x, float& y) {
    char* end = nullptr;
    x = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start when it reads no number. For "12,-40" it stops at the comma,
    // and the second call must then reach the end of the text.
    if (end == text.c_str() || *end != ',') return false;
    const char* second = end + 1;
    y = std::strtof(second, &end);
    return end != second && *end == '\0';
}

// A whole non-negative count.
bool ParseCount(const std::string& text, int& count) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // An empty text has to be refused by itself, since strtol would leave end on its terminator
    // and give 0. The upper limit also keeps the cast to int in range.
    if (text.empty() || *end != '\0' || value < 0 || value > 1000000) return false;
    count = int(value);
    return true;
}

// The object part of a target ("" for a point of the scene).
std::string TargetPath(const std::string& target) {
    // Without an '@' find gives npos, and substr then takes the whole target.
    return target.substr(0, target.find('@'));
}

// "safe/handle" and "@512,384" pass; an empty target and "safe/handle@" do not.
bool IsWellFormedTarget(const std::string& target) {
    const size_t at = target.find('@');
    float x = 0.0f, y = 0.0f;
    if (at == std::string::npos) return !target.empty();
    return ParsePair(target.substr(at + 1), x, y);
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> out;
    for (std::string word; words >> word;) out.push_back(word);
    return out;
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
    text.resize(got > 0 ? size_t(got) : 0);
    // Kept for the picture steps, whose files go into this folder.
    m_folder = std::filesystem::path(path).parent_path().string();
    return Parse(text);
}

// Steps are added to m_steps as they are read, so those ahead of a refused line are still there
// after a false.
bool cInputScript::Parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline cuts at '\n' alone; the '\r' of a Windows line end would otherwise become part
        // of the last argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!ParseStep(line)) {
            LOG_ERROR("Input script: cannot play '%s'", line.c_str());
            return false;
        }
    }
    return true;
}

bool cInputScript::ParseStep(const std::string& line) {
    static const std::map<std::string, Kind> kKinds = {
        {"wait", Kind::Wait},       {"seen", Kind::Seen},     {"gone", Kind::Gone},
        {"click", Kind::Click},     {"rclick", Kind::RightClick}, {"move", Kind::Move},
        {"down", Kind::Down},       {"up", Kind::Up},         {"drag", Kind::Drag},
        {"frames", Kind::Frames},   {"type", Kind::Type},     {"key", Kind::Key},
        {"close", Kind::Close},     {"picture", Kind::Picture}};
    const size_t space = line.find(' ');
    const auto kind = kKinds.find(line.substr(0, space));
    if (kind == kKinds.end()) return false;
    // Everything after the first space stays one argument, spaces included, so "type hello world"
    // types both words and a path may hold spaces. Drag splits it further below.
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    Step step{kind->second, {rest}, line};
    int count = 0;
    switch (step.kind) {
        case Kind::Click:
        case Kind::RightClick:
        case Kind::Move:
            if (!IsWellFormedTarget(rest)) return false;
            break;
        case Kind::Down:
        case Kind::Up:
            // An empty rest means the left button, which is how Queue reads anything other than
            // "right".
            if (!rest.empty() && rest != "right") return false;
            break;
        case Kind::Drag:
            step.arguments = SplitWords(rest);
            if (step.arguments.size() < 2 || step.arguments.size() > 3) return false;
            if (!IsWellFormedTarget(step.arguments[0]) || !IsWellFormedTarget(step.arguments[1])) {
                return false;
            }
            // With a count of 0 the button would be released at the second target without any
            // motion towards it.
            if (step.arguments.size() == 3 && (!ParseCount(step.arguments[2], count) || !count)) {
                return false;
            }
            break;
        case Kind::Frames:
        case Kind::Key:
            if (!ParseCount(rest, count)) return false;
            break;
        case Kind::Picture:
            // A bare name, because Queue joins it to the script's folder.
            if (rest.empty() || rest.find_first_of("/\\") != std::string::npos) return false;
            break;
        default:
            break;
    }
    m_steps.push_back(step);
    return true;
}

// Splits at the first slash: "map/close" searches for "map" and resolves "close" below it, while
// "map" alone has an empty rest and names the object itself. The scene must have a root, as it is
// used untested.
cSceneObject* cInputScript::FindObject(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    return FindBelow(*cSceneManager::Instance()->GetRoot(), first, rest);
}

// True hands out one event and asks to be called again; false ends the pass and moves the clock on
// by one frame. A click queues motion, end of frame, press, end of frame, release, end of frame.
// The pass that queues it returns false as well, so the motion goes out on the next pass and the
// three events fall in three successive frames.
bool cInputScript::Poll(Event& out) {
    // The script is the clock, so the window's events happen on it too.
    if (m_inner.Poll(out)) {
        out.time = Now();
        return true;
    }
    if (!m_pending.queue.empty()) {
        // Copied before pop_front, which destroys the entry.
        const std::optional<Event> next = m_pending.queue.front();
        m_pending.queue.pop_front();
        if (next) {
            out = *next;
            out.time = Now();
            return true;
        }
    } else if (m_next < m_steps.size() && IsReady(m_steps[m_next])) {
        // m_next moves on before the step is queued, so a step is played once even if its target
        // cannot be resolved.
        const Step& step = m_steps[m_next++];
        LOG_INFO("Input script: %s", step.line.c_str());
        // How long a wait took (a location loading on its thread) must not change what follows
        // it: the game's random numbers start again from the same seed.
        if (step.kind == Kind::Wait || step.kind == Kind::Seen || step.kind == Kind::Gone) {
            SeedRandom(kSeed);
        }
        Queue(step);
        // Logged when the last step is queued, before its events have gone out; IsFinished also
        // waits for the queue to empty.
        if (m_next == m_steps.size()) LOG_INFO("Input script: finished");
    }
    // Nothing more this pass: a frame runs.
    ++m_frames;
    return false;
}

// Collects the paths the step depends on and tests them against the scene as it is now. Poll asks
// again on a later pass while this is false, so nothing here may change the step or the scene.
bool cInputScript::IsReady(const Step& step) const {
    std::vector<std::string> objects;
    switch (step.kind) {
        case Kind::Wait:
        case Kind::Seen:
        case Kind::Gone:
            objects = step.arguments;
            break;
        case Kind::Click:
        case Kind::RightClick:
        case Kind::Move:
        case Kind::Drag:
            // A third argument of a drag is its number of moves, not a target.
            for (size_t i = 0; i < std::min<size_t>(step.arguments.size(), 2); ++i) {
                const std::string path = TargetPath(step.arguments[i]);
                // A plain point such as "@512,384" names no object and so adds no condition: a
                // click there plays at once.
                if (!path.empty()) objects.push_back(path);
            }
            break;
        default:
            return true;
    }
    for (const std::string& path : objects) {
        const cSceneObject* object = FindObject(path);
        // A gone step has a single path, so its answer is final here.
        if (step.kind == Kind::Gone) return !object;
        if (!object) return false;
        // FindObject passes over hidden objects, so being found is enough for a seen step.
        if (step.kind == Kind::Seen) continue;
        if (!IsShownInWorkingWindow(*object)) return false;
        // Mouse steps stop here; being enabled, opaque and not behind a modal window is asked of
        // wait steps alone.
        if (step.kind != Kind::Wait) continue;
        if (!object->IsEnabled() || object->GetTransform().GetWorldColor().a < 1.0f ||
            !player_input::IsNotBehindModal(*object)) {
            return false;
        }
    }
    return true;
}

void cInputScript::Queue(const Step& step) {
    // Both branches give a temporary string, which the reference keeps alive to the end of the
    // method.
    const std::string& argument = step.arguments.empty() ? std::string() : step.arguments[0];
    const int button = argument == "right" ? kRightButton : kLeftButton;
    Point at, to;
    int count = 0;
    switch (step.kind) {
        case Kind::Click:
        case Kind::RightClick:
            if (Resolve(argument, at)) {
                m_pending.Click(at.x, at.y, step.kind == Kind::Click ? kLeftButton : kRightButton);
            }
            break;
        case Kind::Move:
            if (Resolve(argument, at)) {
                m_pending.Mouse(EventType::MouseMotion, at.x, at.y, kLeftButton);
            }
            break;
        case Kind::Down:
            // Pressed where the last queued mouse event left the mouse, so a move step before it
            // sets the place.
            m_pending.Mouse(EventType::MouseButtonDown, m_pending.mouseX, m_pending.mouseY, button);
            break;
        case Kind::Up:
            m_pending.Mouse(EventType::MouseButtonUp, m_pending.mouseX, m_pending.mouseY, button);
            break;
        case Kind::Drag:
            // ParseStep has already refused a bad count, so the default applies when none was
            // given.
            if (step.arguments.size() < 3 || !ParseCount(step.arguments[2], count)) {
                count = kDragMoves;
            }
            if (Resolve(step.arguments[0], at) && Resolve(step.arguments[1], to)) {
                m_pending.Drag(at.x, at.y, to.x, to.y, count);
            }
            break;
        case Kind::Frames:
            if (ParseCount(argument, count)) m_pending.Frames(count);
            break;
        case Kind::Type:
            QueueType(argument);
            break;
        case Kind::Key:
            m_pending.Key(std::atoi(argument.c_str()), "");
            break;
        case Kind::Close: {
            // No end of frame is queued after it: the pass that finds the queue empty again
            // returns false and so ends the frame.
            Event close;
            close.type = EventType::CloseRequest;
            m_pending.queue.push_back(close);
            break;
        }
        case Kind::Picture:
            // m_folder is set by Load; after Parse alone it is empty and the path is just the
            // file's name.
            m_picture = (std::filesystem::path(m_folder) / (argument + ".png")).string();
            // The picture is taken at the end of this frame; the next step waits for it.
            m_pending.Frames(1);
            break;
        default:
            break;
    }
}

bool cInputScript::Resolve(const std::string& target, Point& out) const {
    const size_t at = target.find('@');
    float x = 0.0f, y = 0.0f;
    // Without an '@' both offsets stay 0. For "safe/handle@120,0" and a handle at 300, 200 the
    // point is 420, 200.
    if (at != std::string::npos) ParsePair(target.substr(at + 1), x, y);
    const std::string path = target.substr(0, at);
    if (!path.empty()) {
        const cSceneObject* object = FindObject(path);
        if (!object) return false;
        const Vec3 place = object->GetTransform().GetWorld().Translation();
        x += place.x;
        y += place.y;
    }
    // The pixel is fixed when the step is queued: an object that moves afterwards is not followed
    // by the rest of a click or drag.
    player_input::SceneToWindow(x, y, out.x, out.y);
    LOG_INFO("Input script: '%s' is at %.0f, %.0f", target.c_str(), x, y);
    return true;
}

void cInputScript::QueueType(const std::string& text) {
    std::string dropped;
    for (char c : text) {
        // Type queues nothing when it returns false, so a dropped character costs no frames.
        if (!m_pending.Type(c)) dropped += c;
    }
    // A character no key of the keyboard types (beyond ASCII, a control character) would
    // otherwise vanish from what the step types without a word.
    if (!dropped.empty()) {
        LOG_WARNING("Input script: no key types \"%s\"; the step types the rest of \"%s\"",
                    dropped.c_str(), text.c_str());
    }
    // Enter is sent as a key alone, with no text event.
    m_pending.Key(kEnterKey, "");
}

void cInputScript::OnFrameDrawn() {
    if (m_picture.empty()) return;
    // Taken out before the capture, so a request is tried once even if it fails. A moved-from
    // string may still hold something, hence the clear.
    const std::string path = std::move(m_picture);
    m_picture.clear();
    Image frame;
    if (!cGraphics::Instance()->CaptureScreen(frame)) {
        LOG_ERROR("Input script: the frame for '%s' cannot be read back", path.c_str());
        return;
    }
    const std::vector<uint8_t> png = EncodeImage(frame, ImageFileType::Png);
    if (!SaveFileSafely(path, png.data(), int(png.size()))) return;
    LOG_INFO("Input script: picture '%s' saved", path.c_str());
}
