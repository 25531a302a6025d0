#include "game/panel/help_manager.h"

#include <algorithm>
#include <cmath>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/text/text_manager.h"
#include "game/panel/panel_scene.h"
#include "game/progress/game_progress.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "shell/shell_scene.h"

cHelpManager* g_helpManager = nullptr;

using panel_scene::kScreenHeight;
using panel_scene::kScreenWidth;

namespace {

constexpr float kGuardTime = 0.3f;
constexpr int kHelpLayer = 100;
constexpr float kLowestPulse = 0.4f;
// Room the line keeps from the screen's edges, and from its arrow.
constexpr float kMargin = 4.0f;
constexpr float kLineGap = 16.0f;

bool IsHelpShown(const std::string& id) {
    const cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress || id.empty()) return false;
    const auto found = progress->helpShown.find(id);
    return found != progress->helpShown.end() && found->second;
}

void MarkHelpShown(const std::string& id) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (progress && !id.empty()) progress->helpShown[id] = true;
}

}  // namespace

cHelpManager::cHelpManager(cWindow* pageWindow) : cWindow("help_manager", pageWindow, true) {
    m_helpWindow = new cModalWindow("help", this, true);
    ApplySceneResource(*m_helpWindow, "window_help");
    for (const char* key : {"d", "lt", "rt"}) {
        m_arrows[key] = m_helpWindow->FindChildByPath(std::string("arrow_") + key);
    }
    m_line = m_helpWindow->FindChild("line");
    g_helpManager = this;
}

cHelpManager::~cHelpManager() {
    if (g_helpManager == this) g_helpManager = nullptr;
}

cSceneObject* cHelpManager::GetArrow(const std::string& key) const {
    const auto found = m_arrows.find(key);
    return found == m_arrows.end() ? nullptr : found->second;
}

void cHelpManager::ShowHelp(const std::string& arrowKey, const std::string& helpId,
                            cSceneObject* anchor, cSceneObject* target,
                            const std::vector<const cSceneObject*>& uncovered) {
    if (IsHelpShown(helpId)) return;
    m_guardTime = kGuardTime;
    m_helpId = helpId;
    m_target = target;
    for (const auto& [key, arrow] : m_arrows) {
        if (arrow) arrow->SetVisible(false);
    }
    if (m_line) m_line->SetVisible(false);
    if (anchor) {
        for (cSceneObject* child : anchor->GetChildren().GetList())
            child->SetProperty("light", "true");
        const Matrix& world = anchor->GetTransform().GetWorld();
        const Vec3 at{world._41, world._42, -1000.0f};
        cSceneObject* arrow = ShowArrow(arrowKey, at);
        Matrix placement;
        MakeTranslationMatrix(placement, at);
        m_helpWindow->GetTransform().SetWorldMatrix(placement);
        ShowLine(arrow, helpId, *anchor, at, uncovered);
    }
    m_helpWindow->SetLayer(kHelpLayer);
    m_helpWindow->Show();
    SetModal(true);
    m_active = true;
}

cSceneObject* cHelpManager::ShowArrow(const std::string& arrowKey, const Vec3& anchor) {
    cSceneObject* arrow = GetArrow(arrowKey);
    if (!arrow) return nullptr;
    const float x = anchor.x + arrow->GetTransform().GetLocal()._41;
    const char* mirror = arrowKey == "lt" ? "rt" : arrowKey == "rt" ? "lt" : nullptr;
    if ((x < 0.0f || x > kScreenWidth) && mirror && GetArrow(mirror)) arrow = GetArrow(mirror);
    arrow->SetVisible(true);
    arrow->SetLayer(kHelpLayer);
    return arrow;
}

void cHelpManager::ShowLine(const cSceneObject* arrow, const std::string& helpId,
                            const cSceneObject& anchor, const Vec3& at,
                            const std::vector<const cSceneObject*>& uncovered) {
    cSceneObject* text = m_line ? m_line->FindChild("text") : nullptr;
    const cSceneObject* plate = m_line ? m_line->FindChild("back") : nullptr;
    if (!text || !plate) return;
    const std::string id = "help\\" + (helpId.empty() ? anchor.GetName() : helpId);
    if (cTextManager::Instance()->GetText(id).empty()) return;
    text->SetProperty("text_id", id);
    const Vec3 half = plate->GetLocalBounds().Extent() * 0.5f;
    const Vec3 place = Uncovering(LinePlace(arrow, half, at), half, uncovered);
    Matrix local = m_line->GetTransform().GetLocal();
    local.SetRow(3, {place.x - at.x, place.y - at.y, local._43});
    m_line->GetTransform().SetLocal(local);
    m_line->SetVisible(true);
}

