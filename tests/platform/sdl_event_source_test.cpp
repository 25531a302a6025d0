/*
 * Feeds hand-made SDL events through SDL's real queue and checks what the event source makes of
 * them. Translate pushes one event and takes the next one out through Next, so the queue must be
 * empty beforehand for the answer to belong to that event. Next polls a few times, because a poll
 * may report nothing between batches. The last test bypasses Translate, since pushing would
 * replace the times it wants to check.
 */
#include "platform/sdl/sdl_event_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_window.h"

namespace {

class SdlEvents : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_window.InitVideo()) << m_window.LastError();
        // SDL has one queue for the whole process. Events left by starting video or by an earlier
        // test would otherwise be taken for the first one pushed here.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    platform::Event Translate(const SDL_Event& event) {
        SDL_Event copy = event;
        // SDL_PushEvent takes a pointer it may write through, hence the copy. It returns 1 when
        // the event was queued, 0 when a filter dropped it and a negative number on error.
        EXPECT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
        return Next();
    }

    // SDL ends each batch of pumped events with a pause in which Poll reports nothing.
    platform::Event Next() {
        platform::Event out;
        bool taken = false;
        for (int attempt = 0; attempt < 3 && !taken; ++attempt) taken = m_source.Poll(out);
        // An event without a translation still counts as taken and arrives with type None, so a
        // failure here means that nothing came at all. The check is not fatal, as a fatal one
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(taken);
        return out;
    }

    platform::SdlWindow m_window;
    platform::SdlEventSource m_source;
};

SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    // The braces zero the whole union, so fields a test does not set hold no stray values.
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    return event;
}

SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = 10;
    event.button.y = 20;
    return event;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

TEST_F(SdlEvents, KeysArriveAsDirectInputCodes) {
    platform::Event down = Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_F1));
    EXPECT_EQ(down.type, platform::EventType::KeyDown);
    // DirectInput numbers keys by their place on the keyboard: F1 is 0x3B and right shift is 0x36,
    // or 54.
    EXPECT_EQ(down.key, 0x3B);
    platform::Event up = Translate(Key(SDL_KEYUP, SDL_SCANCODE_RSHIFT));
    EXPECT_EQ(up.type, platform::EventType::KeyUp);
    EXPECT_EQ(up.key, 54);
    // A key with no DirectInput code is reported as None, not as key 0 going down.
    EXPECT_EQ(Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_AUDIOPLAY)).type, platform::EventType::None);
}

TEST_F(SdlEvents, MouseButtonsAreNumberedLeftRightMiddleExtra) {
    const struct {
        Uint8 sdl;
        int index;
    } cases[] = {
        {SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}, {SDL_BUTTON_X1, 3}};
    // SDL counts left 1, middle 2, right 3, so taking one from its number would swap right and
    // middle. The fifth button, X2, has no index and gives None.
    for (const auto& c : cases) {
        platform::Event event = Translate(Button(SDL_MOUSEBUTTONDOWN, c.sdl));
        EXPECT_EQ(event.type, platform::EventType::MouseButtonDown);
        EXPECT_EQ(event.button, c.index);
        EXPECT_EQ(event.x, 10);
        EXPECT_EQ(event.y, 20);
    }
    EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X2)).type, platform::EventType::None);
}

