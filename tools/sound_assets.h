// The sample game's sounds, synthesised: short effects written as 16-bit mono WAV files and
// music loops encoded as Ogg Vorbis. The data builder calls WriteSampleSounds; tests use the
// encoders to make fixtures with known samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound_assets {

constexpr uint32_t kEffectRate = 22050;
constexpr uint32_t kMusicRate = 44100;

// The loudest sample of every effect and of every music loop, as a fraction of full scale. The
// mix sums what plays at once (the menu's music with the menu's and a box's sound and a click
// over it), so each leaves room for the others: together they stay below full scale.
constexpr double kEffectPeak = 0.3;
constexpr double kMusicPeak = 0.35;

// A RIFF/WAVE file: a 16-byte PCM fmt chunk, then the data chunk last.
std::string EncodeWav(const std::vector<int16_t>& interleaved, uint16_t channels, uint32_t rate);

// An Ogg Vorbis file of interleaved 16-bit samples at VBR `quality` (-0.1..1); empty on failure.
std::string EncodeOgg(const std::vector<int16_t>& interleaved, int channels, int rate,
                      float quality = 0.2f);

// Every effect name and every music name the sample game looks up.
const std::vector<std::string>& EffectNames();
const std::vector<std::string>& MusicNames();

// The effect's samples: mono at kEffectRate, starting with two silent samples. Empty for an
// unknown name.
std::vector<int16_t> SynthesizeEffect(const std::string& name);
// The music loop's samples: interleaved stereo at kMusicRate; it loops without a seam.
std::vector<int16_t> SynthesizeMusic(const std::string& name);

// Writes "<name>.wav" for every effect and "<name>.ogg" for every music loop into `folder`
// (which must exist). False, with a message on stderr, when a file cannot be written.
bool WriteSampleSounds(const std::string& folder);

}  // namespace sound_assets
