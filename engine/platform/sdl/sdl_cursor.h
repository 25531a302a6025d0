// The SDL side of platform::Cursor. Made and shown on the main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/cursor.h"

struct SDL_Cursor;

namespace platform {

class SdlCursor : public Cursor {
public:
    ~SdlCursor() override;
    SdlCursor(const SdlCursor&) = delete;
    SdlCursor& operator=(const SdlCursor&) = delete;

    // `bgra` holds width x height pixels, rows from the top; null when SDL refuses them.
    static std::unique_ptr<SdlCursor> FromPixels(const uint8_t* bgra, int width, int height,
                                                 int hotX, int hotY);
    // Shows `cursor`, or the system's arrow for null.
    static void Show(const SdlCursor* cursor);
    static void SetVisible(bool visible);

private:
    explicit SdlCursor(SDL_Cursor* cursor) : m_cursor(cursor) {}

    SDL_Cursor* m_cursor;
};

}  // namespace platform
