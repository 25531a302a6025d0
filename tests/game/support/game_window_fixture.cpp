#include "game/support/game_window_fixture.h"

#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/strings.h"
#include "game/progress/game_progress.h"
#include "graphics/graphics.h"
#include "platform/events.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"
#include "shell/shell_scene.h"

GameWindowTest::GameWindowTest() {
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    cSampleServices::Setup setup;
    setup.groups.push_back("splash");
    setup.profileFolder = m_profiles.path();
    m_services = std::make_unique<cSampleServices>(setup);
    EXPECT_TRUE(cSampleServices::LoadTextsAndFonts());
    cSampleServices::AddScreenCamera();
}

GameWindowTest::~GameWindowTest() = default;

cSceneObject* GameWindowTest::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void GameWindowTest::Frame(float dt) {
    m_frames.Step(dt);
}

bool GameWindowTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    return m_frames.RunUntil(condition, seconds);
}

void GameWindowTest::RunFor(float seconds) {
    m_frames.RunFor(seconds);
}

void GameWindowTest::SendMouse(int type, int x, int y) {
    platform::Event event;
    event.type = platform::EventType(type);
    event.x = x;
    event.y = y;
    cInputManager::Instance()->HandleEvent(event);
}

void GameWindowTest::MoveTo(int x, int y) {
    SendMouse(int(platform::EventType::MouseMotion), x, y);
    Frame();
}

void GameWindowTest::ClickAt(int x, int y) {
    SendMouse(int(platform::EventType::MouseMotion), x, y);
    SendMouse(int(platform::EventType::MouseButtonDown), x, y);
    Frame();
    SendMouse(int(platform::EventType::MouseButtonUp), x, y);
    Frame();
}

void GameWindowTest::PressKey(int code) {
    platform::Event event;
    event.type = platform::EventType::KeyDown;
    event.key = code;
    cInputManager::Instance()->HandleEvent(event);
    Frame();
    event.type = platform::EventType::KeyUp;
    cInputManager::Instance()->HandleEvent(event);
    Frame();
}

cWindow* GameWindowTest::MakePageWindow(const std::string& name) {
    auto* page = new cWindow(name, Root(), false);
    ApplySceneResource(*page, "page_rotate");
    page->Show();
    return page;
}

cGameProgress* GameWindowTest::SelectPlayer(const std::string& name) {
    cProfileManager* profiles = cProfileManager::Instance();
    const WString wide = Utf8ToWide(name);
    EXPECT_TRUE(profiles->CreateProfile(wide) || profiles->SelectProfile(wide));
    profiles->SelectProfile(wide);
    auto* progress = cGameProgress::GetCurrent();
    EXPECT_NE(progress, nullptr);
    return progress;
}

cSceneObject* ChildAt(cSceneObject* object, const std::string& path) {
    cSceneObject* child = object ? object->FindChildByPath(path) : nullptr;
    EXPECT_NE(child, nullptr) << path;
    return child;
}

std::string TextOf(cSceneObject* object) {
    const auto* visual = object ? dynamic_cast<const cTextVisual*>(object->GetVisual()) : nullptr;
    EXPECT_NE(visual, nullptr);
    return visual ? WideToUtf8(visual->GetText()) : std::string();
}
