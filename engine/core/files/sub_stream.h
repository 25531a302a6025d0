// A read-only window into another stream (an entry of a pack file). It reads its parent at
// absolute offsets, so a file parent's own position is never used and windows onto one open
// file may be read from several threads; other parents are read by one thread at a time.
#pragma once

#include "core/files/stream.h"

class cSubStream : public cStream {
public:
    // The parent is not owned and must outlive the window. Negative values count as 0.
    cSubStream(cStream* parent, int offset, int size);

    bool IsEof() const override { return m_position == m_size; }
    int GetSize() const override { return m_size; }
    void SetSize(int) override {}
    int Read(void* buffer, int count) override;
    int Write(const void*, int) override { return 0; }
    // Clamped to 0..size; from the end means size + offset.
    int Seek(int offset, int origin) override;
    std::string GetName() const override { return m_parent ? m_parent->GetName() : ""; }

private:
    cStream* m_parent;
    int m_offset;
    int m_position = 0;
    int m_size;
};
