// SIGINT and SIGTERM must end the game through its main loop, so that the configuration and
// the log trailer are written. SDL turns them into a quit event once its video subsystem runs;
// before that they are held back (blocked, so they stay pending) instead of killing the
// process half-way through start-up.
#pragma once

namespace platform {

// Call first in main, before any thread exists: threads inherit the blocked set.
void HoldQuitSignals();
// Call on the main thread once SDL has installed its handlers; a held signal is delivered now.
void ReleaseQuitSignals();

}  // namespace platform
