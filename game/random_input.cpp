/*
 * Plays the game with made-up mouse and keyboard input for a set number of frames and then asks it
 * to quit. Poll hands on the events of the wrapped source first and then its own from m_pending, a
 * queue in which an empty entry ends the frame. When the queue runs dry, Plan looks at the scene,
 * answers a prompt or picks a random action, and the Queue methods append its events. Every random
 * choice goes through Next, so adding, removing or reordering a call to it changes what a given
 * seed does from there on.
 */
#include "game/random_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "core/profiles/profile_manager.h"
#include "game/input_script.h"
#include "game/player_input.h"
#include "platform/platform_factory.h"
#include "scene/scene_manager.h"
#include "shell/main_menu.h"

namespace {

using platform::Event;
using platform::EventType;

// The scene's own size. Points are drawn and clamped in these units, and ToWindow turns them into
// window coordinates.
constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;

constexpr int kEscapeKey = 1;
constexpr int kBackspaceKey = 14;
constexpr int kEnterKey = 28;
constexpr int kConsoleKey = 41;
constexpr int kSpaceKey = 57;
constexpr int kFirstFunctionKey = 0x3B;  // F1; F2..F6 follow
constexpr int kCheatKeys = 6;
// The letter keys' codes run from 16 over three rows (some codes between type nothing).
constexpr int kFirstLetterCode = 16;
// Codes 16 to 50 are drawn.
constexpr int kLetterCodes = 35;
// The letters of a player's name: the keyboard's top row.
constexpr char kNameLetters[] = "qwertyuiop";

const char kNamePrompt[] = "window_profile_small_q/edit_box";
const char kMenuStart[] = "start";
// Objects a targeted click leaves alone: they end the run long before its frames are done.
const char* const kAvoided[] = {"quit", "exit"};

// After a prompt is answered, Plan makes only random actions for this many frames, so it does not
// answer the same prompt again at once. The frames of the answer itself count too: a name of 5
// letters and Enter use up 12 of the 90.
constexpr int kPromptPauseFrames = 90;

// Shown, inside a working window, and not behind a modal one.
bool TakesInput(const cSceneObject& object) {
    return player_input::IsShownInWorkingWindow(object) && player_input::IsNotBehindModal(object);
}

bool IsAvoided(const std::string& name) {
    for (const char* avoided : kAvoided) {
        // A part of the name is enough, so "menu_quit_button" is avoided as well. The match is
        // case-sensitive.
        if (name.find(avoided) != std::string::npos) return true;
    }
    return false;
}

// Enabled, drawn objects in the visible part of the tree.
void CollectTargets(cSceneObject& object, std::vector<cSceneObject*>& out) {
    // A hidden object takes its whole subtree out of the search. The root has no parent and is
    // searched even when hidden. A disabled or avoided object is only left out itself; its
    // children are still looked at.
    if (!object.IsVisible() && object.GetParent()) return;
    if (object.IsEnabled() && object.GetVisual() && !IsAvoided(object.GetName())) {
        out.push_back(&object);
    }
    for (cSceneObject* child : object.GetChildren().GetList()) CollectTargets(*child, out);
}

bool IsShownAndTakesInput(const char* path) {
    const cSceneObject* object = cInputScript::FindObject(path);
    return object && object->IsEnabled() && TakesInput(*object);
}

// The file is written whole; the kill of a soak run that follows this line lands in the
// replacement of the old file or in the saves that come right after it.
void LogSave(const std::string&) {
    LOG_INFO("Random input: saving a player's file");
}

Event MakeEvent(EventType type) {
    Event event;
    event.type = type;
    return event;
}

}  // namespace

cRandomInput::cRandomInput(std::unique_ptr<platform::IEventSource> inner, uint32_t seed,
                           int64_t frames)
    : m_inner(std::move(inner)), m_generator(seed), m_frames(frames) {
    LOG_INFO("Random input: seed %u, %lld frames", seed, static_cast<long long>(frames));
    // The hook stays set for the life of this object and is cleared by the destructor.
    SetProfileSaveHook(&LogSave);
}

cRandomInput::~cRandomInput() {
    SetProfileSaveHook(nullptr);
    LOG_INFO("Random input: %lld frames ran", static_cast<long long>(m_frame));
}

// Reads "<seed>:<frames>", so "7:5000" gives seed 7 and 5000 frames. Each number must fill its
// side of the colon completely: "7x:50", ":50" and "7:50 " fail, and so do a negative or too large
// seed and a frame count of 0. The outputs may already be changed when it returns false.
bool cRandomInput::ParseArgument(const std::string& text, uint32_t& seed, int64_t& frames) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto seedRead = std::from_chars(begin, begin + colon, seed);
    if (seedRead.ec != std::errc() || seedRead.ptr != begin + colon) return false;
    const auto framesRead = std::from_chars(begin + colon + 1, end, frames);
    return framesRead.ec == std::errc() && framesRead.ptr == end && frames > 0;
}

