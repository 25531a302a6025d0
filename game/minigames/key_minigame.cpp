/*
 * Turns each frame's mouse state into motion of the cloth and thinning of the dirt. ProcessInput
 * decides whether the cloth is grabbed, carried or let go; while it is held, Rub moves it, and at
 * a limited rate lets RubDirt lower the alpha of the touched parts and EvaluateKey weigh the key.
 * EvaluateKey sets the indicator clips to the fill and, on a win, ends the rubbing. Release only
 * prepares the flight home; Update carries it out and runs the timers down. Show must come first,
 * since it collects the parts and resets the state the others share.
 */
#include "game/minigames/key_minigame.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"
#include "graphics/math/bounding_box.h"
#include "scene/scene_manager.h"
#include "scene/widgets/camera_object.h"

namespace {

constexpr float kRubSoundHold = 0.5f;
constexpr float kRubFadeOut = 0.5f;
constexpr float kRubFadeOutOnWin = 0.3f;
// Where the cloth hangs from the cursor.
constexpr float kClothOffset = 10.0f;

// The fourth row of the matrix holds the position.
Vec3 Translation(const Matrix& m) {
    return {m._41, m._42, m._43};
}

// Writes the position alone, so the cloth keeps its rotation and scale as it moves.
void SetTranslation(Matrix& m, const Vec3& t) {
    m._41 = t.x;
    m._42 = t.y;
    m._43 = t.z;
}

// The cursor's point lies on the near plane of the camera the game is met with, far in front
// of the flat dirt, so the strip and a part are compared across the screen only: depth never
// keeps the cloth from the dirt it is drawn over.
bool OverlapsOnScreen(const BoundingBox& a, const BoundingBox& b) {
    // Touching edges count as overlap. The rub strip has no height, so it relies on these
    // inclusive comparisons.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// The strip the cloth wipes: 32 units wide, 16 above the cursor.
BoundingBox RubArea(const Vec3& cursor) {
    // Both corners share one y, so the area is a line: a cursor at (100, 50) wipes x 84 to 116 at
    // y 66.
    BoundingBox area;
    area.min = cursor + Vec3(-16.0f, 16.0f, 0.0f);
    area.max = cursor + Vec3(16.0f, 16.0f, 0.0f);
    return area;
}

}  // namespace

cKeyMinigame::cKeyMinigame(cSceneObject* parent) : cMinigame("key", parent) {
    minigame_hits::ClipTo(GetCamera(), FindChild("background"));
    m_cloth = FindChild("platok");
    if (m_cloth) {
        // Home is where the cloth stands at construction; Release and Hide bring it back here.
        m_clothStart = m_cloth->GetTransform().GetWorld();
    } else {
        // The game still opens without a cloth: ProcessInput, Update and Hide each check for it
        // before they touch it.
        LOG_WARNING("Key game: no cloth 'platok'; there is nothing to rub with");
    }
    AddSound("cloth_rub", "cloth_rub");
    AddSound("error", "error");
}

// Each part scores from 0 (full alpha) to 1 (kCleanAlpha or below). Alphas 1.0 and 0.4 score 0 and
// 1, so the mean is 0.5 and the fill 0.25: squaring makes the indicator lag at first and catch up
// near the end.
float cKeyMinigame::FillFor(const std::vector<float>& keyAlphas) {
    if (keyAlphas.empty()) return 1.0f;
    float sum = 0.0f;
    for (const float alpha : keyAlphas) {
        // The clamp keeps a part thinned below kCleanAlpha from scoring above 1 and making up for
        // dirt elsewhere.
        const float dirt = std::clamp(alpha - kCleanAlpha, 0.0f, 1.0f - kCleanAlpha);
        sum += 1.0f - dirt / (1.0f - kCleanAlpha);
    }
    const float mean = sum / float(keyAlphas.size());
    return mean * mean;
}

void cKeyMinigame::Show() {
    // Playing and then stopping makes the indicator's clips current without letting them run, as
    // EvaluateKey sets their position. The stops name no clip, so they come before the base Show,
    // which may start clips of its own.
    GetMotionController().PlayMotion("fill_ind");
    GetAnimationController().PlayAnimation("fill_ind");
    GetAnimationController().StopAnimation();
    GetMotionController().StopMotion();
    cMinigame::Show();
    m_returnTimer = 0.0f;
    m_grabbed = false;
    m_carried = false;
    SetDescription("minigame\\key");
    // Filled afresh, so a reopened game does not hold (and thin) every part twice.
    m_dirtParts.clear();
    m_keyParts.clear();
    FindNumberedChildren(m_dirtParts, "dirt_part_", 1);
    // These parts alone decide the win; dirt that is not marked as lying on the key may stay.
    FindChildrenByProperty(m_keyParts, "key", "true");
    // Full alpha undoes the thinning of an earlier opening.
    for (cSceneObject* part : m_dirtParts) part->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    m_rubSoundOn = false;
    m_rubCheckTimer = 0.0f;
    m_rubSoundTimer = 0.0f;
    m_fill = 0.0f;
}

void cKeyMinigame::Hide() {
    cMinigame::Hide();
    // Closed while rubbing (the cheat key's win, say), the looping rub must not go on.
    if (m_rubSoundOn) StopRubSound(kRubFadeOut);
    m_grabbed = false;
    m_carried = false;
    if (!m_cloth) return;
    Matrix world = m_cloth->GetTransform().GetWorld();
    // Only x and y go back; the cloth keeps its present depth.
    world._41 = m_clothStart._41;
    world._42 = m_clothStart._42;
    m_cloth->GetTransform().SetWorldMatrix(world);
}

void cKeyMinigame::Update(float dt) {
    cMinigame::Update(dt);
    // Both timers run on below zero, and a negative value means the time is up.
    m_rubCheckTimer -= dt;
    m_rubSoundTimer -= dt;
    if (m_returnTimer <= 0.0f || !m_cloth) return;
    m_returnTimer -= dt;
    Matrix world = m_cloth->GetTransform().GetWorld();
    if (m_returnTimer <= 0.0f) {
        // The last step sets the exact home position, so rounding and an overlong frame leave no
        // error.
        SetTranslation(world, Translation(m_clothStart));
    } else {
        // Each frame covers its share of the whole way: on a flight of 500 units, which lasts 0.5
        // s, a frame of 0.05 s moves the cloth 50 units.
        SetTranslation(world, Translation(world) + m_returnVector * (dt / m_returnDuration));
    }
    m_cloth->GetTransform().SetWorldMatrix(world);
}

bool cKeyMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!input || !manager || !m_cloth || IsSolved() || m_returnTimer > 0.0f) return false;
    const Vec3 cursor = manager->GetPickRay().origin;
    if (input->IsMousePressed(0)) {
        // A carried cloth is put back by a press anywhere, so this comes before the hit test,
        // which would grab it again.
        if (m_carried) {
            LetGo();
            return false;
        }
        Ray ray;
        if (m_cloth->GetLocalPickRay(ray) && m_cloth->HitTestVisual(ray)) {
            Grab(cursor);
        } else {
            AnswerBareHand();
        }
        return false;
    }
    if (!m_grabbed) return false;
    // A carried cloth rubs whatever the button does; a dragged one only while it is down.
    if (m_carried || input->IsMouseDown(0)) {
        Rub(cursor);
        return false;
    }
    // The button has just come up. The straight distance from the press decides: an offset of (3,
    // 4) is 5 units, a click, while (6, 3) is about 6.7 and lets the cloth go.
    const Vec3 moved = cursor - m_grabCursor;
    if (Vec3(moved.x, moved.y, 0.0f).Length() <= kClickSlop) {
        m_carried = true;
        return false;
    }
    LetGo();
    return false;
}

