// Decoder of RIFF/WAVE files holding integer PCM: the data chunk is played straight from the
// stream through a window, a few hundred milliseconds at a time.
#pragma once

#include <memory>
#include <optional>

#include "core/files/stream.h"
#include "core/files/sub_stream.h"
#include "sound/sound_decoder.h"

// Where a WAV file's sound lies, read from its chunks; offsets count from the file's start.
struct WavLayout {
    platform::PcmFormat format;
    int dataStart = 0;
    int dataEnd = 0;
};

// Reads the chunks of the stream from its position to its end. Empty (with a log line naming
// the fault) for anything that is not a playable PCM WAV file, or when a size runs past the
// bytes that are there.
std::optional<WavLayout> ParseWav(cStream& stream);

class cWavDecoder : public cSoundDecoder {
public:
    // Takes the stream when it holds a WAV file (from its position on); else leaves it alone
    // and returns null.
    static std::unique_ptr<cSoundDecoder> Create(std::unique_ptr<cStream>& stream);

    float GetLength() override;
    float GetPosition() override;
    unsigned GetDataSize() override;
    const platform::PcmFormat* GetFormat() override { return &m_layout.format; }
    void ResetCursor(SoundCursor& cursor) override;
    void Seek(int64_t offset) override;
    int Read(SoundCursor& cursor, void* buffer, int bytes) override;

private:
    cWavDecoder(std::unique_ptr<cStream> stream, int start, const WavLayout& layout);
    float BytesToSeconds(int64_t bytes) const;

    std::unique_ptr<cStream> m_stream;
    cSubStream m_window;
    WavLayout m_layout;  // offsets within the window
};
