/*
 * Opens an SDL audio device and feeds it from the mixer on SDL's callback thread. Start brings up
 * the audio subsystem, opens the device paused, prepares a converter if the device's format
 * differs, and only then unpauses, so Fill finds its mixer, converter and scratch buffer ready.
 * Stop undoes whichever of these steps were reached, which lets Start use it on failure and the
 * destructor call it after an earlier Stop.
 */
#include "platform/sdl/audio_output.h"

#include <SDL.h>

#include "platform/audio/audio_mixer.h"
#include "platform/platform_log.h"
#include "platform/sdl/alsa_quiet.h"

namespace platform {
namespace {

constexpr uint16_t kPeriodFrames = 1024;

}  // namespace

SdlAudioOutput::SdlAudioOutput(std::string driver) : m_driver(std::move(driver)) {}

SdlAudioOutput::~SdlAudioOutput() {
    Stop();
}

bool SdlAudioOutput::InitSubsystem() {
    SilenceAlsaMessages();
    // The driver of an explicit request must win over SDL_AUDIODRIVER in the environment.
    if (!m_driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, m_driver.c_str(), SDL_HINT_OVERRIDE);
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Hints are process-wide, so the override is withdrawn once the driver has been chosen.
    if (!m_driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        Log(LogLevel::Warning, "SDL audio could not start: %s", SDL_GetError());
        return false;
    }
    m_subsystem = true;
    return true;
}

bool SdlAudioOutput::Start(AudioMixer& mixer) {
    // A running output keeps its first mixer; the one passed here is ignored.
    if (m_device) return true;
    if (!InitSubsystem()) return false;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(AudioMixer::kRate);
    want.format = AUDIO_S16SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = kPeriodFrames;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_mixer = &mixer;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_device == 0) {
        Log(LogLevel::Warning, "No audio output device: %s", SDL_GetError());
        Stop();
        return false;
    }
    if (have.freq != want.freq || have.format != want.format || have.channels != want.channels) {
        m_converter = SDL_NewAudioStream(want.format, want.channels, want.freq, have.format,
                                         have.channels, have.freq);
        if (!m_converter) {
            Log(LogLevel::Warning, "Audio format conversion unavailable: %s", SDL_GetError());
            Stop();
            return false;
        }
    }
    m_scratch.resize(static_cast<size_t>(kPeriodFrames) * AudioMixer::kChannels);
    Log(LogLevel::Info, "Audio output: %s, %d Hz, %d channels", SDL_GetCurrentAudioDriver(),
        have.freq, have.channels);
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudioOutput::Stop() {
    // Closing comes first: it waits for a running callback, which still uses the converter and the
    // mixer.
    if (m_device) SDL_CloseAudioDevice(m_device);
    m_device = 0;
    if (m_converter) SDL_FreeAudioStream(m_converter);
    m_converter = nullptr;
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
    m_mixer = nullptr;
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int length) {
    static_cast<SdlAudioOutput*>(self)->Fill(stream, length);
}

void SdlAudioOutput::Fill(uint8_t* stream, int length) {
    constexpr int kFrameBytes = AudioMixer::kChannels * sizeof(int16_t);
    if (!m_converter) {
        m_mixer->Mix(reinterpret_cast<int16_t*>(stream),
                     static_cast<uint32_t>(length / kFrameBytes));
        return;
    }
    // Mixes whole periods until the converted data covers the request; what is left over stays in
    // the stream for the next callback.
    while (SDL_AudioStreamAvailable(m_converter) < length) {
        m_mixer->Mix(m_scratch.data(), kPeriodFrames);
        if (SDL_AudioStreamPut(m_converter, m_scratch.data(), kPeriodFrames * kFrameBytes) != 0)
            break;
    }
    const int got = SDL_AudioStreamGet(m_converter, stream, length);
    // A failed read gives -1 and silences the whole buffer; a short one, say 3000 of 4096 bytes,
    // silences the last 1096.
    if (got < length) SDL_memset(stream + (got > 0 ? got : 0), 0, length - (got > 0 ? got : 0));
}

}  // namespace platform
