/*
 * Packs and unpacks whole streams through methods looked up by name. Compress reports the name it
 * used, empty for stored bytes, and Decompress needs that same name to get the bytes back. Work
 * that may fail goes into a temporary stream or an empty destination, so content the caller
 * already had is replaced only after success.
 */
#include "core/resources/archiver.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/zlib_archiver.h"

namespace {

// The destination's whole content becomes the given stream's whole content.
void Receive(cStream& destination, cStream& content) {
    // Emptied first, so shorter content leaves no old tail; the two streams must therefore be
    // different ones.
    destination.SetSize(0);
    destination.Seek(0, kSeekBegin);
    destination.CopyFrom(&content, kCopyAll);
}

}  // namespace

cArchiver::cArchiver() {
    Register(new cZlibArchiver());
}

bool cArchiver::Register(cArchiverMethod* method) {
    const std::string name = method->GetName();
    // Has to precede the insertion, after which the map is never empty.
    if (m_methods.empty()) m_defaultMethod = name;
    m_methods[name] = SharedPtr<cArchiverMethod>(method);
    return true;
}

bool cArchiver::Decompress(cStream& source, cStream& destination, const std::string& method) {
    if (method.empty()) {
        Receive(destination, source);
        return true;
    }
    const auto found = m_methods.find(method);
    if (found == m_methods.end()) {
        LOG_ERROR("archiver method not found %s", method.c_str());
        return false;
    }
    auto* memory = dynamic_cast<cMemoryStream*>(&destination);
    if (memory && memory->GetSize() == 0) {
        // An empty destination takes the bytes directly (no second copy); a failure leaves it
        // empty, as it was.
        if (found->second->Decompress(source, *memory)) return true;
        memory->SetSize(0);
        return false;
    }
    cMemoryStream unpacked;
    if (!found->second->Decompress(source, unpacked)) return false;
    Receive(destination, unpacked);
    return true;
}

bool cArchiver::Compress(cStream& source, cStream& destination, int mode, std::string& usedMethod) {
    usedMethod.clear();
    if (mode == kDefaultMethod) {
        const auto found = m_methods.find(m_defaultMethod);
        cMemoryStream packed;
        if (found != m_methods.end() && found->second->Compress(source, packed)) {
            usedMethod = m_defaultMethod;
            Receive(destination, packed);
        } else {
            Receive(destination, source);
        }
    } else if (mode == kSmallest) {
        // The plain copy is the size to beat, and only a strictly smaller result replaces it. For
        // 100 source bytes and results of 100, 80 and 80, the first 80 in name order wins.
        cMemoryStream best(source);
        for (auto& [name, method] : m_methods) {
            cMemoryStream packed;
            if (method->Compress(source, packed) && packed.GetSize() < best.GetSize()) {
                best = packed;
                usedMethod = name;
            }
        }
        Receive(destination, best);
    } else {
        Receive(destination, source);
    }
    return true;
}

void cArchiver::ListMethods(std::vector<std::string>& names) const {
    // Gives stored blobs index 0 in a pack's method table.
    names.push_back("");
    for (const auto& [name, method] : m_methods) names.push_back(name);
}
