// Cost of the sound pipeline: mixing 32 channels of decoded data in the game's formats, and
// streaming 16 Ogg sounds through the 200 ms feeding compared with vorbisfile decoding the
// same files on its own.
#include <benchmark/benchmark.h>
#include <time.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "platform/audio/manual_backend.h"
#include "sound/ogg_decoder.h"
#include "sound/sound_channel.h"
#include "sound/sound_device.h"
#include "tests/sound/fake_decoder.h"
#include "tools/sound_assets.h"

namespace {

// 44100 / 5 is 8820 frames, which at 44,100 Hz last exactly kTickSeconds. Change the two together,
// or the channels advance by another time than was played.
constexpr uint32_t kTickFrames = 44100 / 5;
constexpr double kTickSeconds = 0.2;

// Counts CPU time of the calling thread only, so waiting and other threads' work are left out of
// the differences taken from it.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

std::unique_ptr<FakeDecoder> DecodedPcm(const std::vector<int16_t>& samples, uint16_t channels,
                                        uint32_t rate) {
    // Two bytes per 16-bit sample, copied in the machine's own byte order.
    std::vector<uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return std::make_unique<FakeDecoder>(platform::MakePcm16Format(channels, rate),
                                         std::move(bytes));
}

// Decoded PCM in memory: what a channel reads when nothing is left to decode.
std::unique_ptr<FakeDecoder> DecodedMusic() {
    return DecodedPcm(sound_assets::SynthesizeMusic("track01"), 2, sound_assets::kMusicRate);
}

// The sample game's effect `index` (cycling through them): mono at the effect rate.
std::unique_ptr<FakeDecoder> DecodedEffect(size_t index) {
    const std::vector<std::string>& names = sound_assets::EffectNames();
    return DecodedPcm(sound_assets::SynthesizeEffect(names[index % names.size()]), 1,
                      sound_assets::kEffectRate);
}

// The channels get plain pointers, so the caller keeps the decoders and declares them before the
// channels; they are then destroyed after them.
std::vector<std::unique_ptr<cSoundChannel>> StartChannels(
    cSoundDevice& device, const std::vector<cSoundDecoder*>& decoders) {
    std::vector<std::unique_ptr<cSoundChannel>> channels;
    for (size_t i = 0; i < decoders.size(); ++i) {
        channels.push_back(std::make_unique<cSoundChannel>(device, nullptr, decoders[i]));
        channels.back()->SetLoop(true);
        // Each channel gets a different volume, from 0.3 for the first to 0.92 for the
        // thirty-second.
        channels.back()->SetBaseVolume(0.3f + 0.02f * static_cast<float>(i));
        channels.back()->Start(false);
    }
    return channels;
}

// 200 ms of output, then the streaming tick for every channel.
void PlayOneTick(cSoundDevice& device, std::vector<std::unique_ptr<cSoundChannel>>& channels) {
    // The output is pulled before the lock is taken; only the Advance calls below run with the
    // device's lock held.
    benchmark::DoNotOptimize(device.GetAudio().GetManualBackend()->Pull(kTickFrames).data());
    std::lock_guard lock(device.GetLock());
    for (auto& channel : channels) channel->Advance(static_cast<float>(kTickSeconds));
}

// Every sound playing at once, looping, on a device of its own; counts CPU seconds per
// second of audio.
struct TimedMix {
    explicit TimedMix(const std::vector<cSoundDecoder*>& decoders)
        : device("manual"), channels(StartChannels(device, decoders)) {}
    void Tick() {
        const double start = ThreadCpuSeconds();
        PlayOneTick(device, channels);
        cpu += ThreadCpuSeconds() - start;
        audio += kTickSeconds;
    }
    // 4 ms of CPU for one 200 ms tick gives 0.02, or 2 percent of one core. Before the first tick
    // there is no audio, and the result is 0.
    double CpuFraction() const { return audio > 0.0 ? cpu / audio : 0.0; }

