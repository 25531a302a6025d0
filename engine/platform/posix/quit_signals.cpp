/*
 * Blocks and unblocks SIGINT and SIGTERM for the calling thread; both calls build the same set, so
 * whatever is held is also released.
 */
#include "platform/quit_signals.h"

#include <signal.h>

namespace platform {
namespace {

sigset_t QuitSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void HoldQuitSignals() {
    const sigset_t set = QuitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void ReleaseQuitSignals() {
    const sigset_t set = QuitSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace platform
