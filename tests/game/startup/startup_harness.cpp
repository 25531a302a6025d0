#include "startup_harness.h"

#include "core/app/win32_application.h"
#include "core/input/input_manager.h"
#include "graphics/graphics.h"
#include "platform/events.h"
#include "scene/scene_manager.h"

namespace startup_test {

StartupHarness::StartupHarness(bool withSplash) {
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    cSampleServices::Setup setup;
    if (withSplash) setup.groups.push_back("splash");
    setup.profileFolder = m_profiles.path();
    m_services = std::make_unique<cSampleServices>(setup);
}

StartupHarness::~StartupHarness() = default;

cSceneObject* StartupHarness::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void StartupHarness::Frame(float dt) {
    m_frames.Step(dt);
}

bool StartupHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    return m_frames.RunUntil(condition, seconds);
}

void StartupHarness::RunFor(float seconds) {
    m_frames.RunFor(seconds);
}

void StartupHarness::ClickAt(int x, int y) {
    platform::Event event;
    event.x = x;
    event.y = y;
    for (platform::EventType type :
         {platform::EventType::MouseMotion, platform::EventType::MouseButtonDown}) {
        event.type = type;
        cInputManager::Instance()->HandleEvent(event);
    }
    Frame();
    event.type = platform::EventType::MouseButtonUp;
    cInputManager::Instance()->HandleEvent(event);
    Frame();
}

void StartupHarness::RequestClose() {
    platform::Event event;
    event.type = platform::EventType::CloseRequest;
    cWin32Application::Instance()->HandleMessage(event);
}

}  // namespace startup_test
