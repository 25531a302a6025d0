#include "game/players/random_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/log.h"
#include "core/profiles/profile_file.h"
#include "core/profiles/profile_manager.h"
#include "game/players/input_script.h"
#include "game/players/player_input.h"
#include "platform/platform_factory.h"
#include "scene/scene_manager.h"
#include "shell/main_menu.h"

namespace {

using platform::Event;
using platform::EventType;

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kEscapeKey = 1;
constexpr int kBackspaceKey = 14;
constexpr int kEnterKey = 28;
constexpr int kConsoleKey = 41;
constexpr int kSpaceKey = 57;
constexpr int kFirstFunctionKey = 0x3B;  // F1; F2..F6 follow
constexpr int kCheatKeys = 6;
// The letter keys' codes run from 16 over three rows (some codes between type nothing).
constexpr int kFirstLetterCode = 16;
constexpr int kLetterCodes = 35;
// The letters of a player's name: the keyboard's top row.
constexpr char kNameLetters[] = "qwertyuiop";

const char kNamePrompt[] = "window_profile_small_q/edit_box";
const char kMenuStart[] = "start";
// Objects a targeted click leaves alone: they end the run long before its frames are done.
const char* const kAvoided[] = {"quit", "exit"};

constexpr int kPromptPauseFrames = 90;

// Shown, inside a working window, and not behind a modal one.
bool TakesInput(const cSceneObject& object) {
    return player_input::IsShownInWorkingWindow(object) && player_input::IsNotBehindModal(object);
}

bool IsAvoided(const std::string& name) {
    for (const char* avoided : kAvoided) {
        if (name.find(avoided) != std::string::npos) return true;
    }
    return false;
}

// Enabled, drawn objects in the visible part of the tree.
void CollectTargets(cSceneObject& object, std::vector<cSceneObject*>& out) {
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

}  // namespace

cRandomInput::cRandomInput(std::unique_ptr<platform::IEventSource> inner, uint32_t seed,
                           int64_t frames)
    : m_inner(std::move(inner)),
      m_clock(platform::CreateClock()),
      m_generator(seed),
      m_frames(frames) {
    LOG_INFO("Random input: seed %u, %lld frames", seed, static_cast<long long>(frames));
    SetProfileSaveHook(&LogSave);
}

cRandomInput::~cRandomInput() {
    SetProfileSaveHook(nullptr);
    LOG_INFO("Random input: %lld frames ran", static_cast<long long>(m_frame));
}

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
        if (m_quitSent) return false;
        m_quitSent = true;
        out = Event{};
        out.type = EventType::Quit;
        return true;
    }
    if (m_pending.queue.empty()) Plan();
    const std::optional<Event> next = m_pending.queue.front();
    m_pending.queue.pop_front();
    if (next) {
        out = *next;
        out.time = m_clock->Now();
        return true;
    }
    ++m_frame;
    if (m_promptPause > 0) --m_promptPause;
    if (m_frame % kHeartbeatFrames == 0) {
        LOG_INFO("Random input: frame %lld", static_cast<long long>(m_frame));
    }
    return false;
}

int cRandomInput::Next(int bound) {
    return bound > 0 ? int(m_generator() % uint32_t(bound)) : 0;
}

void cRandomInput::Plan() {
    LogModalChange();
    if (m_promptPause > 0 || !PlanForScene()) PlanRandomAction();
    m_pending.Frames(1 + Next(5));
}

// Which windows a run gets into (the puzzles, the prompts) shows in the log.
void cRandomInput::LogModalChange() {
    const cSceneObject* modal = cSceneManager::Instance()->GetModalObject();
    const std::string name = modal ? modal->GetName() : std::string();
    if (name == m_modalName) return;
    m_modalName = name;
    if (!name.empty()) LOG_INFO("Random input: in front: '%s'", name.c_str());
}

