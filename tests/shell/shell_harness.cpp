#include "shell_harness.h"

#include <cctype>
#include <filesystem>

#include "core/input/input_manager.h"
#include "core/profiles/profile.h"
#include "core/strings.h"
#include "platform/events.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"

namespace {

// The version the game gives its profile list.
constexpr uint32_t kProfileVersion = 17;

cProfile* MakeProfile() {
    return new cProfile();
}

}  // namespace

std::unique_ptr<cSampleServices> LoadSampleGame(const std::filesystem::path& profileFolder) {
    cSampleServices::Setup setup;
    setup.groups.push_back("splash");
    setup.profileFolder = profileFolder;
    setup.makeProfile = MakeProfile;
    setup.profileVersion = kProfileVersion;
    auto services = std::make_unique<cSampleServices>(setup);
    EXPECT_TRUE(cSampleServices::LoadTextsAndFonts());
    return services;
}

ShellHarness::ShellHarness() {
    EXPECT_TRUE(m_graphics.Create(1024, 768));
    m_graphics.graphics().SetScreenRect(0, 0, 1024, 768);
    m_services = LoadSampleGame(m_profiles.path());
    cSampleServices::AddScreenCamera();
}

ShellHarness::~ShellHarness() = default;

cSceneObject* ShellHarness::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void ShellHarness::Frame(float dt) {
    m_frames.Step(dt);
}

bool ShellHarness::RunUntil(const std::function<bool()>& condition, float seconds) {
    return m_frames.RunUntil(condition, seconds);
}

void ShellHarness::RunFor(float seconds) {
    m_frames.RunFor(seconds);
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
