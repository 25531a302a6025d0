/*
 * Adapts a stream to vorbisfile's callbacks and decodes it for several cursors that share one
 * decoder. Create probes the stream and takes it over once it has proved playable; from then on a
 * non-null m_stream means that m_file is open. Read moves the decoder to the caller's cursor,
 * decodes, wraps a looping sound to the start and stores the new position in the cursor, so that
 * reads by different channels can alternate.
 */
#include "sound/ogg_decoder.h"

#include <algorithm>
#include <climits>

#include "core/log.h"

namespace {

constexpr long kMaxRate = 192000;
// Holes in a row beyond this are taken for a broken stream rather than a gap.
constexpr int kMaxHoles = 64;

// Follows fread: the result counts items of the given size, not bytes, so a size of 0 must return
// before the division.
size_t ReadCallback(void* out, size_t size, size_t count, void* source) {
    if (size == 0) return 0;
    const size_t bytes = std::min<size_t>(size * count, INT_MAX);
    const int got = static_cast<cStream*>(source)->Read(out, static_cast<int>(bytes));
    return got > 0 ? static_cast<size_t>(got) / size : 0;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence) {
    if (offset < INT_MIN || offset > INT_MAX) return -1;
    const int origin = whence == SEEK_CUR   ? kSeekCurrent
                       : whence == SEEK_END ? kSeekEnd
                                            : kSeekBegin;
    static_cast<cStream*>(source)->Seek(static_cast<int>(offset), origin);
    return 0;
}

long TellCallback(void* source) {
    return static_cast<cStream*>(source)->GetPosition();
}

// The close callback is null, so ov_clear leaves the stream to its owner.
const ov_callbacks kCallbacks = {ReadCallback, SeekCallback, nullptr, TellCallback};

}  // namespace

std::unique_ptr<cSoundDecoder> cOggDecoder::Create(std::unique_ptr<cStream>& stream) {
    if (!stream) return nullptr;
    const int start = stream->GetPosition();
    std::unique_ptr<cOggDecoder> decoder(new cOggDecoder);
    if (ov_open_callbacks(stream.get(), &decoder->m_file, nullptr, 0, kCallbacks) < 0) {
        // Opening has read from the stream, so its position is put back for the caller, who still
        // owns it.
        stream->Seek(start, kSeekBegin);
        decoder->m_file = OggVorbis_File{};
        return nullptr;
    }
    const vorbis_info* info = ov_info(&decoder->m_file, -1);
    const bool playable = info && info->channels >= 1 && info->channels <= 2 && info->rate > 0 &&
                          info->rate <= kMaxRate && ov_pcm_total(&decoder->m_file, -1) >= 0;
    if (!playable) {
        LOG_WARNING("Unplayable Ogg file %s", stream->GetName().c_str());
        ov_clear(&decoder->m_file);
        decoder->m_file = OggVorbis_File{};
        stream->Seek(start, kSeekBegin);
        return nullptr;
    }
    decoder->m_format = platform::MakePcm16Format(static_cast<uint16_t>(info->channels),
                                                  static_cast<uint32_t>(info->rate));
    decoder->m_stream = std::move(stream);
    return decoder;
}

cOggDecoder::~cOggDecoder() {
    if (m_stream) ov_clear(&m_file);
}

float cOggDecoder::GetLength() {
    std::lock_guard lock(m_lock);
    return static_cast<float>(ov_time_total(&m_file, -1));
}

float cOggDecoder::GetPosition() {
    std::lock_guard lock(m_lock);
    return static_cast<float>(ov_time_tell(&m_file));
}

unsigned cOggDecoder::GetDataSize() {
    std::lock_guard lock(m_lock);
    // ov_pcm_total counts frames, one sample for each channel: 44100 stereo frames of 4 bytes give
    // 176400.
    const int64_t bytes = ov_pcm_total(&m_file, -1) * m_format.blockAlign;
    return static_cast<unsigned>(std::clamp<int64_t>(bytes, 0, UINT_MAX));
}

// Takes no lock: Read calls it while holding m_lock, which is not recursive. The loop flag is left
// as it is.
void cOggDecoder::ResetCursor(SoundCursor& cursor) {
    cursor.end = false;
    cursor.position = 0;
}

void cOggDecoder::Seek(int64_t offset) {
    std::lock_guard lock(m_lock);
    m_stream->Seek(static_cast<int>(std::clamp<int64_t>(offset, 0, INT_MAX)), kSeekBegin);
}

// Loops because ov_read may return far less than it is asked for. The flag is set to true here but
// not cleared, so the caller must clear it first. The size should be whole frames: ov_read yields
// nothing for less room than one frame, and that would count as the end.
int cOggDecoder::Decode(char* out, int bytes, bool& ended) {
    int total = 0;
    int holes = 0;
    while (total < bytes) {
        int section = 0;
        const long got = ov_read(&m_file, out + total, bytes - total, 0, 2, 1, &section);
        if (got == OV_HOLE && ++holes <= kMaxHoles) continue;  // a gap, not the end
        if (got <= 0) {
            ended = true;
            break;
        }
        total += static_cast<int>(got);
    }
    return total;
}

int cOggDecoder::Read(SoundCursor& cursor, void* buffer, int bytes) {
    std::lock_guard lock(m_lock);
    m_busy = true;
    char* out = static_cast<char*>(buffer);
    // Channels interleave on one decoder; a channel that reads on from where the last read
    // stopped needs no seek.
    if (!cursor.end && ov_pcm_tell(&m_file) != cursor.position)
        if (ov_pcm_seek(&m_file, cursor.position) != 0) cursor.end = !cursor.loop;
    int total = 0;
    bool progress = true;  // since the last wrap to the start
    while (total < bytes && !cursor.end) {
        bool ended = false;
        const int got = Decode(out + total, bytes - total, ended);
        total += got;
        progress |= got > 0;
        if (!ended) break;
        if (!cursor.loop) {
            cursor.end = true;
            break;
        }
        // A pass from the start that brought nothing would spin for ever.
        if (!progress) break;
        // With 1000 bytes left and 4096 wanted, the first pass yields 1000, the wrap goes to the
        // start and the next pass asks for 3096. Clearing the flag makes that pass prove that the
        // sound has data at all.
        progress = false;
        ResetCursor(cursor);
        if (ov_pcm_seek(&m_file, 0) != 0) break;
    }
    cursor.position = ov_pcm_tell(&m_file);
    m_busy = false;
    return total;
}
