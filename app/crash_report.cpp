// The crash-report program: the game starts it, without arguments, after writing a crash
// report. It tells the player where the report went; the paths come in its environment.
#include <cstdio>
#include <cstdlib>

namespace {

const char* EnvironmentOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && value[0] != '\0' ? value : fallback;
}

}  // namespace

int main() {
    std::fprintf(stderr,
                 "The game stopped because of an error.\n"
                 "A crash dump was written to: %s\n"
                 "The report is in the log: %s\n"
                 "Please send both files to the developers.\n",
                 EnvironmentOr("GAME_CRASH_DUMP", "(none)"),
                 EnvironmentOr("GAME_CRASH_LOG", "(standard error)"));
    return 0;
}
