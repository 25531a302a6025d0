/*
 * Takes one real SDL window through creation, retitling, icon loading and a switch to full screen
 * and back, asking SDL itself after each change where it can; the steps build on each other, so
 * their order matters.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SdlWindow, IsCreatedForOpenGlRetitledAndSwitchedBetweenModes) {
    platform::SdlWindow window;
    platform::WindowOptions options;
    options.shown = false;
    ASSERT_TRUE(window.Create("Loading...", options)) << window.LastError();
    ASSERT_NE(window.SdlHandle(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window.SdlHandle()), "Loading...");
    // Titles are UTF-8 in SDL, so bytes beyond ASCII must come back unchanged.
    window.SetTitle("\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0");
    EXPECT_STREQ(SDL_GetWindowTitle(window.SdlHandle()), "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0");
    EXPECT_TRUE(window.SetMode(0, 0, 800, 600, false));
    int width = 0, height = 0;
    window.GetClientSize(width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(SDL_GetWindowFlags(window.SdlHandle()) & SDL_WINDOW_OPENGL,
              Uint32{SDL_WINDOW_OPENGL});
    EXPECT_FALSE(window.SetIconFromFile("/nonexistent/icon.bmp"));
    EXPECT_TRUE(window.SetIconFromFile(std::string(GAME_SOURCE_DIR) + "/app/icon.bmp"));

    EXPECT_TRUE(window.SetMode(0, 0, 1024, 768, true));
    // Desktop full screen contains this bit too, so either kind passes.
    EXPECT_NE(SDL_GetWindowFlags(window.SdlHandle()) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_TRUE(window.SetMode(10, 20, 1024, 768, false));
    EXPECT_EQ(SDL_GetWindowFlags(window.SdlHandle()) & SDL_WINDOW_FULLSCREEN, 0u);
    // Leaving full screen must give the size asked for.
    window.GetClientSize(width, height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
}

}  // namespace
