/*
 * Turns the file class's flag-and-count calls into the plain byte count of the stream interface.
 */
#include "core/files/file_stream.h"

#include "platform/native_path.h"

cFileStream::cFileStream(const std::string& path, int disposition, int access, int share)
    : m_file(path, disposition, access, share) {}

int cFileStream::Read(void* buffer, int count) {
    int done = 0;
    return m_file.Read(buffer, count, &done) ? done : 0;
}

int cFileStream::Write(const void* buffer, int count) {
    int done = 0;
    // A short write still reports the bytes that went out, so callers compare the count with what
    // they asked for.
    m_file.Write(buffer, count, &done);
    return done;
}

std::string cFileStream::GetName() const {
    return platform::ToNativePath(m_file.GetPath());
}

int cFileStream::ReadAt(int offset, void* buffer, int count) {
    return m_file.ReadAt(offset, buffer, count);
}
