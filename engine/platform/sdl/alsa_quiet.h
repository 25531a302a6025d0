// SDL probes ALSA when it looks for a sound device, and ALSA prints its own complaints
// ("ALSA lib ...: cannot find card '0'") to standard error on a machine without a sound card.
// The audio output reports the outcome in the log, so those lines are only noise.
#pragma once

namespace platform {

// Gives ALSA's library (when it is installed) a message handler that drops everything, and
// keeps the library loaded so the handler stays in place. Safe to call more than once.
void SilenceAlsaMessages();

}  // namespace platform
