/*
 * Walks the chunks of a RIFF/WAVE stream, accepts integer PCM, then serves its samples by byte
 * position. Create runs ParseWav, and only a usable layout makes a decoder that takes the stream.
 * Layout offsets count from where the stream stood, which is also where the window begins, so they
 * serve as window positions unchanged. Playing state lives in the caller's SoundCursor, which
 * ResetCursor sets to the first sample byte and Read moves on.
 */
#include "sound/wav_decoder.h"

#include <algorithm>
#include <cstring>

#include "core/log.h"

namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr uint32_t kMaxRate = 192000;

uint32_t U32(const uint8_t* p) {
    // The top byte is widened first, since shifting a byte of 0x80 or more by 24 would overflow
    // int.
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool Fail(const cStream& stream, const char* why) {
    LOG_WARNING("Bad WAV file %s: %s", stream.GetName().c_str(), why);
    return false;
}

// Fills the format from a fmt chunk's contents.
bool ReadFormat(cStream& stream, const uint8_t* fmt, uint32_t size, platform::PcmFormat& out) {
    if (size < 16) return Fail(stream, "format chunk too short");
    out.formatTag = U16(fmt);
    out.channels = U16(fmt + 2);
    out.samplesPerSec = U32(fmt + 4);
    out.blockAlign = U16(fmt + 12);
    out.bitsPerSample = U16(fmt + 14);
    out.extraSize = size >= 18 ? U16(fmt + 16) : 0;
    // The extensible form names its real format in the first word of its sub-format id.
    if (out.formatTag == kTagExtensible && size >= 40 && U16(fmt + 24) == kTagPcm)
        out.formatTag = kTagPcm;
    if (out.formatTag != kTagPcm) return Fail(stream, "not integer PCM");
    if (out.samplesPerSec == 0 || out.samplesPerSec > kMaxRate)
        return Fail(stream, "bad sample rate");
    if (out.blockAlign == 0) return Fail(stream, "zero block align");
    if (!platform::IsPlayableFormat(out))
        return Fail(stream, "unsupported channels or sample size");
    // Worked out here instead of taken from bytes 8 to 11 of the chunk: 44100 Hz with 4-byte
    // blocks gives 176400.
    out.avgBytesPerSec = out.samplesPerSec * out.blockAlign;
    return true;
}

}  // namespace

std::optional<WavLayout> ParseWav(cStream& stream) {
    const int base = stream.GetPosition();
    const int size = stream.GetSize() - base;
    uint8_t header[12];
    if (size < 12 || stream.Read(header, 12) != 12) return std::nullopt;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavLayout layout;
    bool haveFormat = false;
    int offset = 12;
    while (size - offset >= 8) {
        uint8_t chunk[8];
        stream.Seek(base + offset, kSeekBegin);
        if (stream.Read(chunk, 8) != 8) break;
        const uint32_t chunkSize = U32(chunk + 4);
        const int contents = offset + 8;
        const int left = size - contents;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            uint8_t fmt[40] = {};
            // At most 40 bytes are read, however long the chunk claims to be. ReadFormat gets the
            // claimed size, and its size checks keep it within the bytes read.
            const int want = static_cast<int>(std::min<uint32_t>(chunkSize, sizeof fmt));
            if (want > left || stream.Read(fmt, want) != want) {
                Fail(stream, "format chunk cut short");
                return std::nullopt;
            }
            if (!ReadFormat(stream, fmt, chunkSize, layout.format)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // dataEnd is rounded by the block size, so the format has to come before the data.
            if (!haveFormat) break;
            // A data chunk cut short by the end of the file plays what is there.
            const int bytes = static_cast<int>(std::min<int64_t>(chunkSize, left));
            layout.dataStart = contents;
            // Only whole blocks count: 1001 bytes at offset 44 with 4-byte blocks end at 1044, not
            // 1045.
            layout.dataEnd = contents + bytes - bytes % layout.format.blockAlign;
            return layout;
        }
        // Comparing before the cast keeps a huge size from turning negative and moving offset
        // backwards. An odd size is followed by a pad byte, so 5 moves on by 6.
        if (chunkSize > static_cast<uint32_t>(left)) break;
        offset = contents + static_cast<int>(chunkSize) + static_cast<int>(chunkSize & 1);
    }
    Fail(stream, haveFormat ? "no data chunk" : "no format chunk");
    return std::nullopt;
}

