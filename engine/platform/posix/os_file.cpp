#include "platform/os_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/native_path.h"

namespace platform {
namespace {

int OpenFlags(FileDisposition disposition, int access) {
    int flags = O_CLOEXEC;
    const bool read = access & kFileAccessRead;
    const bool write = access & kFileAccessWrite;
    flags |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    switch (disposition) {
        case FileDisposition::CreateAlways:
            return flags | O_CREAT | O_TRUNC;
        case FileDisposition::CreateNew:
            return flags | O_CREAT | O_EXCL;
        case FileDisposition::OpenAlways:
            return flags | O_CREAT;
        case FileDisposition::OpenExisting:
            return flags;
    }
    return flags;
}

// Repeats `step` (a read or write of what is left, at what is done so far) until `count` bytes
// moved, the OS reports the end, or it fails for another reason than an interruption.
template <class Step>
int64_t TransferAll(int64_t count, Step step) {
    int64_t done = 0;
    while (done < count) {
        const ssize_t moved = step(done, size_t(count - done));
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) break;
        done += moved;
    }
    return done;
}

}  // namespace

OsFile::OsFile(const std::string& programPath, FileDisposition disposition, int access) {
    const std::string path = ResolvePath(programPath);
    int flags = OpenFlags(disposition, access);
    // O_TRUNC needs write access on Linux; a read-only "create always" still empties the file.
    if ((flags & O_TRUNC) && (flags & O_ACCMODE) == O_RDONLY) flags = (flags & ~O_ACCMODE) | O_RDWR;
    do {
        m_fd = open(path.c_str(), flags, 0644);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    struct stat info;
    if (fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(m_fd);
        m_fd = -1;
        m_error = EISDIR;
    }
}

OsFile::~OsFile() {
    if (m_fd >= 0) close(m_fd);
}

int64_t OsFile::GetSize() const {
    struct stat info;
    if (m_fd < 0 || fstat(m_fd, &info) != 0) return 0;
    return info.st_size;
}

int64_t OsFile::Seek(int64_t offset, int origin) {
    if (m_fd < 0) return -1;
    const int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    return lseek(m_fd, offset, whence);
}

bool OsFile::SetSize(int64_t size) {
    if (m_fd < 0 || size < 0) return false;
    return lseek(m_fd, size, SEEK_SET) == size && ftruncate(m_fd, size) == 0;
}

int64_t OsFile::Read(void* buffer, int64_t count) {
    if (m_fd < 0) return 0;
    char* bytes = static_cast<char*>(buffer);
    return TransferAll(count,
                       [&](int64_t done, size_t left) { return read(m_fd, bytes + done, left); });
}

int64_t OsFile::Write(const void* buffer, int64_t count) {
    if (m_fd < 0) return 0;
    const char* bytes = static_cast<const char*>(buffer);
    errno = 0;
    const int64_t done = TransferAll(
        count, [&](int64_t moved, size_t left) { return write(m_fd, bytes + moved, left); });
    if (done < count) m_error = errno ? errno : EIO;
    return done;
}

int64_t OsFile::ReadAt(int64_t offset, void* buffer, int64_t count) const {
    if (m_fd < 0 || offset < 0) return 0;
    char* bytes = static_cast<char*>(buffer);
    return TransferAll(count, [&](int64_t done, size_t left) {
        return pread(m_fd, bytes + done, left, offset + done);
    });
}

bool OsFile::Sync() {
    if (m_fd < 0) return false;
    // A file system that allocates late reports a full disk here, not at the write.
    if (fsync(m_fd) == 0) return true;
    m_error = errno;
    return false;
}

bool OsFile::Close() {
    if (m_fd < 0) return false;
    // The descriptor is gone whatever close answers, also on EINTR: it is never retried.
    const bool closed = close(m_fd) == 0;
    if (!closed) m_error = errno;
    m_fd = -1;
    return closed;
}

}  // namespace platform
