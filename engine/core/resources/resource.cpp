/*
 * Fetches a resource's bytes from an attached stream or, failing that, from the file at its path,
 * and counts references. The first AddRef loads under the manager's lock, while Release leaves its
 * work to the manager.
 */
#include "core/resources/resource.h"

#include <mutex>

#include "core/files/file_stream.h"
#include "core/files/memory_stream.h"
#include "core/resources/archiver.h"
#include "core/resources/resource_manager.h"
#include "core/resources/resource_registry.h"

namespace {

cFileStream OpenForReading(const std::string& path) {
    return cFileStream(path, kOpenExisting, kAccessRead, kShareRead);
}

}  // namespace

unsigned ResourceSource::GetSize() const {
    if (stream) return unsigned(stream->GetSize());
    if (path.empty()) return 0;
    return unsigned(OpenForReading(path).GetSize());
}

cStream* ResourceSource::OpenStream() {
    // Once attached, the stream takes precedence over the path in GetSize and ReadAll too.
    if (!stream && !path.empty()) {
        stream.Reset(new cFileStream(path, kOpenExisting, kAccessRead, kShareRead));
    }
    return stream.get();
}

bool ResourceSource::ReadAll(cMemoryStream& out) const {
    if (stream) {
        if (method.empty()) {
            out.ReadFrom(*stream);
        } else {
            // The stream stays attached between uses, so its position may be anywhere by now.
            stream->Seek(0, kSeekBegin);
            cArchiver::Instance()->Decompress(*stream, out, method);
        }
    } else if (!path.empty()) {
        cFileStream file = OpenForReading(path);
        out.ReadFrom(file);
    } else {
        return false;
    }
    out.Seek(0, kSeekBegin);
    return true;
}

void ResourceSource::SetStream(cStream* next) {
    stream.Reset(next);
}

cResource::cResource(const std::string& name, const ResourceSource& source)
    : m_name(name), m_source(source) {}

cResource::~cResource() = default;

void cResource::Register() {
    cResourceRegistry<cResource>::Get().Add(this, m_name);
}

void cResource::Unregister() {
    cResourceRegistry<cResource>::Get().Remove(this, m_name);
}

void cResource::WriteData(cStream& out) {
    cMemoryStream bytes;
    if (m_source.ReadAll(bytes)) out.Write(bytes.GetData(), bytes.GetSize());
}

void cResource::InitFromXml(cXmlNode*) {}

bool cResource::IsCompressible() {
    return true;
}

int cResource::AddRef() {
    std::lock_guard lock(cResourceManager::Instance()->GetLock());
    // The lock is already held, so two threads cannot both see 0 and load twice. The count rises
    // only after Load, whatever it returned.
    if (m_refCount == 0) Load();
    return ++m_refCount;
}

int cResource::Release() {
    // Without a manager there is neither lock nor unloading: the count stays and the caller gets
    // -1.
    cResourceManager* manager = cResourceManager::InstancePointer();
    return manager ? manager->ReleaseResource(this) : -1;
}
