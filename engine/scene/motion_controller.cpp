#include "scene/motion_controller.h"

#include <atomic>

#include "scene/scene_object.h"

namespace {
std::atomic<cMotionController::PlayerCreator> g_playerCreator{nullptr};
}  // namespace

void cMotionController::SetPlayerCreator(PlayerCreator creator) {
    g_playerCreator.store(creator);
}

void cMotionController::SetMotion(const std::string& name) {
    m_player.reset();
    if (const PlayerCreator creator = g_playerCreator.load()) m_player = creator(name, *m_owner);
}

void cMotionController::AddClips(const std::vector<MotionClipDesc>& clips) {
    if (m_player) m_player->AddClips(clips);
}

bool cMotionController::IsAnyMotionPlaying() const {
    if (m_player && m_player->IsPlaying()) return true;
    for (cSceneObject* child : m_owner->GetChildren().GetList()) {
        if (child->IsVisible() && child->GetMotionController().IsAnyMotionPlaying()) return true;
    }
    return false;
}

std::string cMotionController::GetCurrentMotionName() const {
    return m_player ? m_player->GetCurrentName() : std::string();
}