std::unique_ptr<cRandomInput> cRandomInput::FromArguments(
    const std::vector<std::string>& arguments) {
    const std::string prefix = kArgument;
    for (const std::string& argument : arguments) {
        // The first argument with the prefix decides. If it is malformed the result is null, as it
        // is when there is no such argument, and later ones are not tried.
        if (argument.rfind(prefix, 0) != 0) continue;
        uint32_t seed = 0;
        int64_t frames = 0;
        if (!ParseArgument(argument.substr(prefix.size()), seed, frames)) {
            LOG_ERROR("Random input: '%s' is not <seed>:<frames>", argument.c_str());
            return nullptr;
        }
        return std::make_unique<cRandomInput>(platform::CreateEventSource(), seed, frames);
    }
    return nullptr;
}

bool cRandomInput::Poll(Event& out) {
    if (m_inner->Poll(out)) return true;
    if (m_frame >= m_frames) {
        // Quit is sent once; after that only events of the wrapped source still come through.
        if (m_quitSent) return false;
        m_quitSent = true;
        out = MakeEvent(EventType::Quit);
        return true;
    }
    if (m_pending.empty()) Plan();
    // The front exists even just after planning, because Plan ends with at least one idle frame.
    const std::optional<Event> next = m_pending.front();
    m_pending.pop_front();
    if (next) {
        out = *next;
        return true;
    }
    // Only an empty entry gets here, so frames are counted and not events. Returning false tells
    // the caller that this frame has no more input.
    ++m_frame;
    if (m_promptPause > 0) --m_promptPause;
    if (m_frame % kHeartbeatFrames == 0) {
        LOG_INFO("Random input: frame %lld", static_cast<long long>(m_frame));
    }
    return false;
}

int cRandomInput::Next(int bound) {
    // Gives 0 to bound - 1. A bound of 0 or less gives 0 without drawing from the generator.
    return bound > 0 ? int(m_generator() % uint32_t(bound)) : 0;
}

void cRandomInput::Plan() {
    LogModalChange();
    // During the pause PlanForScene is not called at all, so it draws no numbers either.
    if (m_promptPause > 0 || !PlanForScene()) PlanRandomAction();
    QueueIdle(1 + Next(5));
}

// Which windows a run gets into (the puzzles, the prompts) shows in the log.
void cRandomInput::LogModalChange() {
    const cSceneObject* modal = cSceneManager::Instance()->GetModalObject();
    const std::string name = modal ? modal->GetName() : std::string();
    // Only changes are logged. A closed window resets the stored name without a line, so opening
    // the same window again is logged again.
    if (name == m_modalName) return;
    m_modalName = name;
    if (!name.empty()) LOG_INFO("Random input: in front: '%s'", name.c_str());
}

// Most of the time the prompts that stand between the player and the game are answered.
bool cRandomInput::PlanForScene() {
    // One plan in ten ignores the prompts, so they meet random input too.
    if (Next(10) == 0) return false;
    if (IsShownAndTakesInput(kNamePrompt)) {
        std::string name;
        // A name has 3 to 8 letters. The bound of 10 below is the number of letters in
        // kNameLetters and must follow it if that changes.
        for (int letters = 3 + Next(6); letters > 0; --letters) {
            name += kNameLetters[Next(10)];
        }
        QueueText(name);
        QueueKey(kEnterKey, "");
        m_promptPause = kPromptPauseFrames;
        return true;
    }
    if (!IsShownAndTakesInput(kMenuStart)) return false;
    // The code is typed into the console only while cheat mode is off, so this step ends once the
    // game has accepted it.
    if (!cProfileManager::Instance()->GetCheatMode()) {
        QueueKey(kConsoleKey, "`");
        QueueText(cMainMenu::kDefaultCheatCode);
        QueueKey(kEnterKey, "");
        m_promptPause = kPromptPauseFrames;
        return true;
    }
    // The rest of the menu gets its share, but most runs go on into the game.
    if (Next(4) != 0) return false;
    // The object is there: the check above has just found it by the same path.
    ClickObject(*cInputScript::FindObject(kMenuStart));
    m_promptPause = kPromptPauseFrames;
    return true;
}

void cRandomInput::PlanRandomAction() {
    int x = 0;
    int y = 0;
    RandomPoint(x, y);
    // The limits below are running totals. Out of 100 plans, about 35 click an object, 15 click a
    // point with button 0, 5 with button 1, 10 drag, 10 move the mouse, 7 press a cheat key, 6
    // type, 2 press another key and 10 wait. The point is drawn before the roll even if the action
    // has no use for it.
    const int roll = Next(100);
    if (roll < 35) {
        QueueObjectClick();
    } else if (roll < 50) {
        QueueButton(0, x, y);
    } else if (roll < 55) {
        QueueButton(1, x, y);
    } else if (roll < 65) {
        int toX = 0;
        int toY = 0;
        RandomPoint(toX, toY);
        QueueDrag(x, y, toX, toY);
    } else if (roll < 75) {
        QueueMotion(x, y);
    } else if (roll < 82) {
        // The cheat keys: F1 the overlay, F2 restart, F3 solve, F4 hint, F5 and F6 move.
        QueueKey(kFirstFunctionKey + Next(kCheatKeys), "");
    } else if (roll < 88) {
        // One key in three has a code from 2 to 11, the others come from the letter rows.
        const int code = Next(3) == 0 ? 2 + Next(10) : kFirstLetterCode + Next(kLetterCodes);
        const char typed = player_input::CharacterOf(code);
        QueueKey(code, typed ? std::string(1, typed) : std::string());
    } else if (roll < 90) {
        static constexpr int kOtherKeys[] = {kEnterKey, kEscapeKey, kBackspaceKey, kSpaceKey,
                                             kConsoleKey};
        const int code = kOtherKeys[Next(int(std::size(kOtherKeys)))];
        QueueKey(code, code == kSpaceKey ? " " : code == kConsoleKey ? "`" : "");
    } else {
        QueueIdle(1 + Next(30));
    }
}

