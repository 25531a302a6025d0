/*
 * Holds one object's motion player and passes commands and queries on to its subtree by recursion:
 * a controller handles its own player first, then calls the controllers of its owner's children.
 * ForEachPlayer visits hidden and visible branches alike, AnyVisible skips hidden children, and
 * AnyPlayer stops at the first match anywhere. These walks go over the live child lists, so
 * nothing called on a player during one may add or remove children.
 */
#include "scene/motion_controller.h"

#include <algorithm>
#include <atomic>

#include "scene/scene_object.h"

namespace {
std::atomic<cMotionController::PlayerCreator> g_playerCreator{nullptr};

// The clip test comes first because the name is empty until a clip is played: without it an empty
// name would match, and IsLoopingMotion would dereference null.
bool IsCurrent(const cMotionPlayer& player, const std::string& name) {
    return player.GetCurrentClip() && player.GetCurrentName() == name;
}
}  // namespace

void cMotionController::SetPlayerCreator(PlayerCreator creator) {
    g_playerCreator.store(creator);
}

void cMotionController::SetMotion(const std::string& name) {
    // The new player comes first, so setting the same motion again keeps it loaded.
    std::unique_ptr<cMotionPlayer> next;
    if (const PlayerCreator creator = g_playerCreator.load()) next = creator(name, *m_owner);
    m_player = std::move(next);
    cFrameOrder::NoteObject(*m_owner);
}

void cMotionController::AddClips(const std::vector<MotionClipDesc>& clips) {
    if (m_player) m_player->AddClips(clips);
}

template <class F>
void cMotionController::ForEachPlayer(F&& action) const {
    if (m_player) action(*m_player);
    for (cSceneObject* child : m_owner->GetChildren().GetList()) {
        child->GetMotionController().ForEachPlayer(action);
    }
}

// The owner's own visibility is not tested, only that of the children. A hidden child cuts off its
// whole branch, so a visible grandchild below it does not count.
template <class F>
bool cMotionController::AnyVisible(F&& test) const {
    if (m_player && test(*m_player)) return true;
    for (cSceneObject* child : m_owner->GetChildren().GetList()) {
        if (child->IsVisible() && child->GetMotionController().AnyVisible(test)) return true;
    }
    return false;
}

template <class F>
bool cMotionController::AnyPlayer(F&& test) const {
    if (m_player && test(*m_player)) return true;
    for (cSceneObject* child : m_owner->GetChildren().GetList()) {
        if (child->GetMotionController().AnyPlayer(test)) return true;
    }
    return false;
}

// Starts from 0, so a subtree without players gives 0; lengths of 0.5 and 2 give 2.
template <class F>
float cMotionController::MaxOver(F&& value) const {
    float best = 0.0f;
    ForEachPlayer([&](const cMotionPlayer& player) { best = std::max(best, value(player)); });
    return best;
}

// A player without a clip of that name goes on with what it was doing, as PlayClip then returns
// early.
void cMotionController::PlayMotion(const std::string& name) {
    ForEachPlayer([&](cMotionPlayer& player) { player.PlayClip(name); });
}

void cMotionController::StopMotion() {
    ForEachPlayer([](cMotionPlayer& player) { player.Stop(); });
}

void cMotionController::StopMotionOf(const std::string& name) {
    ForEachPlayer([&](cMotionPlayer& player) {
        if (IsCurrent(player, name)) player.Stop();
    });
}

void cMotionController::ResumeMotion(const std::string& name) {
    ForEachPlayer([&](cMotionPlayer& player) {
        if (IsCurrent(player, name)) player.Resume();
    });
}

void cMotionController::SetMotionTime(const std::string& name, float seconds) {
    ForEachPlayer([&](cMotionPlayer& player) {
        if (IsCurrent(player, name)) player.SetTime(seconds);
    });
}

// PlayClip sets the direction to forward again, so reverse after PlayMotion. To run a clip from
// its end, reverse first and then set the time to its length: a forward, non-looping clip set to
// that time stops.
void cMotionController::SetMotionForward(const std::string& name, bool forward) {
    ForEachPlayer([&](cMotionPlayer& player) {
        if (IsCurrent(player, name)) player.SetForward(forward);
    });
}

// Changes the stored clip whether or not it is the current one; where it is, the next step already
// follows the new setting.
void cMotionController::SetMotionLoop(const std::string& name, bool loop) {
    ForEachPlayer([&](cMotionPlayer& player) { player.SetClipLoop(name, loop); });
}

// Does not go through ForEachPlayer, since each player needs the matrix of its own owner.
void cMotionController::CaptureMotionBase() {
    if (m_player) m_player->CaptureBase(m_owner->GetTransform().GetLocal());
    for (cSceneObject* child : m_owner->GetChildren().GetList()) {
        child->GetMotionController().CaptureMotionBase();
    }
}

bool cMotionController::IsAnyMotionPlaying() const {
    return AnyVisible([](const cMotionPlayer& player) { return player.IsPlaying(); });
}

bool cMotionController::IsMotionPlaying(const std::string& name) const {
    return AnyVisible([&](const cMotionPlayer& player) {
        return player.IsPlaying() && player.GetCurrentName() == name;
    });
}

bool cMotionController::IsLoopingMotion(const std::string& name) const {
    return AnyVisible([&](const cMotionPlayer& player) {
        return IsCurrent(player, name) && player.GetCurrentClip()->loop;
    });
}

bool cMotionController::IsCurrentMotion(const std::string& name) const {
    return AnyPlayer([&](const cMotionPlayer& player) { return IsCurrent(player, name); });
}

float cMotionController::GetMotionLength() const {
    return MaxOver([](const cMotionPlayer& player) {
        return player.IsPlaying() && player.GetCurrentClip() ? player.GetCurrentClip()->length
                                                             : 0.0f;
    });
}

float cMotionController::GetMotionLengthOf(const std::string& name) const {
    return MaxOver([&](const cMotionPlayer& player) { return player.GetClipLength(name); });
}

float cMotionController::GetMotionTime() const {
    return MaxOver(
        [](const cMotionPlayer& player) { return player.IsPlaying() ? player.GetTime() : 0.0f; });
}

// A stopped player counts here too, unlike in GetMotionTime.
float cMotionController::GetMotionTimeOf(const std::string& name) const {
    return MaxOver([&](const cMotionPlayer& player) { return player.GetTimeOf(name); });
}

std::string cMotionController::GetCurrentMotionName() const {
    return m_player ? m_player->GetCurrentName() : std::string();
}
