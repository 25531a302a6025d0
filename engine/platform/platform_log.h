// The platform layer sits below the engine's log, so it reports through a sink that the log
// installs when it opens. Until then (and in unit tests of this layer) messages go to stderr.
#pragma once

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

using LogSink = void (*)(LogLevel level, const char* message);

// Installs the sink; nullptr restores the stderr default. Not thread-safe: call at start-up.
void SetLogSink(LogSink sink);

// printf-style; safe from any thread once the sink is set.
void Log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace platform
