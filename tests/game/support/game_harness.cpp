#include "game/support/game_harness.h"


#include "core/config.h"
#include "core/input/input_manager.h"
#include "core/profiles/profile.h"
#include "core/profiles/profile_manager.h"
#include "core/random.h"
#include "core/resources/resource_handle.h"
#include "core/resources/resource_manager.h"
#include "core/resources/xml_resource.h"
#include "core/singleton.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_node.h"
#include "game/game_types.h"
#include "game/location/location_loader.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "platform/events.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "scene/scene_startup.h"
#include "scene/widgets/camera_object.h"
#include "shell/shell_harness.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace game_testing {

namespace {

constexpr int kScreenHeight = 768;

void RegisterFonts() {
    const ResourceHandle<cXmlResource> config("game_config");
    if (!config) return;
    const cXmlNode* fonts = config->GetDocument().GetRoot().FindChild("fonts");
    for (const cXmlNode* font = fonts ? fonts->GetFirstChild() : nullptr; font;
         font = font->GetNext()) {
        cFontResource* resource =
            cResourceManager::Instance()->Find<cFontResource>(GetAttribute(*font, "name", ""));
        if (!resource) continue;
        cGraphicsText::Instance()->AddFont(std::stoi(GetAttribute(*font, "id", "0")), resource);
        resource->Release();
    }
}

// The game's start-up camera: the logical screen, y up, seen from z -1800.
void AddScreenCamera() {
    auto* camera = new cCameraObject("camera", cSceneManager::Instance()->GetRoot());
    camera->GetCamera().SetOrtho(0, 0, 1024, 768, 1, 4000);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0, 0, -1800));
    LookAt(placement, Vec3(0, 0, 0));
    camera->GetCamera().SetView(placement);
}

}  // namespace

const std::string& SampleGameFolder() {
    return ::SampleGameFolder();
}

GameHarness::GameHarness() {
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    SeedRandom(1);
    Game() = GameState();
    cConfig::Instance()->SetValue("engine_directory", m_profiles.path().string());
    StartScene();
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    for (const char* group : {"data", "localization"}) {
        m_groups.push_back(std::make_unique<cResourceGroup>(SampleGameFolder() + "/" + group));
    }
    cTextManager::Instance()->LoadTexts(ResourceHandle<cXmlResource>("strings"));
    RegisterFonts();
    cProfileManager::Instance()->Init(CreateGameProgress, nullptr, kGameProgressVersion);
    cInputManager::Instance()->SetCursorMapping(0, 0, 1024, 768, 1024, 768);
    AddScreenCamera();
}

GameHarness::~GameHarness() {
    // A location loader still at work stops first; then the tree goes, while the resources
    // and the device its objects hold still exist.
    cLocationLoader::StopRunning();
    delete cSceneManager::InstancePointer();
    delete cCursorManager::InstancePointer();
    delete cProfileManager::InstancePointer();
    delete cGraphicsText::InstancePointer();
    delete cSoundPlayer::InstancePointer();
    delete cSoundManager::InstancePointer();
    m_groups.clear();
    Game() = GameState();
}

GameHarness::SingletonsLeft::~SingletonsLeft() {
    SingletoneBase::DestroyAll();
}

cSceneObject* GameHarness::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void GameHarness::Frame(float dt) {
    // Sounds that have ended go first, so the sounds a frame starts stay listed until the next.
    cSoundPlayer::Instance()->DropFinished();
    cInputManager::Instance()->Update(dt);
    cSceneManager::Instance()->ProcessInput();
    cSceneManager::Instance()->Update(dt);
    cCursorManager::Instance()->Update(dt);
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0.0f; t <= seconds; t += kFrame) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

void GameHarness::RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Frame();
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
