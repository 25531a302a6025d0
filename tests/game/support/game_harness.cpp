/*
 * Turns scene points, y upwards, into the window points, y downwards, that the base fixture
 * injects, and adds texts, cursor mapping and camera once that fixture is constructed.
 */
#include "game/support/game_harness.h"

#include "core/input/input_manager.h"

namespace game_testing {

GameHarness::GameHarness() : SampleGameFixture({}, cFrameDriver::SoundDrop::kFirst) {
    cSampleServices::LoadTextsAndFonts();
    // The window's pixels map onto the logical screen as a drawn frame maps them.
    cInputManager::Instance()->SetCursorMapping(0, 0, kScreenWidth, kScreenHeight, kScreenWidth,
                                                kScreenHeight);
    cSampleServices::AddScreenCamera();
}

// int() cuts the fraction before y is flipped: 100.7 becomes 768 - 100 = 668.
void GameHarness::MoveTo(float x, float y) {
    SampleGameFixture::MoveTo(int(x), ScreenY(y));
}

void GameHarness::PressAt(float x, float y) {
    SampleGameFixture::PressAt(int(x), ScreenY(y));
}

void GameHarness::ReleaseAt(float x, float y) {
    SampleGameFixture::ReleaseAt(int(x), ScreenY(y));
}

void GameHarness::ClickAt(float x, float y) {
    SampleGameFixture::ClickAt(int(x), ScreenY(y));
}

void GameHarness::ClickOn(const cSceneObject* object) {
    // A null object fails the test and sends no input; otherwise the click lands on the
    // translation of the world matrix.
    ASSERT_NE(object, nullptr);
    const Matrix& world = object->GetTransform().GetWorld();
    ClickAt(world.m[3][0], world.m[3][1]);
}

}  // namespace game_testing
