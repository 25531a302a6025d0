#include "core/resources/data_resource.h"

bool cDataResource::Load() {
    if (!GetSource().ReadAll(m_data)) return false;
    m_data.Seek(0, kSeekBegin);
    return true;
}

bool cDataResource::Unload() {
    // Emptying alone would keep the stream's buffer; an unloaded resource holds no memory.
    delete[] m_data.TakeData();
    m_data.Seek(0, kSeekBegin);
    return true;
}
