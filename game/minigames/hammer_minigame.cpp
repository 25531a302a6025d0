#include "game/minigames/hammer_minigame.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "graphics/math/matrix.h"
#include "scene/widgets/camera_object.h"

namespace {

constexpr int kTooLongClip = 1;
constexpr int kTooShortClip = 6;
constexpr int kLastGoodClip = 5;

bool IsReleased(const cInputManager& input) {
    const ButtonState& mouse = input.GetState(cInputManager::kMouse);
    return mouse.previous[0] != 0 && mouse.current[0] == 0;
}

}  // namespace

cHammerMinigame::Strike cHammerMinigame::JudgeHold(float holdSeconds, int goodBefore) {
    if (holdSeconds < kShortestGoodHold) return {false, kTooShortClip};
    if (holdSeconds > kLongestGoodHold) return {false, kTooLongClip};
    return {true, std::min((goodBefore + 1) / 3 + 2, kLastGoodClip)};
}

float cHammerMinigame::TimeScale(int goodStrikes) {
    return float(goodStrikes / 3) + 0.8f;
}

cHammerMinigame::cHammerMinigame(cSceneObject* parent) : cMinigame("hammer", parent) {
    m_background = FindPart("bg");
    m_emitter = FindPart("molotok/emiter");
    m_strike = FindPart("strike");
    if (m_emitter) {
        m_emitter->SetVisible(false);
        m_emitter->SetSkipDrawOnce(false);
    }
    AddSound("stone-stroke", "stone_stroke");
    GetCamera()->GetCamera().SetClipRect(true, GetFrameBox());
}

void cHammerMinigame::Show() {
    cMinigame::Show();
    m_inputLock = kOpeningLock;
    m_goodStrikes = 0;
    m_striking = false;
    // A hold cut short by closing the game would otherwise strike by itself on reopening.
    m_holding = false;
}

void cHammerMinigame::PlayClip(cSceneObject* object, const std::string& clip) {
    if (!object) return;
    object->GetMotionController().PlayMotion(clip);
    object->GetAnimationController().PlayAnimation(clip);
}

bool cHammerMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (!input || IsSolved() || m_goodStrikes >= kStrikesToWin || !IsReady()) return false;
    if (!m_holding && input->IsMouseDown(0)) {
        BeginHold(*input);
    } else if (m_holding && m_holdTime >= kAutoStrikeHold) {
        StrikeNow();
    } else if (IsReleased(*input)) {
        // Also a release whose press came while input was ignored: its hold counts from the
        // last press that was taken.
        if (m_pressTimed) {
            const double held = input->GetReleaseTime(0) - m_pressTime;
            m_holdTime = float(std::max(held, 0.0)) * TimeScale(m_goodStrikes);
        }
        StrikeNow();
    }
    return false;
}

void cHammerMinigame::BeginHold(const cInputManager& input) {
    m_holdTime = 0.0f;
    m_pressTimed = input.IsMousePressed(0);
    m_pressTime = input.GetPressTime(0);
    m_holding = true;
    cMotionController& motion = GetMotionController();
    motion.PlayMotion("down");
    if (cSceneObject* sign = FindChild("indicator_sign")) sign->GetMotionController().StopMotion();
    // The hammer starts from where "down" ends: resting on the stone.
    motion.SetMotionTime("down", motion.GetMotionLengthOf("down"));
}

void cHammerMinigame::StrikeNow() {
    cMotionController& motion = GetMotionController();
    const float swing = motion.GetMotionTimeOf("down");
    motion.PlayMotion("down");
    motion.SetMotionTime("down", swing);
    m_holding = false;
    m_striking = true;
    const Strike strike = JudgeHold(m_holdTime, m_goodStrikes);
    m_miss = !strike.good;
    if (strike.good) ++m_goodStrikes;
    m_strikeClip = "hit" + std::to_string(strike.clip);
    PlayClip(this, m_strikeClip);
}

void cHammerMinigame::Update(float dt) {
    if (!m_striking && m_inputLock < 0.0f) dt *= TimeScale(m_goodStrikes);
    cMinigame::Update(dt);
    m_inputLock -= dt;
    if (m_holding) {
        const float length = GetMotionController().GetMotionLengthOf("down");
        GetMotionController().SetMotionTime("down",
                                            length * (1.0f - std::clamp(m_holdTime, 0.0f, 1.0f)));
    }
    m_holdTime += dt;
    // The last strike lands before the game is won.
    if (m_goodStrikes >= kStrikesToWin && !m_striking && !IsPlayingClip()) {
        if (!IsSolved()) SetSolved(PlaySound("victory", false, true));
        return;
    }
    if (m_striking) UpdateImpact();
}

void cHammerMinigame::UpdateImpact() {
    const cMotionController& motion = GetMotionController();
    const float length = motion.GetMotionLengthOf(m_strikeClip);
    // A strike clip without length (or missing) has no middle to wait for, and one that ended
    // between two frames has passed it: either lands at once instead of keeping the strike in
    // flight for ever.
    const float fraction = length > 0.0f ? motion.GetMotionTimeOf(m_strikeClip) / length : 1.0f;
    if (fraction <= kImpactFraction && IsPlayingClip()) return;
    Impact();
}

void cHammerMinigame::Impact() {
    m_inputLock = kLockAfterStrike;
    m_striking = false;
    if (!m_miss) PlayClip(this, "break" + std::to_string(m_goodStrikes));
    PlayClip(m_background, "shake");
    if (m_strike && m_emitter) {
        // The emitter is hidden, so the update walk does not place it: place it from its parent.
        m_emitter->GetTransform().UpdateWorld();
        const Matrix& at = m_emitter->GetTransform().GetWorld();
        Matrix place;
        MakeTranslationMatrix(place, Vec3(at._41, at._42, kStrikeDepth));
        m_strike->GetTransform().SetWorldMatrix(place);
    }
    PlayClip(m_strike, "strike");
    PlaySound("stone-stroke", false, true);
}
