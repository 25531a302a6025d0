/*
 * Wraps an SDL cursor built from raw pixels and frees it with the object; which cursor is shown,
 * and whether, is SDL's global state.
 */
#include "platform/sdl/sdl_cursor.h"

#include <SDL.h>

namespace platform {

SdlCursor::~SdlCursor() {
    SDL_FreeCursor(m_cursor);
}

std::unique_ptr<SdlCursor> SdlCursor::FromPixels(const uint8_t* bgra, int width, int height,
                                                 int hotX, int hotY) {
    if (!bgra || width <= 0 || height <= 0) return nullptr;
    // The surface borrows the caller's pixels, four bytes each with no row padding. The cursor
    // gets its own copy, so the surface can go right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(bgra), width, height, 32, width * 4, SDL_PIXELFORMAT_BGRA32);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
    SDL_FreeSurface(surface);
    if (!cursor) return nullptr;
    return std::unique_ptr<SdlCursor>(new SdlCursor(cursor));
}

void SdlCursor::Show(const SdlCursor* cursor) {
    SDL_SetCursor(cursor ? cursor->m_cursor : SDL_GetDefaultCursor());
}

void SdlCursor::SetVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