void cKeyMinigame::Grab(const Vec3& cursor) {
    m_grabbed = true;
    m_carried = false;
    m_grabCursor = cursor;
    // Takes back the line that AnswerBareHand may have put up.
    SetDescription("minigame\\key");
}

void cKeyMinigame::LetGo() {
    StopRubSound(kRubFadeOut);
    Release();
}

void cKeyMinigame::AnswerBareHand() {
    if (!IsOverDirt()) return;
    PlaySound("error", false, true);
    SetDescription("minigame\\key_by_hand");
}

bool cKeyMinigame::IsOverDirt() {
    // A copy, so that the picture can be tested too without becoming dirt that RubDirt would thin.
    std::vector<cSceneObject*> parts = m_dirtParts;
    if (cSceneObject* picture = FindChild("key_picture")) parts.push_back(picture);
    Ray ray;
    return std::any_of(parts.begin(), parts.end(), [&ray](cSceneObject* part) {
        return part->IsVisible() && part->GetLocalPickRay(ray) && part->HitTestVisual(ray);
    });
}

void cKeyMinigame::SetDescription(const std::string& textId) {
    if (cSceneObject* description = FindChildByPath("border/description")) {
        description->SetProperty("text_id", textId);
    }
}

void cKeyMinigame::Rub(const Vec3& cursor) {
    Matrix world = m_cloth->GetTransform().GetWorld();
    const Vec3 place{cursor.x + kClothOffset, cursor.y + kClothOffset, world._43};
    // Stands before the check for movement, so that a cloth held still also falls silent.
    if (m_rubSoundOn && m_rubSoundTimer < 0.0f) StopRubSound(kRubFadeOut);
    // A cloth that does not move does not rub.
    if (place == Translation(world)) return;
    world._41 = place.x;
    world._42 = place.y;
    m_cloth->GetTransform().SetWorldMatrix(world);
    // The cloth follows the cursor every frame, but dirt is thinned at most once per kRubInterval,
    // so a high frame rate does not clean faster.
    if (m_rubCheckTimer >= 0.0f) return;
    RubDirt(cursor);
    m_rubCheckTimer = kRubInterval;
    // Comes last because a win releases the cloth.
    EvaluateKey();
}

