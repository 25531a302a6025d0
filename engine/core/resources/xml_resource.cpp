#include "core/resources/xml_resource.h"

#include "core/files/memory_stream.h"
#include "platform/native_path.h"

bool cXmlResource::Load() {
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes)) return false;
    bytes.SetName(GetSource().path.empty() ? GetName() : platform::ToNativePath(GetSource().path));
    // A document that does not parse is used empty; the parser has said why.
    m_document.Load(bytes);
    return true;
}