TEST_F(SdlEvents, WindowEventsBecomeActivationAndCloseRequests) {
    const struct {
        SDL_WindowEventID id;
        platform::EventType type;
    } cases[] = {
        {SDL_WINDOWEVENT_CLOSE, platform::EventType::CloseRequest},
        {SDL_WINDOWEVENT_FOCUS_GAINED, platform::EventType::FocusGained},
        {SDL_WINDOWEVENT_FOCUS_LOST, platform::EventType::FocusLost},
        {SDL_WINDOWEVENT_MINIMIZED, platform::EventType::FocusLost},
        {SDL_WINDOWEVENT_ENTER, platform::EventType::MouseEnter},
        {SDL_WINDOWEVENT_LEAVE, platform::EventType::MouseLeave},
        {SDL_WINDOWEVENT_MOVED, platform::EventType::WindowMoved},
        {SDL_WINDOWEVENT_SIZE_CHANGED, platform::EventType::WindowMoved},
        {SDL_WINDOWEVENT_EXPOSED, platform::EventType::None},
    };
    // Several SDL events share one meaning: minimizing counts as losing focus and a new size as a
    // move. The number printed on failure tells which row it was.
    for (const auto& c : cases) EXPECT_EQ(Translate(Window(c.id)).type, c.type) << int(c.id);
}

TEST_F(SdlEvents, PushedAndSignalledQuitsEndTheLoop) {
    m_source.PushQuit(3);
    platform::Event event = Next();
    EXPECT_EQ(event.type, platform::EventType::Quit);
    EXPECT_EQ(event.code, 3);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL turns an interrupt signal into this same event, so it stands for the signalled case.
    EXPECT_EQ(Translate(quit).type, platform::EventType::Quit);
}

TEST_F(SdlEvents, TextMotionAndWheelKeepTheirValues) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Two bytes of UTF-8 for one letter, which must arrive together and unchanged.
    SDL_strlcpy(text.text.text, "\xC3\xA9", sizeof(text.text.text));
    platform::Event typed = Translate(text);
    EXPECT_EQ(typed.type, platform::EventType::TextInput);
    EXPECT_EQ(typed.text, "\xC3\xA9");

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 5;
    motion.motion.y = 6;
    motion.motion.xrel = -2;
    motion.motion.yrel = 3;
    platform::Event moved = Translate(motion);
    EXPECT_EQ(moved.type, platform::EventType::MouseMotion);
    EXPECT_EQ(moved.x, 5);
    EXPECT_EQ(moved.y, 6);
    EXPECT_EQ(moved.dx, -2);
    EXPECT_EQ(moved.dy, 3);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // A flipped wheel reports its steps with the opposite sign, so 1 has to come out as -1.
    EXPECT_EQ(Translate(wheel).wheel, -1);
}

// Events that waited in SDL's queue keep the times they happened at, on SDL's clock: a hold
// pressed and released before one slow frame still lasts as long as the hand held it.
TEST_F(SdlEvents, EachEventKeepsTheTimeItHappenedAt) {
    const Uint32 ticks = SDL_GetTicks();
    SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    SDL_Event release = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    // Unsigned ticks would wrap below zero when SDL has run for less than 300 ms, so the press is
    // then put at 0.
    press.common.timestamp = ticks >= 300 ? ticks - 300 : 0;
    // Halfway between press and now, so the release is never in the future. With ticks at 1000 the
    // press is at 700, the release at 850, and the hold lasts 0.15 seconds.
    release.common.timestamp = press.common.timestamp + (ticks - press.common.timestamp) / 2;
    // Added as they are, where pushing would stamp them now.
    ASSERT_EQ(SDL_PeepEvents(&press, 1, SDL_ADDEVENT, 0, 0), 1) << SDL_GetError();
    ASSERT_EQ(SDL_PeepEvents(&release, 1, SDL_ADDEVENT, 0, 0), 1) << SDL_GetError();
    const platform::Event down = Next();
    const platform::Event up = Next();
    ASSERT_EQ(down.type, platform::EventType::MouseButtonDown);
    ASSERT_EQ(up.type, platform::EventType::MouseButtonUp);
    // SDL counts in whole milliseconds, its counter finer.
    EXPECT_NEAR(up.time - down.time,
                double(release.common.timestamp - press.common.timestamp) / 1000.0, 0.003);
    // Event times and SdlClock must share one time base for this to hold.
    EXPECT_LE(up.time, platform::SdlClock().Now());
}

}  // namespace
