// The game executable. Start-up grows here as the engine's services land.
#include <cstdio>

#include "core/singleton.h"

int main() {
    std::printf("Sample adventure: the engine core is built; nothing to show yet.\n");
    // The services are deleted here, newest first, while the rest of the program still exists.
    SingletoneBase::DestroyAll();
    return 0;
}
