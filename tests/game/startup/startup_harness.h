// The game's start-up without a window: the sample game's data (built once per test program),
// the recording render device, the services in their start-up order, a profile folder of the
// test's own, and frames driven with fixed times and injected input events.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "game/support/frame_driver.h"
#include "game/support/sample_services.h"
#include "scene/scene_object.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

namespace startup_test {

class StartupHarness : public testing::Test {
protected:
    static constexpr float kFrame = cFrameDriver::kFrame;

    // withSplash: the splash group is loaded as well.
    explicit StartupHarness(bool withSplash = true);
    ~StartupHarness() override;

    // Input snapshot, input walk, update walk, cursor.
    void Frame(float dt = kFrame);
    // Frames until the condition holds; false when it still fails after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    void RunFor(float seconds);
    // A left click at the logical screen point (y downwards), over two frames.
    void ClickAt(int x, int y);
    // The application's close request, as the window's close button sends it.
    static void RequestClose();

    cSceneObject* Root() const;
    const std::filesystem::path& ProfileFolder() const { return m_profiles.path(); }
    testing_support::GraphicsFixture& Graphics() { return m_graphics; }

private:
    cSampleServices::LeftoverSingletons m_singletonsLeft;
    testing_support::TempDir m_profiles;
    testing_support::GraphicsFixture m_graphics;
    std::unique_ptr<cSampleServices> m_services;
    cFrameDriver m_frames;
};

}  // namespace startup_test
