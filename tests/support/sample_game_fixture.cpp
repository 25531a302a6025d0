/*
 * Drives the sample game from a test: input goes straight to the input manager as window events,
 * and the frame driver then runs frames in which the game can react. The Send methods only deliver
 * an event, while the mouse and key actions built on them also run a frame after each step. The
 * device is created before the services, and the profile folder is always the fixture's own.
 */
#include "support/sample_game_fixture.h"

#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/strings.h"
#include "graphics/graphics.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"

namespace testing_support {

SampleGameFixture::SampleGameFixture(cSampleServices::Setup setup, cFrameDriver::SoundDrop drop)
    : m_frames(drop) {
    EXPECT_TRUE(m_graphics.Create(kScreenWidth, kScreenHeight));
    m_graphics.graphics().SetScreenRect(0, 0, kScreenWidth, kScreenHeight);
    // Replaces any folder the caller put in the setup.
    setup.profileFolder = m_profiles.path();
    m_services = std::make_unique<cSampleServices>(setup);
}

// Members go in reverse order of declaration: the frame driver and the services before the
// graphics and the profile folder that they were set up with.
SampleGameFixture::~SampleGameFixture() = default;

cSceneObject* SampleGameFixture::Root() const {
    return cSceneManager::Instance()->GetRoot();
}

void SampleGameFixture::Frame(float dt) {
    m_frames.Step(dt);
}

bool SampleGameFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    return m_frames.RunUntil(condition, seconds);
}

void SampleGameFixture::RunFor(float seconds) {
    m_frames.RunFor(seconds);
}

void SampleGameFixture::SendMouse(platform::EventType type, int x, int y, int button) {
    platform::Event event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.button = button;
    event.time = EventTime();
    cInputManager::Instance()->HandleEvent(event);
}

void SampleGameFixture::SendKey(platform::EventType type, int code) {
    platform::Event event;
    event.type = type;
    event.key = code;
    cInputManager::Instance()->HandleEvent(event);
}

void SampleGameFixture::MoveTo(int x, int y) {
    SendMouse(platform::EventType::MouseMotion, x, y);
    Frame();
}

void SampleGameFixture::PressAt(int x, int y, int button) {
    // The motion comes first so that the pointer is already at the point when the button goes
    // down, both within one frame.
    SendMouse(platform::EventType::MouseMotion, x, y);
    SendMouse(platform::EventType::MouseButtonDown, x, y, button);
    Frame();
}

void SampleGameFixture::ReleaseAt(int x, int y, int button) {
    SendMouse(platform::EventType::MouseButtonUp, x, y, button);
    Frame();
}

void SampleGameFixture::ClickAt(int x, int y, int button) {
    PressAt(x, y, button);
    ReleaseAt(x, y, button);
}

void SampleGameFixture::PressKey(int code) {
    SendKey(platform::EventType::KeyDown, code);
    Frame();
    SendKey(platform::EventType::KeyUp, code);
    Frame();
}

void SampleGameFixture::SelectPlayer(const std::string& name) {
    cProfileManager* profiles = cProfileManager::Instance();
    const WString player = Utf8ToWide(name);
    // Creating may fail because the player exists, and selecting then decides. The second line
    // selects a player just created. A failed ASSERT leaves only this function, not the test that
    // called it.
    ASSERT_TRUE(profiles->CreateProfile(player) || profiles->SelectProfile(player));
    ASSERT_TRUE(profiles->SelectProfile(player));
}

void SampleGameFixture::SetCheatMode(bool on) {
    cProfileManager::Instance()->SetCheatMode(on);
}

cSceneObject* Child(cSceneObject* object, const std::string& path) {
    // A null object counts as a missing child, so nested calls fail the test without crashing
    // here. The caller still gets null back.
    cSceneObject* child = object ? object->FindChildByPath(path) : nullptr;
    EXPECT_NE(child, nullptr) << path;
    return child;
}

std::string ShownText(cSceneObject* object) {
    // A null object, or one whose visual is not a text, fails the test and gives an empty string.
    const auto* visual = object ? dynamic_cast<const cTextVisual*>(object->GetVisual()) : nullptr;
    EXPECT_NE(visual, nullptr);
    return visual ? WideToUtf8(visual->GetText()) : std::string();
}

}  // namespace testing_support
