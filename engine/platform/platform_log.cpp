/*
 * Formats each message into a string of its exact length and passes it to one process-wide sink,
 * stderr unless SetLogSink has replaced it.
 */
#include "platform/platform_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace platform {
namespace {

void StderrSink(LogLevel level, const char* message) {
    static const char* const kPrefix[] = {"", "Warning: ", "Error: "};
    std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], message);
}

LogSink g_sink = StderrSink;

}  // namespace

void SetLogSink(LogSink sink) {
    g_sink = sink ? sink : StderrSink;
}

void Log(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it works on a copy and leaves `args` for the real
    // formatting.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting failure gives a negative length; the sink then receives an empty message.
    std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
    va_end(args);
    g_sink(level, message.c_str());
}

}  // namespace platform