std::unique_ptr<cSoundDecoder> cWavDecoder::Create(std::unique_ptr<cStream>& stream) {
    if (!stream) return nullptr;
    const int start = stream->GetPosition();
    std::optional<WavLayout> layout = ParseWav(*stream);
    // Parsing moved the stream; this leaves a refused one where the caller had it.
    stream->Seek(start, kSeekBegin);
    if (!layout) return nullptr;
    return std::unique_ptr<cSoundDecoder>(new cWavDecoder(std::move(stream), start, *layout));
}

// m_stream is declared before m_window, so the window is built on a stream already owned here and
// is destroyed before it.
cWavDecoder::cWavDecoder(std::unique_ptr<cStream> stream, int start, const WavLayout& layout)
    : m_stream(std::move(stream)),
      m_window(m_stream.get(), start, m_stream->GetSize() - start),
      m_layout(layout) {}

float cWavDecoder::BytesToSeconds(int64_t bytes) const {
    return static_cast<float>(bytes) / static_cast<float>(m_layout.format.avgBytesPerSec);
}

float cWavDecoder::GetLength() {
    return BytesToSeconds(GetDataSize());
}

float cWavDecoder::GetPosition() {
    return BytesToSeconds(m_window.GetPosition() - m_layout.dataStart);
}

unsigned cWavDecoder::GetDataSize() {
    return static_cast<unsigned>(m_layout.dataEnd - m_layout.dataStart);
}

void cWavDecoder::ResetCursor(SoundCursor& cursor) {
    cursor.end = false;
    cursor.position = m_layout.dataStart;
}

void cWavDecoder::Seek(int64_t offset) {
    m_window.Seek(static_cast<int>(std::clamp<int64_t>(offset, 0, m_window.GetSize())), kSeekBegin);
}

// Fills the buffer from the cursor, going back to dataStart while the cursor loops. With data from
// 44 to 1044, a looping cursor at 944 asked for 300 bytes takes 100, wraps, takes 200 and stops at
// 244. Without looping it returns 100 and sets end.
int cWavDecoder::Read(SoundCursor& cursor, void* buffer, int bytes) {
    auto* out = static_cast<uint8_t*>(buffer);
    int64_t position = std::clamp<int64_t>(cursor.position, m_layout.dataStart, m_layout.dataEnd);
    int total = 0;
    int sinceWrap = 0;
    bool cut = false;
    while (total < bytes) {
        const int want =
            static_cast<int>(std::min<int64_t>(bytes - total, m_layout.dataEnd - position));
        int got = 0;
        if (want > 0) {
            // Each pass seeks anew, because the window's position is shared by all cursors and by
            // Seek.
            m_window.Seek(static_cast<int>(position), kSeekBegin);
            got = std::max(m_window.Read(out + total, want), 0);
        }
        total += got;
        sinceWrap += got;
        position += got;
        cut = got < want;
        if (total == bytes || !cursor.loop) break;
        // A wrap that brought nothing would spin for ever on empty or unreadable data.
        if (sinceWrap == 0 && position == m_layout.dataStart) break;
        // A short read that brought something still wraps; one that brought nothing ends the call.
        if (sinceWrap == 0 && cut) break;
        position = m_layout.dataStart;
        sinceWrap = 0;
    }
    cursor.position = position;
    cursor.end = !cursor.loop && (position >= m_layout.dataEnd || cut);
    return total;
}