bool cKeyMinigame::RubDirt(const Vec3& cursor) {
    const BoundingBox area = RubArea(cursor);
    bool touched = false;
    for (auto part = m_dirtParts.begin(); part != m_dirtParts.end();) {
        cObjectTransform& transform = (*part)->GetTransform();
        BoundingBox box = (*part)->GetLocalBounds();
        box.Transform(transform.GetWorld());
        if (!OverlapsOnScreen(area, box)) {
            ++part;
            continue;
        }
        touched = true;
        // Each touch renews the sound's time, so short gaps between strokes do not break the loop.
        m_rubSoundTimer = kRubSoundHold;
        if (!m_rubSoundOn) {
            m_rubSoundOn = true;
            PlaySound("cloth_rub", true, true);
        }
        const Color world = transform.GetWorldColor();
        const float alpha = world.a - kRubStep;
        if (alpha <= 0.0f) {
            // Worn through: it keeps its last colour and is no longer weighed.
            part = m_dirtParts.erase(part);
            continue;
        }
        // Color takes alpha first, then red, green and blue.
        transform.SetColor(Color{alpha, world.r, world.g, world.b});
        ++part;
    }
    return touched;
}

void cKeyMinigame::EvaluateKey() {
    std::vector<float> alphas;
    // With no key parts this stays true, in line with FillFor's 1, and the first weighed stroke
    // wins.
    bool clean = true;
    for (cSceneObject* part : m_keyParts) {
        // The colour just set counts at once, before the next update walk passes it on.
        const float alpha =
            std::min(part->GetTransform().GetColor().a, part->GetTransform().GetWorldColor().a);
        alphas.push_back(alpha);
        clean = clean && alpha <= kCleanAlpha;
    }
    m_fill = FillFor(alphas);
    // The motion is set by time and the animation by fraction, hence the length in one call only.
    GetMotionController().SetMotionTime(
        "fill_ind", GetMotionController().GetMotionLengthOf("fill_ind") * m_fill);
    GetAnimationController().SeekAnimationOf("fill_ind", m_fill);
    // Either test wins. Ten key parts with nine clean and one at alpha 0.45 have a mean of about
    // 0.992 and a fill of about 0.983, so that last trace does not hold up the win.
    if (!clean && m_fill <= 0.98f) return;
    SetSolved(PlaySound("victory", false, true));
    StopRubSound(kRubFadeOutOnWin);
    // Update does not ask whether the game is solved, so the cloth still flies home after the win.
    Release();
}

// Once faded, the next stroke on dirt starts the rub again.
void cKeyMinigame::StopRubSound(float seconds) {
    m_rubSoundOn = false;
    FadeOutSound("cloth_rub", seconds);
}

void cKeyMinigame::Release() {
    m_grabbed = false;
    m_carried = false;
    const Vec3 at = Translation(m_cloth->GetTransform().GetWorld());
    // Home takes on the cloth's present depth, so the flight stays flat and its last step does not
    // change the depth.
    m_clothStart._43 = at.z;
    m_returnVector = Vec3(m_clothStart._41 - at.x, m_clothStart._42 - at.y, 0.0f);
    m_returnDuration = m_returnVector.Length() / kReturnSpeed;
    // A cloth already at home gets a zero timer, so Update returns before it divides by the
    // duration.
    m_returnTimer = m_returnDuration;
}