// Beside the arrow on the side away from the target: above a downward arrow, past the tail
// of a sideways one; above a sideways arrow and its target when the screen's edge would push
// the line back over them.
Vec3 cHelpManager::LinePlace(const cSceneObject* arrow, const Vec3& half, const Vec3& at) {
    const auto inside = [&](const Vec3& offset) {
        return Vec3{std::clamp(at.x + offset.x, half.x + kMargin, kScreenWidth - half.x - kMargin),
                    std::clamp(at.y + offset.y, half.y + kMargin, kScreenHeight - half.y - kMargin),
                    0.0f};
    };
    if (!arrow) return inside({0.0f, 0.0f, 0.0f});
    const Vec3 from = arrow->GetTransform().GetLocal().Translation();
    const Vec3 extent = arrow->GetLocalBounds().Extent() * 0.5f;
    const float reach = std::max(extent.x, extent.y);
    const Vec3 above{0.0f, std::max(from.y, 0.0f) + reach + kLineGap + half.y, 0.0f};
    if (std::abs(from.x) <= std::abs(from.y)) return inside(above);
    const float side = from.x > 0.0f ? 1.0f : -1.0f;
    const Vec3 beside = inside({from.x + side * (reach + kLineGap + half.x), 0.0f, 0.0f});
    if (std::abs(beside.x - (at.x + from.x)) >= half.x + reach) return beside;
    return inside(above);
}

Vec3 cHelpManager::Uncovering(Vec3 place, const Vec3& half,
                              const std::vector<const cSceneObject*>& uncovered) {
    // Each pass lifts the line over the lowest object it covers, so as many passes as objects
    // clear them all.
    for (size_t pass = 0; pass < uncovered.size(); ++pass) {
        bool covers = false;
        float lift = 0.0f;
        for (const cSceneObject* object : uncovered) {
            BoundingBox box = object->GetLocalBounds();
            box.Transform(object->GetTransform().GetWorld());
            const bool covered = place.x - half.x < box.max.x && box.min.x < place.x + half.x &&
                                 place.y - half.y < box.max.y && box.min.y < place.y + half.y;
            if (covered && (!covers || box.max.y < lift)) lift = box.max.y;
            covers = covers || covered;
        }
        if (!covers) return place;
        const float y = lift + kLineGap + half.y;
        if (y + half.y + kMargin > kScreenHeight) return place;
        place.y = y;
    }
    return place;
}

bool cHelpManager::ProcessInput() {
    if (!(m_guardTime < 0.0f) || !m_active) return false;
    if (!cInputManager::Instance()->IsMousePressed(0)) return false;
    if (m_target && !TargetHit()) return false;
    Dismiss();
    return false;
}

bool cHelpManager::TargetHit() {
    if (!m_target->GetVisual()) {
        // Nothing could ever be hit: any click lets the player go on.
        LOG_WARNING("Help \"%s\": its target \"%s\" has no visual; any click closes it",
                    m_helpId.c_str(), m_target->GetName().c_str());
        return true;
    }
    Ray ray;
    return m_target->GetLocalPickRay(ray) && m_target->HitTestVisual(ray);
}

void cHelpManager::Dismiss() {
    m_active = false;
    MarkHelpShown(m_helpId);
    SetModal(false);
    m_helpWindow->Hide();
    ReleaseTarget();
    HandOnClick();
}

void cHelpManager::ReleaseTarget() {
    if (m_target) m_target->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    m_target = nullptr;
}

void cHelpManager::ForgetTargetIn(const cSceneObject& root) {
    if (m_target && m_target->IsBelow(&root)) m_target = nullptr;
}

// The click that closes a help is also the player's click on the scene (on the target, when
// there is one), in this same frame: with nothing modal left, the scene takes this frame's
// input and updates without time, twice, so that a script that waited for the help goes on
// and then takes the click (the fuse box pointed at opens its board). The objects this
// frame's walk had reached were held back by the help, the ones it has still to reach are
// held back by the walk itself; the walks below tolerate the tree changing under them, and
// nothing deletes the page window or this manager, which the walk stands in.
void cHelpManager::HandOnClick() {
    cSceneManager* scene = cSceneManager::Instance();
    for (const HandOn pass : {HandOn::kFirst, HandOn::kAgain}) {
        m_handOn = pass;
        scene->ProcessInput();
        scene->Update(0.0f);
    }
    m_handOn = HandOn::kNone;
}

void cHelpManager::Update(float dt) {
    cWindow::Update(dt);
    m_guardTime -= dt;
    if (m_target) PulseTarget(dt);
}

void cHelpManager::PulseTarget(float dt) {
    const Color& world = m_target->GetTransform().GetWorldColor();
    float alpha = world.a;
    if (m_pulseRising) {
        alpha += dt;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            m_pulseRising = false;
        }
    } else {
        alpha -= dt;
        if (alpha <= kLowestPulse) {
            alpha = kLowestPulse;
            m_pulseRising = true;
        }
    }
    m_target->SetColor(Color{alpha, world.r, world.g, world.b});
}

// A help that goes with its manager lets go of its target: the next one shown picks its own,
// and the location of this one may be gone by then.
void cHelpManager::Show() {
    m_helpWindow->SetVisible(false);
    cWindow::Show();
    m_active = false;
    ReleaseTarget();
}

void cHelpManager::Hide() {
    SetModal(false);
    cWindow::Hide();
    ReleaseTarget();
}
