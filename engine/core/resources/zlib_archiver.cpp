/*
 * Adapts the byte functions of zlib_blob to streams. The source is seen as one block of memory and
 * the destination as one writable buffer; memory streams serve as both without a copy, other
 * streams go through a temporary one. Each operation sizes the output for the worst or stated
 * case, fills it, then commits the real length, and failures are logged here.
 */
#include "core/resources/zlib_archiver.h"

#include <memory>
#include <string>

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/zlib_blob.h"

namespace {

// The whole content of `stream` from its start; memory streams are used in place.
class cWholeContent {
public:
    explicit cWholeContent(cStream& stream) {
        if (auto* memory = dynamic_cast<cMemoryStream*>(&stream)) {
            // The bytes are borrowed, so the stream must stay alive and unchanged while this
            // object is in use.
            m_data = memory->GetData();
            m_size = memory->GetSize();
            return;
        }
        const int size = stream.GetSize();
        m_copy.reset(new char[size > 0 ? size : 1]);
        stream.Seek(0, kSeekBegin);
        m_size = 0;
        // A stream may return less than asked: 10 bytes can arrive as 4, 4 and 2. If it ends
        // early, the size is what was really read.
        while (m_size < size) {
            const int read = stream.Read(m_copy.get() + m_size, size - m_size);
            if (read <= 0) break;
            m_size += read;
        }
        m_data = m_copy.get();
    }

    const char* data() const { return m_data; }
    size_t size() const { return size_t(m_size); }

private:
    std::unique_ptr<char[]> m_copy;
    const char* m_data = nullptr;
    int m_size = 0;
};

// Lets a method fill the destination's bytes directly when it is a memory stream.
class cOutputBuffer {
public:
    cOutputBuffer(cStream& destination, size_t size)
        : m_destination(destination), m_memory(dynamic_cast<cMemoryStream*>(&destination)) {
        if (m_memory) {
            // The memory stream is sized first, so that data() points at room for the whole
            // result.
            m_memory->SetSize(int(size));
        } else {
            m_copy.reset(new char[size > 0 ? size : 1]);
        }
    }

    char* data() { return m_memory ? m_memory->GetData() : m_copy.get(); }

    // Keeps the first `size` bytes as the destination's whole content.
    void Commit(size_t size) {
        if (m_memory) {
            m_memory->SetSize(int(size));
        } else {
            // Emptied first, so that longer old content leaves no tail behind the new bytes.
            m_destination.SetSize(0);
            m_destination.Seek(0, kSeekBegin);
            m_destination.Write(m_copy.get(), int(size));
        }
        m_destination.Seek(0, kSeekBegin);
    }

private:
    cStream& m_destination;
    cMemoryStream* m_memory;
    std::unique_ptr<char[]> m_copy;
};

}  // namespace

bool cZlibArchiver::Compress(cStream& source, cStream& destination) {
    const cWholeContent input(source);
    const size_t bound = zlib_blob::PackBound(input.size());
    // The bound is tested rather than the input size, because the bound is what the output buffer
    // passes on as an int.
    if (bound > size_t(zlib_blob::kMaxRawSize)) {
        LOG_ERROR("zlib compression failed: %zu bytes is too large", input.size());
        return false;
    }
    cOutputBuffer output(destination, bound);
    const size_t packed = zlib_blob::Pack(input.data(), input.size(), output.data(), bound);
    // Zero can only mean failure, since even an empty input gives a blob with a size field.
    if (packed == 0) {
        output.Commit(0);
        LOG_ERROR("zlib compression failed");
        return false;
    }
    output.Commit(packed);
    return true;
}

bool cZlibArchiver::Decompress(cStream& source, cStream& destination) {
    const cWholeContent input(source);
    std::string error;
    uint32_t rawSize = 0;
    // The stated size is checked before the output is made, so a refused header allocates nothing
    // and leaves the destination as it was. A failure in Unpack comes later and leaves it empty.
    if (zlib_blob::ReadRawSize(input.data(), input.size(), rawSize, error)) {
        cOutputBuffer output(destination, rawSize);
        if (zlib_blob::Unpack(input.data(), input.size(), output.data(), rawSize, error)) {
            output.Commit(rawSize);
            return true;
        }
        output.Commit(0);
    }
    LOG_ERROR("zlib uncompression failed: %s (%s)", error.c_str(), source.GetName().c_str());
    return false;
}
