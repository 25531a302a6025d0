// The byte stream every binary read and write of the program goes through: memory buffers,
// files on disk and read-only windows into another stream share this interface.
// Streams take no lock: one thread uses a stream at a time, except for ReadAt on file streams.
#pragma once

#include <string>

// Seek origins.
constexpr int kSeekBegin = 0;
constexpr int kSeekCurrent = 1;
constexpr int kSeekEnd = 2;

// CopyFrom's count for "the whole source, from its start".
constexpr unsigned kCopyAll = ~0u;

class cStream {
public:
    virtual bool IsEof() const { return false; }
    virtual int GetSize() const = 0;
    // The whole content in a new[] array the caller frees with delete[].
    virtual char* TakeData();
    virtual ~cStream() = default;
    virtual void SetSize(int size) = 0;
    // Both return the bytes moved (0 on failure or at the end).
    virtual int Read(void* buffer, int count) = 0;
    virtual int Write(const void* buffer, int count) = 0;
    // Returns the new position.
    virtual int Seek(int offset, int origin) = 0;
    // Copies `count` bytes from the source's position (kCopyAll: all of it from its start) to
    // this stream's position; returns this stream's new position.
    virtual int CopyFrom(cStream* source, unsigned count);
    // Reads at `offset` of this stream. Streams that can do it without their own position
    // (memory, files) leave the position alone, so windows onto one file do not disturb it.
    virtual int ReadAt(int offset, void* buffer, int count);
    // The file a stream reads, for messages; empty for streams that have none.
    virtual std::string GetName() const { return {}; }

    // Never moves the position.
    virtual int GetPosition() { return Seek(0, kSeekCurrent); }
    // Bytes between the position and the end; what a reader may still ask for.
    int BytesLeft();

protected:
    // How many bytes CopyFrom moves; seeks the source to its start for kCopyAll.
    static int CopyCount(cStream* source, unsigned count);
    // The position a seek gives in a stream of `size` bytes, clamped to 0..size.
    static int ClampedSeek(int position, int size, int offset, int origin);
};