void cRandomInput::QueueMotion(int x, int y) {
    Event event = MakeEvent(EventType::MouseMotion);
    event.x = x;
    event.y = y;
    // The step is measured from the last queued position, which is already the current one when
    // this event gets delivered.
    event.dx = x - m_mouseX;
    event.dy = y - m_mouseY;
    m_mouseX = x;
    m_mouseY = y;
    m_pending.push_back(event);
    m_pending.push_back(std::nullopt);
}

void cRandomInput::QueueButton(int button, int x, int y) {
    QueueMotion(x, y);
    // Press and release each get a frame of their own, so with the motion a click takes three
    // frames.
    for (EventType type : {EventType::MouseButtonDown, EventType::MouseButtonUp}) {
        Event event = MakeEvent(type);
        event.button = button;
        event.x = x;
        event.y = y;
        m_pending.push_back(event);
        m_pending.push_back(std::nullopt);
    }
}

// Pressed, moved over several frames, released.
void cRandomInput::QueueDrag(int x, int y, int toX, int toY) {
    QueueMotion(x, y);
    Event press = MakeEvent(EventType::MouseButtonDown);
    press.x = x;
    press.y = y;
    m_pending.push_back(press);
    m_pending.push_back(std::nullopt);
    const int steps = 2 + Next(12);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target: from 100 to
        // 200 in 3 steps gives 133, 166 and 200.
        QueueMotion(x + (toX - x) * step / steps, y + (toY - y) * step / steps);
    }
    Event release = MakeEvent(EventType::MouseButtonUp);
    release.x = toX;
    release.y = toY;
    m_pending.push_back(release);
    m_pending.push_back(std::nullopt);
}

// As a keyboard sends it: the key goes down with its character, then up a frame later.
void cRandomInput::QueueKey(int code, const std::string& text) {
    Event down = MakeEvent(EventType::KeyDown);
    down.key = code;
    m_pending.push_back(down);
    if (!text.empty()) {
        Event typed = MakeEvent(EventType::TextInput);
        typed.text = text;
        m_pending.push_back(typed);
    }
    m_pending.push_back(std::nullopt);
    Event up = MakeEvent(EventType::KeyUp);
    up.key = code;
    m_pending.push_back(up);
    m_pending.push_back(std::nullopt);
}

void cRandomInput::QueueText(const std::string& text) {
    // Each character is a full key press of two frames, so a text of 4 letters takes 8.
    for (char c : text) QueueKey(player_input::KeyCodeOf(c), std::string(1, c));
}

void cRandomInput::QueueIdle(int frames) {
    for (int i = 0; i < frames; ++i) m_pending.push_back(std::nullopt);
}

void cRandomInput::QueueObjectClick() {
    std::vector<cSceneObject*> targets;
    CollectTargets(*cSceneManager::Instance()->GetRoot(), targets);
    // CollectTargets knows nothing of windows; this drops what lies outside a working window or
    // behind a modal one.
    std::erase_if(targets, [](const cSceneObject* object) { return !TakesInput(*object); });
    if (!targets.empty()) {
        ClickObject(*targets[size_t(Next(int(targets.size())))]);
        return;
    }
    int x = 0;
    int y = 0;
    RandomPoint(x, y);
    QueueButton(0, x, y);
}

void cRandomInput::ClickObject(const cSceneObject& object) {
    // The click goes to the object's origin in the world, whatever the shape of its picture.
    const Vec3 at = object.GetTransform().GetWorld().Translation();
    int x = 0;
    int y = 0;
    ToWindow(at.x, at.y, x, y);
    QueueButton(0, x, y);
}

void cRandomInput::RandomPoint(int& x, int& y) {
    ToWindow(float(Next(int(kScreenWidth))), float(Next(int(kScreenHeight))), x, y);
}

void cRandomInput::ToWindow(float sceneX, float sceneY, int& x, int& y) const {
    // An object placed far off (or nowhere, NaN) is clicked at the nearest screen edge.
    sceneX = std::isfinite(sceneX) ? std::clamp(sceneX, 0.0f, kScreenWidth) : 0.0f;
    // The finite test is needed because a NaN compares false with both limits and would come out
    // of clamp unchanged. A y of 5000 becomes 768, an infinite one 0.
    sceneY = std::isfinite(sceneY) ? std::clamp(sceneY, 0.0f, kScreenHeight) : 0.0f;
    player_input::SceneToWindow(sceneX, sceneY, x, y);
}
