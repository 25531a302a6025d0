// The sample game's panel scene and in-game options read from the source tree, without their
// models, a current progress, and the panel below the scene root on no page. Frames are the
// panel's own update alone: these tests look at the panel, not at the scene's walk, which
// updates only what is shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/panel/game_panel.h"
#include "game/progress/game_progress.h"
#include "game/support/frame_driver.h"
#include "scene/scene_resource.h"

namespace panel_fixtures {

class PanelSceneTest : public testing::Test {
protected:
    static constexpr float kFrame = cFrameDriver::kFrame;

    // withGameTypes: the game's object types are registered as well (the inventory's cells).
    explicit PanelSceneTest(bool withGameTypes);
    ~PanelSceneTest() override;

    // Frames for `seconds`, whole frames only.
    void Frames(float seconds) { m_frames.RunWholeFrames(seconds); }

    std::vector<std::unique_ptr<cSceneResource>> m_scenes;
    cGameProgress m_progress;
    cGamePanel* m_panel = nullptr;

private:
    void AddScenes(const std::string& path);

    cFrameDriver m_frames{[this](float dt) { m_panel->Update(dt); }};
};

}  // namespace panel_fixtures
