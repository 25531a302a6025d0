/*
 * Fills a memory buffer from the resource's source, rewinds it, and empties it on unload.
 */
#include "core/data_resource.h"

bool cDataResource::Load() {
    if (!GetSource().ReadAll(m_data)) return false;
    m_data.Seek(0, kSeekBegin);
    return true;
}

bool cDataResource::Unload() {
    m_data.SetSize(0);
    return true;
}
