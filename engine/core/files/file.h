// A file on disk as the engine opens it. Copies share one open file; a handle whose open
// failed does nothing and answers 0 or false to everything.
#pragma once

#include <memory>
#include <string>

namespace platform {
class OsFile;
}

// Dispositions: what happens to an existing or a missing file.
constexpr int kCreateAlways = 0;  // an existing file is cut to zero length
constexpr int kCreateNew = 1;     // fails when the file exists
constexpr int kOpenAlways = 2;
constexpr int kOpenExisting = 3;  // any other value means this as well

// Access bits.
constexpr int kAccessExecute = 1;
constexpr int kAccessRead = 2;
constexpr int kAccessWrite = 4;

// Share bits. Other processes are never locked out on this system, so they only document
// what the caller expects.
constexpr int kShareDelete = 1;
constexpr int kShareRead = 2;
constexpr int kShareWrite = 4;

class cFile {
public:
    cFile() = default;
    // Opens the file; a failure is logged as an error with the path and the OS error number.
    cFile(const std::string& path, int disposition, int access, int share);

    bool IsOpen() const;
    const std::string& GetPath() const { return m_path; }

    int GetSize() const;
    int Seek(int distance, int origin);
    bool SetSize(int size);
    bool Write(const void* buffer, int count, int* written);
    bool Read(void* buffer, int count, int* read);
    // Reads at `offset` without the shared position; several threads may call it at once.
    int ReadAt(int offset, void* buffer, int count) const;
    // Flushes written data to the disk.
    bool Sync();
    // Closes the file for every copy; false when it was not open or the close failed.
    bool Close();
    // The system's error number of the failed open, or of the last failed write or close.
    int GetError() const;

private:
    std::shared_ptr<platform::OsFile> m_file;
    std::string m_path;
    int m_openError = 0;
};
