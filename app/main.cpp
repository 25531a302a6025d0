// The game executable: the crash handler first, then the game's start-up and main loop, then
// every service in reverse order of creation.
#include <string>

#include "core/app/win32_application.h"
#include "core/crash/crash_handler.h"
#include "core/singleton.h"
#include "game/startup/game_main.h"
#include "platform/memory_release.h"
#include "platform/quit_signals.h"

namespace {

// Installed before main, so a crash anywhere in start-up is still reported.
const bool g_crashHandlerInstalled = InstallCrashHandler();

std::string JoinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    platform::HoldQuitSignals();
    platform::ReturnLargeBlocksToTheSystem();
    StartupParams params;
    params.commandLine = JoinArguments(argc, argv);
    params.arguments.assign(argv + 1, argv + argc);
    const int result = GameMain(params);
    SingletoneBase::DestroyAll();
    return result;
}
