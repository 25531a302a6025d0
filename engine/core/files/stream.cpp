/*
 * Supplies default stream operations built on the virtual read, write, seek and size calls.
 * Copying first settles the byte count, which may rewind the source, and then moves pieces of
 * bounded size until the count is reached or the source runs dry.
 */
#include "core/files/stream.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kCopyPiece = 1 << 20;

}  // namespace

char* cStream::TakeData() {
    const int size = std::max(GetSize(), 0);
    char* data = new char[size > 0 ? size : 1];
    Seek(0, kSeekBegin);
    const int got = Read(data, size);
    // After a short read the rest of the array is zeroed, so the caller finds no uninitialised
    // bytes within the size.
    std::fill(data + got, data + size, '\0');
    return data;
}

int cStream::CopyCount(cStream* source, unsigned count) {
    if (!source || count == 0) return 0;
    if (count == kCopyAll) {
        source->Seek(0, kSeekBegin);
        return std::max(source->GetSize(), 0);
    }
    const unsigned left = unsigned(std::max(source->BytesLeft(), 0));
    // Asking for 500 bytes with 120 left gives 120; the result fits an int because `left` does.
    return int(std::min(count, left));
}

int cStream::CopyFrom(cStream* source, unsigned count) {
    int left = CopyCount(source, count);
    if (left > 0) {
        std::unique_ptr<char[]> buffer(new char[std::min(left, kCopyPiece)]);
        while (left > 0) {
            const int got = source->Read(buffer.get(), std::min(left, kCopyPiece));
            if (got <= 0) break;
            Write(buffer.get(), got);
            left -= got;
        }
    }
    return GetPosition();
}

int cStream::ClampedSeek(int position, int size, int offset, int origin) {
    // An unknown origin counts from the start. In a stream of 100 bytes, -10 from the end gives 90
    // and -200 gives 0.
    const long base = origin == kSeekCurrent ? position : origin == kSeekEnd ? size : 0;
    return int(std::clamp(base + offset, 0L, long(size)));
}

int cStream::ReadAt(int offset, void* buffer, int count) {
    Seek(offset, kSeekBegin);
    return Read(buffer, count);
}

int cStream::BytesLeft() {
    const int position = GetPosition();
    return std::max(GetSize() - position, 0);
}
