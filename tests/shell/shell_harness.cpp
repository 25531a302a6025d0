#include "shell_harness.h"

#include <cctype>
#include <filesystem>

#include "core/config.h"
#include "core/input/input_manager.h"
#include "core/profiles/profile.h"
#include "core/profiles/profile_manager.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/singleton.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "core/text/text_resource.h"
#include "core/xml/xml_node.h"
#include "game/game_types.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "platform/events.h"
#include "scene/cursor_manager.h"
#include "scene/cursor_resource.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource_types.h"
#include "scene/scene_startup.h"
#include "scene/scene_types.h"
#include "scene/visuals/text_visual.h"
#include "scene/widgets/camera_object.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"
#include "sound/sound_resource.h"
#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;

// The version the game gives its profile list.
constexpr uint32_t kProfileVersion = 17;

cProfile* MakeProfile() {
    return new cProfile();
}

// The fonts the sample game's configuration lists, by id.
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

const std::string& SampleGameFolder() {
    // The build makes this folder (the demo_data target) before the test programs; tests only
    // read it, so every test process shares one build of the data.
    static const std::string game = testing_support::GameProcess::SampleGameFolder().string();
    return game;
}

std::vector<std::unique_ptr<cResourceGroup>> LoadSampleGame(const fs::path& profileFolder) {
    cConfig::Instance()->SetValue("engine_directory", profileFolder.string());
    StartScene();
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    std::vector<std::unique_ptr<cResourceGroup>> groups;
    for (const char* group : {"data", "localization", "splash"}) {
        groups.push_back(std::make_unique<cResourceGroup>(SampleGameFolder() + "/" + group));
    }
    cTextManager::Instance()->LoadTexts(ResourceHandle<cXmlResource>("strings"));
    RegisterFonts();
    cProfileManager::Instance()->Init(MakeProfile, nullptr, kProfileVersion);
    return groups;
}

void ReleaseSampleGameUsers() {
    // The tree goes first, while the resources and the device its objects hold still exist.
    delete cSceneManager::InstancePointer();
    delete cCursorManager::InstancePointer();
    delete cProfileManager::InstancePointer();
    delete cGraphicsText::InstancePointer();
    delete cSoundPlayer::InstancePointer();
    delete cSoundManager::InstancePointer();
}

void RunFrame(float dt) {
    cInputManager::Instance()->Update(dt);
    cSceneManager::Instance()->ProcessInput();
    cSceneManager::Instance()->Update(dt);
    cCursorManager::Instance()->Update(dt);
}

void AddScreenCamera() {
    auto* camera = new cCameraObject("camera", cSceneManager::Instance()->GetRoot());
    camera->GetCamera().SetOrtho(0, 0, 1024, 768, 1, 4000);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0, 0, -1800));
    LookAt(placement, Vec3(0, 0, 0));
    camera->GetCamera().SetView(placement);
}

ShellHarness::ShellHarness() {
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    m_groups = LoadSampleGame(m_profiles.path());
    AddScreenCamera();
}

ShellHarness::~ShellHarness() {
    ReleaseSampleGameUsers();
    m_groups.clear();
}

ShellHarness::SingletonsLeft::~SingletonsLeft() {
    SingletoneBase::DestroyAll();
}

cSceneObject* ShellHarness::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void ShellHarness::Frame(float dt) {
    RunFrame(dt);
}

bool ShellHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0.0f; t <= seconds; t += kFrame) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

void ShellHarness::RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Frame();
}

void ShellHarness::Send(int type, int key, int button, const std::string& text) {
    platform::Event event;
    event.type = platform::EventType(type);
    event.key = key;
    event.button = button;
    event.text = text;
    cInputManager::Instance()->HandleEvent(event);
}

void ShellHarness::PressKey(int code) {
    Send(int(platform::EventType::KeyDown), code, 0, "");
    Frame();
    Send(int(platform::EventType::KeyUp), code, 0, "");
    Frame();
}

void ShellHarness::Type(int code, const std::string& text) {
    Send(int(platform::EventType::KeyDown), code, 0, "");
    Send(int(platform::EventType::TextInput), 0, 0, text);
    Frame();
    Send(int(platform::EventType::KeyUp), code, 0, "");
    Frame();
}

void ShellHarness::KeyDown(int code, const std::string& text) {
    Send(int(platform::EventType::KeyDown), code, 0, "");
    if (!text.empty()) Send(int(platform::EventType::TextInput), 0, 0, text);
}

void ShellHarness::KeyUp(int code) {
    Send(int(platform::EventType::KeyUp), code, 0, "");
}

void ShellHarness::TypeQuickly(const std::string& word) {
    // DirectInput key codes of the letters, then of the digits 1 to 9 and 0.
    static const std::string kLetters = "abcdefghijklmnopqrstuvwxyz1234567890";
    static const int kCodes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25,
                                 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 2,  3,  4,  5,  6,  7,
                                 8,  9,  10, 11};
    int held = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        const size_t letter = kLetters.find(char(std::tolower(static_cast<unsigned char>(word[i]))));
        ASSERT_NE(letter, std::string::npos) << word[i];
        const int code = kCodes[letter];
        KeyDown(code, word.substr(i, 1));
        if (held) KeyUp(held);
        held = code;
        if (i % 3 == 2) {
            KeyUp(code);
            held = 0;
        }
        Frame();
    }
    if (held) KeyUp(held);
    Frame();
}

void ShellHarness::ClickAt(int x, int y) {
    platform::Event event;
    event.x = x;
    event.y = y;
    for (platform::EventType type : {platform::EventType::MouseMotion,
                                     platform::EventType::MouseButtonDown}) {
        event.type = type;
        cInputManager::Instance()->HandleEvent(event);
    }
    Frame();
    event.type = platform::EventType::MouseButtonUp;
    cInputManager::Instance()->HandleEvent(event);
    Frame();
}

void ShellHarness::MoveTo(int x, int y) {
    platform::Event event;
    event.type = platform::EventType::MouseMotion;
    event.x = x;
    event.y = y;
    cInputManager::Instance()->HandleEvent(event);
    Frame();
}

void ShellHarness::Click(cSceneObject* object) {
    ASSERT_NE(object, nullptr);
    object->RaiseEvent("on_click");
}

cSceneObject* Child(cSceneObject* object, const std::string& path) {
    cSceneObject* child = object ? object->FindChildByPath(path) : nullptr;
    EXPECT_NE(child, nullptr) << path;
    return child;
}

std::string ShownText(cSceneObject* object) {
    const auto* visual = object ? dynamic_cast<const cTextVisual*>(object->GetVisual()) : nullptr;
    EXPECT_NE(visual, nullptr);
    return visual ? WideToUtf8(visual->GetText()) : std::string();
}