// Most of the time the prompts that stand between the player and the game are answered.
bool cRandomInput::PlanForScene() {
    if (Next(10) == 0) return false;
    if (IsShownAndTakesInput(kNamePrompt)) {
        std::string name;
        for (int letters = 3 + Next(6); letters > 0; --letters) {
            name += kNameLetters[Next(10)];
        }
        QueueText(name);
        m_pending.Key(kEnterKey, "");
        m_promptPause = kPromptPauseFrames;
        return true;
    }
    if (!IsShownAndTakesInput(kMenuStart)) return false;
    if (!cProfileManager::Instance()->GetCheatMode()) {
        m_pending.Key(kConsoleKey, "`");
        QueueText(cMainMenu::kDefaultCheatCode);
        m_pending.Key(kEnterKey, "");
        m_promptPause = kPromptPauseFrames;
        return true;
    }
    // The rest of the menu gets its share, but most runs go on into the game.
    if (Next(4) != 0) return false;
    ClickObject(*cInputScript::FindObject(kMenuStart));
    m_promptPause = kPromptPauseFrames;
    return true;
}

void cRandomInput::PlanRandomAction() {
    int x = 0;
    int y = 0;
    RandomPoint(x, y);
    const int roll = Next(100);
    if (roll < 35) {
        QueueObjectClick();
    } else if (roll < 50) {
        m_pending.Click(x, y, kLeftButton);
    } else if (roll < 55) {
        m_pending.Click(x, y, kRightButton);
    } else if (roll < 65) {
        int toX = 0;
        int toY = 0;
        RandomPoint(toX, toY);
        // Pressed, moved over several frames, released.
        m_pending.Drag(x, y, toX, toY, 2 + Next(12));
    } else if (roll < 75) {
        m_pending.Mouse(EventType::MouseMotion, x, y, kLeftButton);
    } else if (roll < 82) {
        // The cheat keys: F1 the overlay, F2 restart, F3 solve, F4 hint, F5 and F6 move.
        m_pending.Key(kFirstFunctionKey + Next(kCheatKeys), "");
    } else if (roll < 88) {
        const int code = Next(3) == 0 ? 2 + Next(10) : kFirstLetterCode + Next(kLetterCodes);
        const char typed = player_input::CharacterOf(code);
        m_pending.Key(code, typed ? std::string(1, typed) : std::string());
    } else if (roll < 90) {
        static constexpr int kOtherKeys[] = {kEnterKey, kEscapeKey, kBackspaceKey, kSpaceKey,
                                             kConsoleKey};
        const int code = kOtherKeys[Next(int(std::size(kOtherKeys)))];
        m_pending.Key(code, code == kSpaceKey ? " " : code == kConsoleKey ? "`" : "");
    } else {
        m_pending.Frames(1 + Next(30));
    }
}

void cRandomInput::QueueText(const std::string& text) {
    for (char c : text) m_pending.Type(c);
}

void cRandomInput::QueueObjectClick() {
    std::vector<cSceneObject*> targets;
    CollectTargets(*cSceneManager::Instance()->GetRoot(), targets);
    std::erase_if(targets, [](const cSceneObject* object) { return !TakesInput(*object); });
    if (!targets.empty()) {
        ClickObject(*targets[size_t(Next(int(targets.size())))]);
        return;
    }
    int x = 0;
    int y = 0;
    RandomPoint(x, y);
    m_pending.Click(x, y, kLeftButton);
}

void cRandomInput::ClickObject(const cSceneObject& object) {
    const Vec3 at = object.GetTransform().GetWorld().Translation();
    int x = 0;
    int y = 0;
    ToWindow(at.x, at.y, x, y);
    m_pending.Click(x, y, kLeftButton);
}

void cRandomInput::RandomPoint(int& x, int& y) {
    ToWindow(float(Next(int(kScreenWidth))), float(Next(int(kScreenHeight))), x, y);
}

void cRandomInput::ToWindow(float sceneX, float sceneY, int& x, int& y) const {
    // An object placed far off (or nowhere, NaN) is clicked at the nearest screen edge.
    sceneX = std::isfinite(sceneX) ? std::clamp(sceneX, 0.0f, kScreenWidth) : 0.0f;
    sceneY = std::isfinite(sceneY) ? std::clamp(sceneY, 0.0f, kScreenHeight) : 0.0f;
    player_input::SceneToWindow(sceneX, sceneY, x, y);
}
