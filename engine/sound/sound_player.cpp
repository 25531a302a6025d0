/*
 * Starts each effect as an instance of its own, which has at most one channel, created and deleted
 * through the sound manager. The player notes each instance's decoder in a map, and a call for a
 * sound acts on the instances whose noted decoder matches the handle's. Stopping deletes the
 * channel only; the instance itself goes in DropFinished, StopAll or the player's destructor.
 */
#include "sound/sound_player.h"

#include <algorithm>

#include "sound/sound_manager.h"

cSoundInstance::cSoundInstance(cSoundResource* resource) : m_resource(resource) {
    if (m_resource) m_resource->AddRef();
}

cSoundInstance::~cSoundInstance() {
    // The channel goes before the reference is released, because it reads through the decoder,
    // which the resource owns.
    Stop();
    if (m_resource) m_resource->Release();
}

void cSoundInstance::SetLoop(bool loop) {
    m_loop = loop;
    if (m_channel) m_channel->SetLoop(loop);
}

void cSoundInstance::Play(bool fade) {
    cSoundManager* manager = cSoundManager::InstancePointer();
    if (!m_resource || !manager) return;
    // A replay deletes the earlier channel first; overwriting the pointer would leave that channel
    // in the manager's list with nobody to delete it.
    Stop();
    m_channel = manager->CreateChannel(nullptr, m_resource->decoder, false);
    // With no buffer to be had, the instance stays silent and the next DropFinished removes it.
    if (!m_channel) return;
    m_channel->SetLoop(m_loop);
    m_channel->Stop();
    m_channel->Start(fade);
}

void cSoundInstance::Stop() {
    cSoundManager* manager = cSoundManager::InstancePointer();
    // When the manager is gone it has already deleted its listed channels, so the pointer is
    // merely dropped.
    if (m_channel && manager) manager->DeleteChannel(m_channel);
    m_channel = nullptr;
}

void cSoundInstance::FadeOut(float seconds) {
    if (m_channel) m_channel->FadeOut(seconds);
}

bool cSoundInstance::IsBufferPlaying() const {
    return m_channel && m_channel->GetBuffer() && m_channel->GetBuffer()->IsPlaying();
}

bool cSoundInstance::IsFadingOut() const {
    return m_channel && m_channel->GetState() == cSoundChannel::kFadingOut;
}

cSoundPlayer::~cSoundPlayer() {
    for (cSoundInstance* instance : m_instances) delete instance;
    m_instances.clear();
    m_closing = true;
    m_decoders.clear();
}

template <class F>
void cSoundPlayer::ForEachOf(const Handle& handle, F action) const {
    if (!handle) return;
    // The at call below throws for an instance without a map entry, so both containers must hold
    // the same instances: Play adds to both, and DropFinished and StopAll remove from both.
    for (cSoundInstance* instance : m_instances)
        if (m_decoders.at(instance) == handle->decoder) action(instance);
}

void cSoundPlayer::Play(const Handle& handle, bool loop) {
    if (!handle) return;
    auto* instance = new cSoundInstance(handle.get());
    m_instances.push_back(instance);
    m_decoders[instance] = handle->decoder;
    instance->SetLoop(loop);
    instance->Play(false);
}

void cSoundPlayer::Stop(const Handle& handle) {
    ForEachOf(handle, [](cSoundInstance* instance) { instance->Stop(); });
}

void cSoundPlayer::FadeOut(const Handle& handle, float seconds) {
    ForEachOf(handle, [seconds](cSoundInstance* instance) { instance->FadeOut(seconds); });
}

bool cSoundPlayer::IsPlaying(const Handle& handle) const {
    bool found = false;
    ForEachOf(handle, [&found](cSoundInstance*) { found = true; });
    return found;
}

bool cSoundPlayer::IsAudible(const Handle& handle) const {
    bool audible = false;
    ForEachOf(handle, [&audible](cSoundInstance* instance) {
        // A stopped instance has no channel and so is not audible, though IsPlaying still finds
        // it.
        audible |= !instance->IsFadingOut() && instance->IsBufferPlaying();
    });
    return audible;
}

void cSoundPlayer::DropFinished() {
    std::vector<cSoundInstance*> kept;
    for (cSoundInstance* instance : m_instances) {
        if (instance->IsBufferPlaying()) {
            kept.push_back(instance);
            continue;
        }
        m_decoders.erase(instance);
        delete instance;
    }
    m_instances.swap(kept);
}

void cSoundPlayer::StopAll() {
    if (m_closing) return;
    for (cSoundInstance* instance : m_instances) delete instance;
    m_instances.clear();
    m_decoders.clear();
}
