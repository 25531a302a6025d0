/*
 * Wraps a shared platform file behind calls that work in int. The constructor translates the
 * disposition and access bits and keeps the handle only when the open succeeded; otherwise the
 * pointer stays null and just the error number is kept. The other operations test that pointer,
 * then forward to the handle. Closing acts on the shared handle, not on the pointer, which is why
 * the open check has to ask both.
 */
#include "core/files/file.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "core/log.h"
#include "platform/native_path.h"
#include "platform/os_file.h"

namespace {

platform::FileDisposition ToDisposition(int disposition) {
    switch (disposition) {
        case kCreateAlways:
            return platform::FileDisposition::CreateAlways;
        case kCreateNew:
            return platform::FileDisposition::CreateNew;
        case kOpenAlways:
            return platform::FileDisposition::OpenAlways;
        default:
            return platform::FileDisposition::OpenExisting;
    }
}

// The platform counts in 64 bits. A negative result becomes 0 and one too large becomes INT_MAX:
// -1 gives 0, 3000000000 gives 2147483647.
int ToInt(int64_t value) {
    return int(std::clamp<int64_t>(value, 0, INT_MAX));
}

}  // namespace

cFile::cFile(const std::string& path, int disposition, int access, int share) : m_path(path) {
    int osAccess = 0;
    if (access & kAccessRead) osAccess |= platform::kFileAccessRead;
    if (access & kAccessWrite) osAccess |= platform::kFileAccessWrite;
    if (access & kAccessExecute) osAccess |= platform::kFileAccessExecute;
    auto file = std::make_shared<platform::OsFile>(path, ToDisposition(disposition), osAccess);
    if (file->IsOpen()) {
        m_file = std::move(file);
    } else {
        // The code stays in hex as it always was; the system's text says what it means.
        const int error = file->GetError();
        // The failed handle is dropped at the end of the constructor, so its error number has to
        // be copied out here.
        m_openError = error;
        LOG_ERROR("Could not open file: %s error: %x (%s)", platform::ToNativePath(path).c_str(),
                  unsigned(error), std::generic_category().message(error).c_str());
    }
}

bool cFile::IsOpen() const {
    return m_file && m_file->IsOpen();
}

int cFile::GetSize() const {
    return m_file ? ToInt(m_file->GetSize()) : 0;
}

int cFile::Seek(int distance, int origin) {
    return m_file ? ToInt(m_file->Seek(distance, origin)) : 0;
}

bool cFile::SetSize(int size) {
    return m_file && m_file->SetSize(size);
}

bool cFile::Write(const void* buffer, int count, int* written) {
    const int64_t done = m_file && count > 0 ? m_file->Write(buffer, count) : 0;
    if (written) *written = ToInt(done);
    // A count of zero or less skips the platform call and succeeds if there is a handle. A short
    // write, say 60 of 100 bytes, returns false with 60 in `written`.
    return m_file && done == std::max(count, 0);
}

bool cFile::Read(void* buffer, int count, int* read) {
    const int64_t done = m_file && count > 0 ? m_file->Read(buffer, count) : 0;
    if (read) *read = ToInt(done);
    // True only says that a handle exists; `read` tells how many bytes arrived.
    return m_file != nullptr;
}

int cFile::ReadAt(int offset, void* buffer, int count) const {
    return m_file && count > 0 ? ToInt(m_file->ReadAt(offset, buffer, count)) : 0;
}

bool cFile::Sync() {
    return m_file && m_file->Sync();
}

bool cFile::Close() {
    return m_file && m_file->Close();
}

int cFile::GetError() const {
    return m_file ? m_file->GetError() : m_openError;
}
