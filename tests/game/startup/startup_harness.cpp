#include "startup_harness.h"


#include "core/app/win32_application.h"
#include "core/config.h"
#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/singleton.h"
#include "core/text/text_manager.h"
#include "game/game_types.h"
#include "game/location/location_loader.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/startup/loading_form.h"
#include "game/support/game_harness.h"
#include "graphics/text/graphics_text.h"
#include "platform/events.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "scene/scene_startup.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace startup_test {

const std::string& SampleGame() {
    return game_testing::SampleGameFolder();
}

StartupHarness::StartupHarness(bool withSplash) {
    Game() = GameState();
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    cConfig::Instance()->SetValue("engine_directory", m_profiles.path().string());
    cProfileManager::Instance()->Init(CreateGameProgress, nullptr, kGameProgressVersion);
    StartScene();
    cTextManager::Instance();
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    std::vector<std::string> groups = {"data", "localization"};
    if (withSplash) groups.push_back("splash");
    for (const std::string& group : groups) {
        m_groups.push_back(std::make_unique<cResourceGroup>(SampleGame() + "/" + group));
    }
}

StartupHarness::~StartupHarness() {
    // A builder still at work stops first; then the tree goes, while the resources and the
    // device its objects hold still exist, and then what else holds resources of the groups.
    delete cLoadingForm::Current();
    cLocationLoader::StopRunning();
    delete cSceneManager::InstancePointer();
    delete cCursorManager::InstancePointer();
    delete cProfileManager::InstancePointer();
    delete cGraphicsText::InstancePointer();
    delete cSoundPlayer::InstancePointer();
    delete cSoundManager::InstancePointer();
    m_groups.clear();
}

StartupHarness::SingletonsLeft::~SingletonsLeft() {
    SingletoneBase::DestroyAll();
}

cSceneObject* StartupHarness::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void StartupHarness::Frame(float dt) {
    cInputManager::Instance()->Update(dt);
    cSceneManager::Instance()->ProcessInput();
    cSceneManager::Instance()->Update(dt);
    cCursorManager::Instance()->Update(dt);
}

bool StartupHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0.0f; t <= seconds; t += kFrame) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

void StartupHarness::RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Frame();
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
