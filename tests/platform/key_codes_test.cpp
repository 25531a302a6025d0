/*
 * Checks the mapping from SDL scancodes to DirectInput key codes in three ways: fixed pairs,
 * inputs that must give 0, and a sweep over the whole scancode range for duplicates. The sweep
 * skips 0 as "no code", the meaning the second test pins down.
 */
#include "platform/sdl/key_codes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

namespace {

TEST(KeyCodes, KeysTheGameReadsHaveTheirDirectInputCodes) {
    const struct {
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0x01},  {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_LCTRL, 29},       {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_LSHIFT, 42},    {SDL_SCANCODE_RSHIFT, 54},      {SDL_SCANCODE_LALT, 56},
        {SDL_SCANCODE_RALT, 184},     {SDL_SCANCODE_GRAVE, 41},       {SDL_SCANCODE_F1, 0x3B},
        {SDL_SCANCODE_F2, 0x3C},      {SDL_SCANCODE_F3, 0x3D},        {SDL_SCANCODE_F4, 0x3E},
        {SDL_SCANCODE_F5, 0x3F},      {SDL_SCANCODE_F6, 0x40},        {SDL_SCANCODE_Q, 0x10},
        {SDL_SCANCODE_A, 0x1E},       {SDL_SCANCODE_M, 0x32},         {SDL_SCANCODE_1, 0x02},
        {SDL_SCANCODE_0, 0x0B},       {SDL_SCANCODE_SPACE, 0x39},     {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_LEFT, 0xCB},    {SDL_SCANCODE_RIGHT, 0xCD},     {SDL_SCANCODE_DOWN, 0xD0},
        {SDL_SCANCODE_DELETE, 0xD3},  {SDL_SCANCODE_F12, 0x58},       {SDL_SCANCODE_KP_0, 0x52},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::KeyCodeFromScancode(c.scancode), c.code)
            << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyCodes, UnknownAndOutOfRangeScancodesHaveNoCode) {
    EXPECT_EQ(platform::KeyCodeFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(platform::KeyCodeFromScancode(SDL_SCANCODE_AUDIOPLAY), 0);
    EXPECT_EQ(platform::KeyCodeFromScancode(-1), 0);
    // SDL_NUM_SCANCODES is one past the last valid scancode, so with -1 it covers both edges of
    // the range.
    EXPECT_EQ(platform::KeyCodeFromScancode(SDL_NUM_SCANCODES), 0);
}

TEST(KeyCodes, NoTwoKeysShareACode) {
    std::map<int, int> owner;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = platform::KeyCodeFromScancode(scancode);
        if (code == 0) continue;
        // A DirectInput keyboard state holds 256 keys, so a larger code could not index it.
        EXPECT_LT(code, 256);
        // When the code is already taken, emplace leaves the first entry in place, so it->second
        // is the earlier scancode and the message names both keys.
        const auto [it, inserted] = owner.emplace(code, scancode);
        EXPECT_TRUE(inserted) << "code " << code << " for scancodes " << it->second << " and "
                              << scancode;
    }
    // Without this floor, a mapping that returned 0 for everything would pass the loop.
    EXPECT_GE(owner.size(), 100u);
}

}  // namespace