    // Must stay declared before channels: members are initialized in this order, StartChannels
    // needs a finished device, and the channels are destroyed before it.
    cSoundDevice device;
    std::vector<std::unique_ptr<cSoundChannel>> channels;
    double cpu = 0.0;
    double audio = 0.0;
};

constexpr int kChannels = 32;
constexpr int kMusicChannels = 2;  // a track and the one it cross-fades from

// What the game plays: mono 22,050 Hz effects beside stereo 44.1 kHz music. The same number
// of stereo 44.1 kHz channels, the mixer's cheapest input, is the baseline.
void BM_Mix32Channels(benchmark::State& state) {
    std::vector<std::unique_ptr<FakeDecoder>> sounds;
    for (int i = 0; i < kMusicChannels; ++i) sounds.push_back(DecodedMusic());
    // The index starts at 2, and DecodedEffect wraps it, so 30 channels can be filled from a
    // shorter list of effects.
    for (int i = kMusicChannels; i < kChannels; ++i) sounds.push_back(DecodedEffect(i));
    std::vector<std::unique_ptr<FakeDecoder>> stereo;
    for (int i = 0; i < kChannels; ++i) stereo.push_back(DecodedMusic());
    std::vector<cSoundDecoder*> game, baseline;
    for (auto& sound : sounds) game.push_back(sound.get());
    for (auto& sound : stereo) baseline.push_back(sound.get());

    TimedMix gameMix(game);
    TimedMix stereoMix(baseline);
    for (auto _ : state) {
        // The two mixes take turns within each pass, so both meet similar machine conditions and
        // cover the same amount of audio.
        gameMix.Tick();
        stereoMix.Tick();
    }
    state.counters["mix_cpu_fraction"] = gameMix.CpuFraction();
    state.counters["stereo_mix_cpu_fraction"] = stereoMix.CpuFraction();
    state.counters["mix_vs_stereo_ratio"] =
        stereoMix.cpu > 0.0 ? gameMix.cpu / stereoMix.cpu : 0.0;
}
BENCHMARK(BM_Mix32Channels)->Unit(benchmark::kMillisecond);

// Memory callbacks for decoding with vorbisfile alone.
struct Memory {
    // Not owned: the string must outlive each file opened on it. Several Memory objects can share
    // one string, each with its own position.
    const std::string* bytes;
    size_t position = 0;
};
size_t MemoryRead(void* out, size_t size, size_t count, void* source) {
    auto* memory = static_cast<Memory*>(source);
    // Clips the request to what is left: asking for 4096 bytes with 100 remaining copies 100, and
    // at the end 0, which vorbisfile takes as end of file. The subtraction cannot wrap because
    // MemorySeek keeps position within the string.
    const size_t n = std::min(size * count, memory->bytes->size() - memory->position);
    std::memcpy(out, memory->bytes->data() + memory->position, n);
    memory->position += n;
    // Like fread, the result counts items rather than bytes; a size of 0 would otherwise divide by
    // zero.
    return size ? n / size : 0;
}
int MemorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* memory = static_cast<Memory*>(source);
    const int64_t base = whence == SEEK_CUR   ? memory->position
                         : whence == SEEK_END ? memory->bytes->size()
                                              : 0;
    // Clamped to the string, so a seek beyond either end stops there. Seeking to the end with
    // offset 0 and asking MemoryTell gives the length, which is how vorbisfile learns it.
    memory->position =
        static_cast<size_t>(std::clamp<int64_t>(base + offset, 0, memory->bytes->size()));
    // Reporting success makes vorbisfile treat the source as seekable, which the ov_pcm_seek below
    // depends on.
    return 0;
}
long MemoryTell(void* source) {
    return static_cast<long>(static_cast<Memory*>(source)->position);
}

void BM_OggStream16(benchmark::State& state) {
    const std::string ogg =
        sound_assets::EncodeOgg(sound_assets::SynthesizeMusic("track02"), 2, 44100);
    constexpr int kSounds = 16;

    cSoundDevice device("manual");
    std::vector<std::unique_ptr<cSoundDecoder>> owned;
    std::vector<cSoundDecoder*> decoders;
    for (int i = 0; i < kSounds; ++i) {
        auto memory = std::make_unique<cMemoryStream>();
        memory->Write(ogg.data(), static_cast<int>(ogg.size()));
        // Rewound so that the decoder starts at the first byte of the file.
        memory->Seek(0, kSeekBegin);
        // Create takes its argument as an lvalue, so the pointer is first converted into a named
        // cStream pointer.
        std::unique_ptr<cStream> stream = std::move(memory);
        owned.push_back(cOggDecoder::Create(stream));
        decoders.push_back(owned.back().get());
    }
    auto channels = StartChannels(device, decoders);

    // There is no close callback because the bytes belong to the string, not to the opened file.
    const ov_callbacks callbacks = {MemoryRead, MemorySeek, nullptr, MemoryTell};
    // vorbisfile keeps the address of each Memory, so this vector must not grow or move once the
    // files are open.
    std::vector<Memory> memories(kSounds, Memory{&ogg});
    std::vector<OggVorbis_File> files(kSounds);
    for (int i = 0; i < kSounds; ++i)
        ov_open_callbacks(&memories[i], &files[i], nullptr, 0, callbacks);
    // One tick of stereo 16-bit sound: 8820 frames * 4 bytes is 35280 bytes per file.
    std::vector<char> pcm(kTickFrames * 4);

    double ours = 0.0;
    double alone = 0.0;
    for (auto _ : state) {
        double start = ThreadCpuSeconds();
        PlayOneTick(device, channels);
        ours += ThreadCpuSeconds() - start;

        start = ThreadCpuSeconds();
        for (OggVorbis_File& file : files) {
            int done = 0;
            // ov_read may return far less than was asked for, so it is called until the tick is
            // full.
            while (done < static_cast<int>(pcm.size())) {
                int section = 0;
                // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples.
                const long got = ov_read(&file, pcm.data() + done,
                                         static_cast<int>(pcm.size()) - done, 0, 2, 1, &section);
                // At the end of the track ov_read returns 0; the file then goes back to its first
                // sample, matching the looping channels.
                if (got <= 0) {
                    ov_pcm_seek(&file, 0);
                    continue;
                }
                done += static_cast<int>(got);
            }
            benchmark::DoNotOptimize(pcm.data());
        }
        alone += ThreadCpuSeconds() - start;
    }
    // Frees each decoder's state while the Memory objects it refers to still exist.
    for (OggVorbis_File& file : files) ov_clear(&file);
    state.counters["ogg_stream_ratio"] = alone > 0.0 ? ours / alone : 0.0;
    // CPU seconds over seconds of audio: 10 passes stand for 2 s, so 0.1 s of CPU gives 0.05 for
    // all 16 sounds together.
    state.counters["ogg_stream_cpu_fraction"] = ours / (state.iterations() * kTickSeconds);
}
BENCHMARK(BM_OggStream16)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
