#include "game/support/game_window_fixture.h"


#include "core/config.h"
#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/resources/resource_handle.h"
#include "core/resources/resource_manager.h"
#include "core/resources/xml_resource.h"
#include "core/singleton.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_node.h"
#include "game/game_types.h"
#include "game/progress/game_progress.h"
#include "game/support/game_harness.h"
#include "graphics/math/matrix.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "platform/events.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "scene/scene_startup.h"
#include "scene/visuals/text_visual.h"
#include "scene/widgets/camera_object.h"
#include "shell/shell_scene.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace {

void RegisterFonts() {
    const ResourceHandle<cXmlResource> config("game_config");
    ASSERT_TRUE(config);
    const cXmlNode* fonts = config->GetDocument().GetRoot().FindChild("fonts");
    ASSERT_NE(fonts, nullptr);
    for (const cXmlNode* font = fonts->GetFirstChild(); font; font = font->GetNext()) {
        cFontResource* resource =
            cResourceManager::Instance()->Find<cFontResource>(GetAttribute(*font, "name", ""));
        if (!resource) continue;
        cGraphicsText::Instance()->AddFont(std::stoi(GetAttribute(*font, "id", "0")), resource);
        resource->Release();
    }
}

}  // namespace

GameWindowTest::GameWindowTest() {
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    cConfig::Instance()->SetValue("engine_directory", m_profiles.path().string());
    StartScene();
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    for (const char* group : {"data", "localization", "splash"}) {
        m_groups.push_back(std::make_unique<cResourceGroup>(game_testing::SampleGameFolder() + "/" + group));
    }
    cTextManager::Instance()->LoadTexts(ResourceHandle<cXmlResource>("strings"));
    RegisterFonts();
    cProfileManager::Instance()->Init(CreateGameProgress, nullptr, kGameProgressVersion);
    auto* camera = new cCameraObject("camera", Root());
    camera->GetCamera().SetOrtho(0, 0, 1024, 768, 1, 4000);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0, 0, -1800));
    LookAt(placement, Vec3(0, 0, 0));
    camera->GetCamera().SetView(placement);
}

GameWindowTest::~GameWindowTest() {
    // The tree goes first, while the resources and the device its objects hold still exist.
    delete cSceneManager::InstancePointer();
    delete cCursorManager::InstancePointer();
    delete cProfileManager::InstancePointer();
    delete cGraphicsText::InstancePointer();
    delete cSoundPlayer::InstancePointer();
    delete cSoundManager::InstancePointer();
    m_groups.clear();
}

GameWindowTest::SingletonsLeft::~SingletonsLeft() {
    SingletoneBase::DestroyAll();
}

cSceneObject* GameWindowTest::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void GameWindowTest::Frame(float dt) {
    cInputManager::Instance()->Update(dt);
    cSceneManager::Instance()->ProcessInput();
    cSceneManager::Instance()->Update(dt);
    cCursorManager::Instance()->Update(dt);
}

bool GameWindowTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0.0f; t <= seconds; t += kFrame) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

void GameWindowTest::RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Frame();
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
