#include "support/sound_reads.h"

#include <vector>

#include "sound/sound_decoder.h"

namespace fuzz {

void ReadWholeSound(cSoundDecoder& decoder) {
    decoder.GetLength();
    decoder.GetFormat();
    const unsigned total = decoder.GetDataSize();
    std::vector<char> buffer(4096);
    SoundCursor cursor;
    decoder.ResetCursor(cursor);
    // A decoder that makes no progress must say so by returning 0, not spin.
    for (int reads = 0; !cursor.end && reads < 4096; ++reads) {
        if (decoder.Read(cursor, buffer.data(), int(buffer.size())) <= 0) break;
    }
    SoundCursor looping;
    looping.loop = true;
    decoder.ResetCursor(looping);
    if (total > 0) decoder.Read(looping, buffer.data(), int(buffer.size()));
}

}  // namespace fuzz
