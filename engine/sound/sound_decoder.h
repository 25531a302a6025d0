// The decoder of one loaded sound. A decoder keeps no play position of its own: every channel
// owns a SoundCursor and passes it to each read, so one decoder serves any number of channels.
// Thread rules: reads run under the sound device's lock (the first fill of a channel on the
// main thread, the rest on the streaming thread); decoders that share state lock it too.
#pragma once

#include <cstdint>

#include "platform/audio/pcm_format.h"

// The position record of one channel in a sound.
struct SoundCursor {
    bool end = false;   // a read without loop reached the end of the data
    bool loop = false;  // reads wrap around to the start of the data
    // WAV: byte offset in the sound data; Ogg: sample-frame index.
    int64_t position = 0;
};

class cSoundDecoder {
public:
    virtual ~cSoundDecoder() = default;

    virtual bool IsBusy() { return false; }
    // The playing time of the whole sound in seconds.
    virtual float GetLength() = 0;
    // The shared read position in seconds (not a channel's).
    virtual float GetPosition() = 0;
    // The PCM bytes a full play produces.
    virtual unsigned GetDataSize() = 0;
    // The PCM format of what Read writes.
    virtual const platform::PcmFormat* GetFormat() = 0;
    // end cleared, position at the start of the data; the loop flag stays.
    virtual void ResetCursor(SoundCursor& cursor) = 0;
    // Sets the underlying stream's absolute position.
    virtual void Seek(int64_t offset) = 0;
    // Fills up to `bytes` from the cursor's position; returns the bytes written. A looping
    // cursor wraps to the start; a read that can make no progress returns what it has.
    virtual int Read(SoundCursor& cursor, void* buffer, int bytes) = 0;
};
