#include "game/support/game_harness.h"

#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/strings.h"
#include "graphics/graphics.h"
#include "platform/events.h"
#include "scene/scene_manager.h"

namespace game_testing {

namespace {

constexpr int kScreenHeight = 768;

}  // namespace

GameHarness::GameHarness() {
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    cSampleServices::Setup setup;
    setup.profileFolder = m_profiles.path();
    m_services = std::make_unique<cSampleServices>(setup);
    cSampleServices::LoadTextsAndFonts();
    cInputManager::Instance()->SetCursorMapping(0, 0, 1024, 768, 1024, 768);
    cSampleServices::AddScreenCamera();
}

GameHarness::~GameHarness() = default;

cSceneObject* GameHarness::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void GameHarness::Frame(float dt) {
    m_frames.Step(dt);
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    return m_frames.RunUntil(condition, seconds);
}

void GameHarness::RunFor(float seconds) {
    m_frames.RunFor(seconds);
}

void GameHarness::PressKey(int code) {
    platform::Event event;
    event.type = platform::EventType::KeyDown;
    event.key = code;
    cInputManager::Instance()->HandleEvent(event);
    Frame();
    event.type = platform::EventType::KeyUp;
    cInputManager::Instance()->HandleEvent(event);
    Frame();
}

void GameHarness::SendMouse(int type, float x, float y) {
    platform::Event event;
    event.type = platform::EventType(type);
    event.x = int(x);
    event.y = kScreenHeight - int(y);
    cInputManager::Instance()->HandleEvent(event);
}

void GameHarness::MoveTo(float x, float y) {
    SendMouse(int(platform::EventType::MouseMotion), x, y);
    Frame();
}

void GameHarness::ClickAt(float x, float y) {
    SendMouse(int(platform::EventType::MouseMotion), x, y);
    SendMouse(int(platform::EventType::MouseButtonDown), x, y);
    Frame();
    SendMouse(int(platform::EventType::MouseButtonUp), x, y);
    Frame();
}

void GameHarness::ClickOn(const cSceneObject* object) {
    ASSERT_NE(object, nullptr);
    const Matrix& world = object->GetTransform().GetWorld();
    ClickAt(world.m[3][0], world.m[3][1]);
}

void GameHarness::SelectPlayer(const std::string& name) {
    const WString player = Utf8ToWide(name);
    ASSERT_TRUE(cProfileManager::Instance()->CreateProfile(player));
    ASSERT_TRUE(cProfileManager::Instance()->SelectProfile(player));
}

void GameHarness::SetCheatMode(bool on) {
    cProfileManager::Instance()->SetCheatMode(on);
}

}  // namespace game_testing
