#include "game/minigames/safe_minigame.h"

#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/turn_math.h"
#include "scene/scene_manager.h"

namespace {

// Tested in this order; symbol 0 spans the end and the start of the turn.
constexpr cSafeMinigame::DialWindow kWindows[] = {
    {0.968445f, 1.0f, 0},      {0.0f, 0.0268285f, 0},     {0.0893451f, 0.139443f, 1},
    {0.208063f, 0.263571f, 2}, {0.326333f, 0.369760f, 3}, {0.467139f, 0.524104f, 4},
    {0.619889f, 0.675731f, 5}, {0.733924f, 0.791207f, 6}, {0.861323f, 0.905544f, 7},
};

constexpr std::array<int, cSafeMinigame::kCombinationLength> kCombination = {2, 5, 0, 7};

}  // namespace

cSafeMinigame::cSafeMinigame(cSceneObject* parent) : cMinigame("safe", parent) {
    m_handle = FindChild("handle");
    if (!m_handle) LOG_WARNING("Safe game: no dial 'handle'; it cannot be turned");
    m_combination = kCombination;
    for (int i = 1; i <= kSymbolCount; ++i) {
        const std::string name = "symbol_" + std::to_string(i) + "_active";
        cSceneObject* symbol = FindChild(name);
        if (!symbol) LOG_WARNING("Safe game: no '%s'; its symbol lights nothing", name.c_str());
        m_symbols.push_back(symbol);
    }
    // Without its glow a symbol out of turn is answered by the sound alone.
    m_missGlow = FindPart("miss");
    AddSound("rotate", "safe_rotate");
    AddSound("match", "bingo");
    AddSound("miss", "error");
}

int cSafeMinigame::SymbolAt(float dialPosition) {
    for (const DialWindow& window : kWindows) {
        if (dialPosition >= window.lower && dialPosition <= window.upper) return window.symbol;
    }
    return -1;
}

void cSafeMinigame::Show() {
    cMinigame::Show();
    m_progress = 0;
    m_dragging = false;
    // The dial's clip becomes current without running (the drag drives it); stopping only it
    // leaves the frame's appear running.
    GetAnimationController().PlayAnimation("rotate");
    GetMotionController().PlayMotion("rotate");
    GetAnimationController().StopAnimationOf("rotate");
    GetMotionController().StopMotionOf("rotate");
    m_soundLock = 0.0f;
    m_dialPosition = 0.0f;
}

void cSafeMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!IsSoundPlaying("rotate")) m_soundLock -= dt;
}

bool cSafeMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!input || !manager || !m_handle || IsSolved()) return false;
    const Ray& pickRay = manager->GetPickRay();
    if (!m_dragging) {
        Ray ray;
        if (input->IsMousePressed(0) && m_handle->GetLocalPickRay(ray) &&
            m_handle->HitTestVisual(ray)) {
            m_dragging = m_grip.Take(*m_handle, pickRay);
        }
        return false;
    }
    // The cursor of the release's frame is where the player let go: the dial gets there first.
    Turn(pickRay);
    if (!input->IsMouseDown(0)) Release();
    return false;
}

void cSafeMinigame::Turn(const Ray& pickRay) {
    const float turn = m_grip.Follow(pickRay);
    if (turn == 0.0f) return;
    m_dialPosition = WrapTurn(m_dialPosition + turn, 1.0f);
    GetAnimationController().SeekAnimationOf("rotate", m_dialPosition);
    GetMotionController().SetMotionTime(
        "rotate", GetMotionController().GetMotionLengthOf("rotate") * m_dialPosition);
    if (!IsSoundPlaying("rotate") && m_soundLock < 0.0f) {
        PlaySound("rotate", false, true);
        m_soundLock = kSoundLock;
    }
}

void cSafeMinigame::Release() {
    m_dragging = false;
    const int symbol = SymbolAt(m_dialPosition);
    // A let-go between two symbols, or at a symbol out of turn, counts for nothing, and says
    // so: a dial let go a little off its symbol must not look as if it had been taken.
    if (symbol < 0 || symbol != m_combination[size_t(m_progress)]) {
        PlaySound("miss", false, true);
        if (m_missGlow) m_missGlow->GetMotionController().PlayMotion("miss");
        return;
    }
    if (cSceneObject* light = m_symbols[size_t(symbol)]) {
        light->GetAnimationController().PlayAnimation("light");
        light->GetMotionController().PlayMotion("light");
    }
    PlaySound("match", false, true);
    ++m_progress;
    if (m_progress >= kCombinationLength) SetSolved(PlaySound("victory", false, true));
}
