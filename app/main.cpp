// The game executable. Start-up grows here as the engine's services land.
#include <cstdio>

int main() {
    std::printf("Sample adventure: the engine core is built; nothing to show yet.\n");
    return 0;
}
