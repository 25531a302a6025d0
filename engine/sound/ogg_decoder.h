// Decoder of Ogg Vorbis files through vorbisfile, reading the stream through callbacks; it
// yields interleaved signed 16-bit little-endian PCM. Thread rules: every call into vorbisfile
// is serialised by the decoder's own lock, as one decoder serves several channels.
#pragma once

#include <vorbis/vorbisfile.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "core/files/stream.h"
#include "sound/sound_decoder.h"

class cOggDecoder : public cSoundDecoder {
public:
    // Takes the stream when vorbisfile opens it and the sound is playable; else leaves it
    // alone, at the position it had, and returns null.
    static std::unique_ptr<cSoundDecoder> Create(std::unique_ptr<cStream>& stream);
    ~cOggDecoder() override;

    bool IsBusy() override { return m_busy; }
    float GetLength() override;
    float GetPosition() override;
    unsigned GetDataSize() override;
    const platform::PcmFormat* GetFormat() override { return &m_format; }
    void ResetCursor(SoundCursor& cursor) override;
    void Seek(int64_t offset) override;
    int Read(SoundCursor& cursor, void* buffer, int bytes) override;

private:
    cOggDecoder() = default;
    // Decodes into `out` from the current position; false when the data ended or broke.
    int Decode(char* out, int bytes, bool& ended);

    std::unique_ptr<cStream> m_stream;
    OggVorbis_File m_file{};
    std::mutex m_lock;
    std::atomic<bool> m_busy{false};
    platform::PcmFormat m_format;
};
