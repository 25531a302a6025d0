/*
 * Builds the services the shell tests run on and turns keys and clicks into what the game would
 * receive. LoadSampleGame and the fixture start from the same ShellSetup, so both get the same
 * splash group, profile type and list version. Key helpers send events at once, and it is the
 * frames between them that decide what the game sees as simultaneous.
 */
#include "shell_harness.h"

#include <cctype>

#include "core/input/input_manager.h"
#include "core/profiles/profile.h"

namespace {

// The version the game gives its profile list.
constexpr uint32_t kProfileVersion = 17;

cProfile* MakeProfile() {
    return new cProfile();
}

cSampleServices::Setup ShellSetup() {
    cSampleServices::Setup setup;
    setup.groups.push_back("splash");
    setup.makeProfile = MakeProfile;
    setup.profileVersion = kProfileVersion;
    return setup;
}

}  // namespace

std::unique_ptr<cSampleServices> LoadSampleGame(const std::filesystem::path& profileFolder) {
    cSampleServices::Setup setup = ShellSetup();
    setup.profileFolder = profileFolder;
    auto services = std::make_unique<cSampleServices>(setup);
    EXPECT_TRUE(cSampleServices::LoadTextsAndFonts());
    return services;
}

ShellHarness::ShellHarness(cFrameDriver::SoundDrop drop) : SampleGameFixture(ShellSetup(), drop) {
    EXPECT_TRUE(cSampleServices::LoadTextsAndFonts());
    cSampleServices::AddScreenCamera();
}

void ShellHarness::Type(int code, const std::string& text) {
    KeyDown(code, text);
    Frame();
    KeyUp(code);
    Frame();
}

void ShellHarness::KeyDown(int code, const std::string& text) {
    SendKey(platform::EventType::KeyDown, code);
    // Keys without text, such as Escape, send only the key event; otherwise the text follows its
    // key down as a separate event.
    if (text.empty()) return;
    platform::Event event;
    event.type = platform::EventType::TextInput;
    event.text = text;
    cInputManager::Instance()->HandleEvent(event);
}

void ShellHarness::KeyUp(int code) {
    SendKey(platform::EventType::KeyUp, code);
}

void ShellHarness::TypeQuickly(const std::string& word) {
    // DirectInput key codes of the letters, then of the digits 1 to 9 and 0.
    static const std::string kLetters = "abcdefghijklmnopqrstuvwxyz1234567890";
    // Runs parallel to kLetters: "a" is at 0 and gives 30, "1" is at 26 and gives 2, "0" is at 35
    // and gives 11.
    static const int kCodes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25,
                                 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 2,  3,  4,  5,  6,  7,
                                 8,  9,  10, 11};
    // The key still down from the previous frame; 0 means none.
    int held = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        const size_t letter = kLetters.find(char(std::tolower(static_cast<unsigned char>(word[i]))));
        ASSERT_NE(letter, std::string::npos) << word[i];
        const int code = kCodes[letter];
        // Only the lookup uses lower case; the text sent keeps the capital. For "abcd" the frames
        // see a down, then b down and a up, then c down, b up and c up, then d down. The line
        // after the loop releases d.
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

void ShellHarness::Click(cSceneObject* object) {
    ASSERT_NE(object, nullptr);
    object->RaiseEvent("on_click");
}
