// One open file of the OS. The engine's file handle shares one of these between copies;
// positional reads let several threads read the same open file without a shared seek position.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// How an open treats an existing or missing file.
enum class FileDisposition { CreateAlways, CreateNew, OpenAlways, OpenExisting };

// Access bits, as the engine passes them.
constexpr int kFileAccessExecute = 1;
constexpr int kFileAccessRead = 2;
constexpr int kFileAccessWrite = 4;

class OsFile {
public:
    // Opens `programPath` (backslashes, any letter case). IsOpen() tells the result and
    // GetError() the errno of a failure.
    OsFile(const std::string& programPath, FileDisposition disposition, int access);
    ~OsFile();
    OsFile(const OsFile&) = delete;
    OsFile& operator=(const OsFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The errno of the failed open, or of the last failed write or close.
    int GetError() const { return m_error; }

    int64_t GetSize() const;
    // origin 0 = start, 1 = current, 2 = end; returns the new position, -1 on failure.
    int64_t Seek(int64_t offset, int origin);
    // Moves the position to `size` and cuts or extends the file there.
    bool SetSize(int64_t size);
    // Loop until all bytes moved or the OS fails; return the count moved.
    int64_t Read(void* buffer, int64_t count);
    int64_t Write(const void* buffer, int64_t count);
    // Reads at `offset` without using or moving the position; safe from several threads.
    int64_t ReadAt(int64_t offset, void* buffer, int64_t count) const;
    // Pushes written data to the disk.
    bool Sync();
    // Closes the file now; false when the system reports that written data was lost.
    bool Close();

private:
    int m_fd = -1;
    int m_error = 0;
};

}  // namespace platform
