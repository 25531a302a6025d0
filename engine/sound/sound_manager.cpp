/*
 * Creates channels on the device's buffers, keeps them in separate music and effect lists, and
 * moves them forward from two sides. Update, on the main thread, updates the channels and deletes
 * finished music; Tick, on the streaming thread, advances them by the clock time that has passed.
 * The device lock guards the lists and is taken again in nested calls, as when PlayMusicDecoder
 * calls CreateChannel, so it has to be re-entrant. Volumes are read from the configuration at
 * start-up and pushed to the listed channels when they change.
 */
#include "sound/sound_manager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include "core/app/win32_application.h"
#include "core/config.h"
#include "core/properties/property_value.h"

namespace {

using Guard = std::lock_guard<CriticalSection>;

// Kept outside the object so that IsAlive can still answer after the manager is destroyed.
std::atomic<bool> g_alive{false};

double SteadySeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool Erase(std::list<cSoundChannel*>& list, cSoundChannel* channel) {
    auto it = std::find(list.begin(), list.end(), channel);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Truncates instead of rounding: 0.758 gives 75.
int ToPercent(float volume) {
    return static_cast<int>(volume * 100.0f);
}

const char* const kMusicVolumeKey = "music_volume";
const char* const kSoundVolumeKey = "sound_volume";

template <class M>
PropertyMap::Accessor<float> Accessor(cSoundManager* manager, M method) {
    return PropertyMap::Accessor<float>(
        new cMemberDelegate<cSoundManager, float*>(manager, method));
}

}  // namespace

cSoundManager::cSoundManager() : m_clock(SteadySeconds) {
    cConfig* config = cConfig::Instance();
    // Both volumes are read before BindConfiguration, which ties the keys to these very fields.
    m_storedMusicVolume = StringToFloat(config->GetValue(kMusicVolumeKey));
    m_storedSoundVolume = StringToFloat(config->GetValue(kSoundVolumeKey));
    g_alive = true;
    m_device.SetTick([this](bool) { Tick(); });
    BindConfiguration();
    if (cWin32Application* application = cWin32Application::InstancePointer()) {
        // The thread is not running yet, so the clock can be replaced without the lock.
        m_clock = [application] { return application->GetTime(); };
        m_activation.Reset(
            new cMemberDelegate<cSoundManager, bool>(this, &cSoundManager::OnActivate));
        application->AddActivationListener(m_activation);
    }
    // The Apply methods are called directly because the setters return early when the value equals
    // the stored one, as it does here; the volume used for new channels would then keep its
    // default.
    ApplySoundVolume(ToPercent(m_storedSoundVolume));
    ApplyMusicVolume(ToPercent(m_storedMusicVolume));
    // Starts the measure at the present; otherwise the first tick would count from zero.
    m_lastTick = m_clock();
    // The streaming thread's tick reads the clock and the volumes set above.
    m_device.Resume();
}

cSoundManager::~cSoundManager() {
    cWin32Application* application = cWin32Application::InstancePointer();
    if (application && m_activation) application->RemoveActivationListener(m_activation);
    // The thread is stopped first, so no tick can hold the lock or touch a channel below.
    m_device.StopThread();
    {
        Guard lock(m_device.GetLock());
        // Taken off the lists first: a channel's destructor unlists itself.
        std::list<cSoundChannel*> music, effects;
        music.swap(m_music);
        effects.swap(m_effects);
        for (cSoundChannel* channel : music) delete channel;
        for (cSoundChannel* channel : effects) delete channel;
    }
    g_alive = false;
    UnbindConfiguration();
}

void cSoundManager::BindConfiguration() {
    cConfig* config = cConfig::Instance();
    config->AddSavedKey(kMusicVolumeKey);
    config->AddSavedKey(kSoundVolumeKey);
    PropertyMap& properties = config->GetProperties();
    properties.BindFloatWithDelegates(kMusicVolumeKey,
                                      Accessor(this, &cSoundManager::GetMusicVolumeInto),
                                      Accessor(this, &cSoundManager::SetMusicVolumeFrom));
    properties.BindFloatWithDelegates(kSoundVolumeKey,
                                      Accessor(this, &cSoundManager::GetSoundVolumeInto),
                                      Accessor(this, &cSoundManager::SetSoundVolumeFrom));
}

void cSoundManager::UnbindConfiguration() {
    // The keys keep the last volumes as plain text, for the configuration to save at exit.
    cConfig* config = cConfig::InstancePointer();
    if (!config) return;
    for (const char* key : {kMusicVolumeKey, kSoundVolumeKey}) {
        PropertyEntry& entry = config->GetProperties()[key];
        // The value is read while the binding still reaches this manager. The plain store then
        // replaces the binding, so the configuration cannot call into a destroyed object.
        entry.GetValue();
        entry.Bind(SharedPtr<PropertyValue>(new PropertyValueStore));
    }
}

bool cSoundManager::IsAlive() {
    return g_alive;
}

void cSoundManager::SetClock(std::function<double()> clock) {
    Guard lock(m_device.GetLock());
    m_clock = clock ? std::move(clock) : SteadySeconds;
    // The new clock may count from another zero, so the reference time is taken from it at once; a
    // difference across two clocks would mean nothing.
    m_lastTick = m_clock();
}

cSoundChannel* cSoundManager::CreateChannel(const void* key, cSoundDecoder* decoder, bool music) {
    if (!decoder) return nullptr;
    Guard lock(m_device.GetLock());
    auto* channel = new cSoundChannel(m_device, key, decoder);
    // A channel without a buffer is deleted before it joins a list, so neither Tick nor Update
    // meets one.
    if (!channel->HasBuffer()) {
        delete channel;
        return nullptr;
    }
    float volume = m_effectVolume;
    if (music) {
        // A channel already fading keeps its fade: restarting it would jump back to full.
        for (cSoundChannel* old : m_music)
            if (old->GetState() <= cSoundChannel::kPlaying) old->FadeOut(kMusicFadeSeconds);
        // Appended after the loop, so the new channel is not faded out with the old ones and the
        // back of the list is the newest music.
        m_music.push_back(channel);
        channel->SetLoop(true);
        volume = m_musicVolume;
    } else {
        m_effects.push_back(channel);
    }
    channel->SetBaseVolume(volume);
    return channel;
}

void cSoundManager::DeleteChannel(cSoundChannel* channel) {
    if (!g_alive || !channel) return;
    Guard lock(m_device.GetLock());
    // The pointer is looked up before it is used, so a music channel or one no longer listed is
    // left alone.
    if (Erase(m_effects, channel)) delete channel;
}

bool cSoundManager::RemoveChannel(cSoundChannel* channel) {
    if (!g_alive) return false;
    Guard lock(m_device.GetLock());
    // Only unlists the channel; deleting it stays with the caller.
    return Erase(m_music, channel) || Erase(m_effects, channel);
}

void cSoundManager::PlayMusic(const ResourceHandle<cSoundResource>& track) {
    if (track) PlayMusicDecoder(track->decoder, track.get());
}

void cSoundManager::PlayMusicDecoder(cSoundDecoder* decoder, cResource* track) {
    if (!decoder) return;
    Guard lock(m_device.GetLock());
    // Music channels use their decoder as key, which is how a track already listed is found. A
    // match that fits neither case below is passed over, and a second channel then starts on the
    // same decoder; this works because the read position belongs to the channel.
    for (cSoundChannel* channel : m_music) {
        if (channel->GetKey() != decoder) continue;
        // A track still fading in is already the one playing.
        const int state = channel->GetState();
        if (channel->IsPlaying() || state == cSoundChannel::kFadingIn) return;
        if (channel->IsHalted() && state == cSoundChannel::kPlaying) {
            channel->Resume();
            return;
        }
    }
    cSoundChannel* channel = CreateChannel(decoder, decoder, true);
    if (!channel) return;
    // Held before the start, so the track's decoder cannot go away under the channel. With a bare
    // decoder there is nothing to hold, and the caller must keep it alive for as long as the
    // channel exists.
    channel->HoldTrack(track);
    channel->Start(true);
}

void cSoundManager::FadeOutMusic() {
    Guard lock(m_device.GetLock());
    if (m_music.empty()) return;
    // Older tracks need no call here: CreateChannel faded them out when this one was made.
    cSoundChannel* newest = m_music.back();
    if (newest->GetState() <= cSoundChannel::kPlaying) newest->FadeOut(kMusicFadeSeconds);
}

void cSoundManager::Update(float dt) {
    // Walked without the lock, since the lists change only on the main thread, where this runs.
    for (cSoundChannel* channel : m_music) channel->Update(dt);
    std::vector<cSoundChannel*> finished;
    {
        Guard lock(m_device.GetLock());
        for (auto it = m_music.begin(); it != m_music.end();) {
            if ((*it)->IsFinished()) {
                // Collected here and deleted after the lock is released: once unlisted, a channel
                // is out of Tick's reach, and the streaming thread does not wait for the
                // destructors.
                finished.push_back(*it);
                it = m_music.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (cSoundChannel* channel : finished) delete channel;
    for (cSoundChannel* channel : m_effects) channel->Update(dt);
}

void cSoundManager::Tick() {
    // Run already holds this lock when it calls the tick; taking it again covers direct calls to
    // this public method.
    Guard lock(m_device.GetLock());
    const double now = m_clock();
    const float dt = std::clamp(static_cast<float>(now - m_lastTick), 0.0f, kMaxTickSeconds);
    m_lastTick = now;
    for (cSoundChannel* channel : m_music) channel->Advance(dt);
    for (cSoundChannel* channel : m_effects) channel->Advance(dt);
}

void cSoundManager::OnActivate(bool active) {
    Guard lock(m_device.GetLock());
    for (auto* list : {&m_music, &m_effects})
        for (cSoundChannel* channel : *list) active ? channel->Resume() : channel->Halt();
}

void cSoundManager::SetSoundVolume(float volume) {
    if (volume == m_storedSoundVolume) return;
    m_storedSoundVolume = volume;
    ApplySoundVolume(ToPercent(volume));
}

void cSoundManager::SetMusicVolume(float volume) {
    if (volume == m_storedMusicVolume) return;
    m_storedMusicVolume = volume;
    ApplyMusicVolume(ToPercent(volume));
}

void cSoundManager::ApplySoundVolume(int percent) {
    // The stored volume is overwritten with the value in force, so the getters and the
    // configuration report what is applied: 150 percent becomes 1.0, -5 becomes 0.0, and a request
    // for 0.758 reads back as 0.75.
    m_effectVolume = m_storedSoundVolume = std::clamp(percent, 0, 100) / 100.0f;
    for (cSoundChannel* channel : m_effects) channel->SetBaseVolume(m_effectVolume);
}

void cSoundManager::ApplyMusicVolume(int percent) {
    m_musicVolume = m_storedMusicVolume = std::clamp(percent, 0, 100) / 100.0f;
    // Tracks that are fading out get the new volume too, as they stay listed until Update sweeps
    // them.
    for (cSoundChannel* channel : m_music) channel->SetBaseVolume(m_musicVolume);
}
