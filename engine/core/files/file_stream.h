// A stream over a file on disk. A file that could not be opened behaves as an empty stream.
#pragma once

#include "core/files/file.h"
#include "core/files/stream.h"

class cFileStream : public cStream {
public:
    // Disposition, access and share as cFile takes them.
    cFileStream(const std::string& path, int disposition, int access, int share);

    bool IsOpen() const { return m_file.IsOpen(); }
    // Pushes what was written to the disk (safe saves sync before they rename).
    bool Sync() { return m_file.Sync(); }
    // Closes the file; false when it was not open or the system lost written data.
    bool Close() { return m_file.Close(); }
    // The system's error number of the failed open, or of the last failed write or close.
    int GetError() const { return m_file.GetError(); }

    int GetSize() const override { return m_file.GetSize(); }
    // Moves the position to `size` and cuts or extends the file there.
    void SetSize(int size) override { m_file.SetSize(size); }
    int Read(void* buffer, int count) override;
    int Write(const void* buffer, int count) override;
    int Seek(int offset, int origin) override { return m_file.Seek(offset, origin); }
    int ReadAt(int offset, void* buffer, int count) override;
    // The path as the system spells it.
    std::string GetName() const override;

private:
    cFile m_file;
};
