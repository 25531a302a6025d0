// Plays sound effects: one instance per started effect, sounds identified by their decoder,
// instances dropped once their buffer has stopped. Music goes through the sound manager.
// Thread rules: main thread only.
#pragma once

#include <map>
#include <vector>

#include "core/resources/resource_handle.h"
#include "core/singleton.h"
#include "sound/sound_resource.h"

class cSoundChannel;

// One started effect; holds a reference on its sound for as long as it lives.
class cSoundInstance {
public:
    explicit cSoundInstance(cSoundResource* resource);
    ~cSoundInstance();
    cSoundInstance(const cSoundInstance&) = delete;
    cSoundInstance& operator=(const cSoundInstance&) = delete;

    void SetLoop(bool loop);
    void Play(bool fade);
    void Stop();
    void FadeOut(float seconds);
    bool IsBufferPlaying() const;
    bool IsFadingOut() const;

private:
    cSoundResource* m_resource;
    cSoundChannel* m_channel = nullptr;
    bool m_loop = false;
};

class cSoundPlayer : public Singletone<cSoundPlayer> {
public:
    using Handle = ResourceHandle<cSoundResource>;

    ~cSoundPlayer() override;

    // Each call starts a further instance, so one effect can sound several times at once.
    void Play(const Handle& handle, bool loop);
    // Silences every instance of the sound at once; they stay listed until DropFinished.
    void Stop(const Handle& handle);
    void FadeOut(const Handle& handle, float seconds);
    // Some instance of the sound is listed (until DropFinished removes it).
    bool IsPlaying(const Handle& handle) const;
    // Some instance of the sound is heard and not fading out.
    bool IsAudible(const Handle& handle) const;
    // Once a frame: deletes every instance whose buffer is not playing.
    void DropFinished();
    void StopAll();

    size_t GetInstanceCount() const { return m_instances.size(); }

private:
    friend class Singletone<cSoundPlayer>;
    cSoundPlayer() = default;

    template <class F>
    void ForEachOf(const Handle& handle, F action) const;

    std::vector<cSoundInstance*> m_instances;
    std::map<cSoundInstance*, cSoundDecoder*> m_decoders;
    bool m_closing = false;
};
