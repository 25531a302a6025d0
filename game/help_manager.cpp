#include "game/help_manager.h"

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/game_progress.h"
#include "graphics/math/matrix.h"
#include "scene/scene_manager.h"
#include "shell/shell_scene.h"

cHelpManager* g_helpManager = nullptr;

namespace {

constexpr float kGuardTime = 0.3f;
constexpr int kHelpLayer = 100;
constexpr float kLowestPulse = 0.4f;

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
                            cSceneObject* anchor, cSceneObject* target) {
    if (IsHelpShown(helpId)) return;
    m_guardTime = kGuardTime;
    m_helpId = helpId;
    m_target = target;
    for (const auto& [key, arrow] : m_arrows) {
        if (arrow) arrow->SetVisible(false);
    }
    if (anchor) {
        for (cSceneObject* child : anchor->GetChildren().GetList())
            child->SetProperty("light", "true");
        if (cSceneObject* arrow = GetArrow(arrowKey)) {
            arrow->SetVisible(true);
            arrow->SetLayer(kHelpLayer);
        }
        const Matrix& world = anchor->GetTransform().GetWorld();
        Matrix placement;
        MakeTranslationMatrix(placement, Vec3(world._41, world._42, -1000.0f));
        m_helpWindow->GetTransform().SetWorldMatrix(placement);
    }
    m_helpWindow->SetLayer(kHelpLayer);
    m_helpWindow->Show();
    SetModal(true);
    m_active = true;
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
    if (m_target) {
        m_target->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
        m_target = nullptr;
    }
    HandOnClick();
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

void cHelpManager::Show() {
    m_helpWindow->SetVisible(false);
    cWindow::Show();
    m_active = false;
}

void cHelpManager::Hide() {
    SetModal(false);
    cWindow::Hide();
}
