// Keys are known to the engine by DirectInput's key codes (the PC set-1 scan codes, extended
// keys + 0x80): scripts and cheat keys are written with them. This maps SDL's scan codes.
#pragma once

namespace platform {

// The key code of an SDL scan code, or 0 for keys that have none.
int KeyCodeFromScancode(int sdlScancode);

}  // namespace platform
