// A stream over a buffer in memory that grows as it is written. GetSize() is always exactly
// the bytes the stream holds; spare capacity behind them is hidden.
#pragma once

#include "core/files/stream.h"

class cMemoryStream : public cStream {
public:
    cMemoryStream() = default;
    // The whole content of `source`, read from its start; position 0.
    explicit cMemoryStream(cStream& source);
    cMemoryStream(const cMemoryStream& other);
    cMemoryStream& operator=(const cMemoryStream& other);
    ~cMemoryStream() override;

    // Replaces the content by the whole of `source`; position 0.
    void ReadFrom(cStream& source);
    // The content, for callers that read it as text; not terminated.
    char* GetData() { return m_buffer; }
    const char* GetData() const { return m_buffer; }

    // Also at a position past the end, where TakeData leaves it.
    bool IsEof() const override { return m_position >= m_size; }
    int GetSize() const override { return m_size; }
    // Hands over the buffer; the stream is left empty (the position stays).
    char* TakeData() override;
    void SetSize(int size) override;
    int Read(void* buffer, int count) override;
    int Write(const void* buffer, int count) override;
    // From the start, the position or the end, clamped to 0..size.
    int Seek(int offset, int origin) override;
    // Where TakeData left it too, past the end; a seek from it would clamp it.
    int GetPosition() override { return m_position; }
    int CopyFrom(cStream* source, unsigned count) override;
    int ReadAt(int offset, void* buffer, int count) override;
    std::string GetName() const override { return m_name; }
    // The name messages give for this content (LoadFile keeps the file's name this way).
    void SetName(const std::string& name) { m_name = name; }

private:
    void Reserve(int capacity);

    char* m_buffer = nullptr;
    int m_position = 0;
    int m_size = 0;
    int m_capacity = 0;
    std::string m_name;
};
