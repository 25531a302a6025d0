/*
 * Sends a message of over 3000 characters through a capturing sink to show that it arrives whole
 * and with its level.
 */
#include "platform/platform_log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

platform::LogLevel g_level;
std::string g_message;

void Capture(platform::LogLevel level, const char* message) {
    g_level = level;
    // Copied into a string, so the test can compare it after Log has returned.
    g_message = message;
}

TEST(PlatformLog, FormatsLongMessagesIntoTheSink) {
    platform::SetLogSink(Capture);
    const std::string name(3000, 'n');
    platform::Log(platform::LogLevel::Warning, "shader %s failed: %d", name.c_str(), 7);
    platform::SetLogSink(nullptr);
    EXPECT_EQ(g_level, platform::LogLevel::Warning);
    EXPECT_EQ(g_message, "shader " + name + " failed: 7");
}

}  // namespace
