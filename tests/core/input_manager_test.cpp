/*
 * Drives the input manager with made-up events and checks what the game sees frame by frame.
 * HandleEvent only queues; Update then applies waiting events in order until one would change a
 * key or button a second time, or move the cursor after a button change, and leaves the rest for
 * later frames. That is why tests send several events at once and then step through frames with
 * Frame(). The last two tests go through the application object instead, to check how the manager
 * is connected to it and where it gets the cursor from.
 */
#include "core/input/input_manager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/app/win32_application.h"
#include "platform/events.h"
#include "support/fake_loop.h"

namespace {

using platform::Event;
using platform::EventType;

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kKeyA = 0x1E;
constexpr int kKeyB = 0x30;
constexpr int kLeftShift = 42;
constexpr int kRightShift = 54;

class InputManager : public testing::Test {
protected:
    // Puts one value in the key, button and wheel fields alike, so the same helper serves each
    // kind of event. The position stays at its default; tests that care where a click happened use
    // Button.
    void Send(EventType type, int value = 0) {
        Event event;
        event.type = type;
        event.key = value;
        event.button = value;
        event.wheel = value;
        m_input.HandleEvent(event);
    }
    void Button(EventType type, int x, int y) {
        Event event;
        event.type = type;
        event.button = kLeft;
        event.x = x;
        event.y = y;
        m_input.HandleEvent(event);
    }
    // x and y are where the cursor ends up, dx and dy how far it moved. The two are independent
    // here, so a test can give motion that does not match the positions.
    void Move(int x, int y, int dx, int dy) {
        Event event;
        event.type = EventType::MouseMotion;
        event.x = x;
        event.y = y;
        event.dx = dx;
        event.dy = dy;
        m_input.HandleEvent(event);
    }
    // The text event follows its key press, as the text is credited to the key that went down
    // last. No release is sent, so the key stays held until the test sends one.
    void Type(int key, const char* text) {
        Send(EventType::KeyDown, key);
        Event event;
        event.type = EventType::TextInput;
        event.text = text;
        m_input.HandleEvent(event);
    }
    // Drops the result of GetTypedText, as an empty string already says that nothing was typed.
    WString Typed() {
        WString text;
        m_input.GetTypedText(text);
        return text;
    }
    // One call is one frame of the game. Nothing sent before it is visible until it runs.
    void Frame() { m_input.Update(0.016f); }

    cInputManager m_input;
};

TEST_F(InputManager, AClickBetweenTwoFramesIsSeenForExactlyOneFrame) {
    Send(EventType::MouseButtonDown, kLeft);
    Send(EventType::MouseButtonUp, kLeft);
    // Only the press is applied here. The release would change the same button twice in one frame,
    // so it waits for the next Frame().
    Frame();
    EXPECT_TRUE(m_input.IsMouseDown(kLeft));
    EXPECT_TRUE(m_input.IsMousePressed(kLeft));
    EXPECT_TRUE(m_input.GetState(cInputManager::kMouse).changed);
    EXPECT_TRUE(m_input.AnyChange());
    Frame();
    EXPECT_FALSE(m_input.IsMouseDown(kLeft));
    EXPECT_TRUE(m_input.GetState(cInputManager::kMouse).changed) << "the release shows here";
    Frame();
    EXPECT_FALSE(m_input.GetState(cInputManager::kMouse).changed);
    EXPECT_FALSE(m_input.HasWaitingEvents());
}

TEST_F(InputManager, AHeldButtonStaysDownButIsFreshOnlyInItsFirstFrame) {
    Send(EventType::MouseButtonDown, kRight);
    // The button is held over three frames with no new event: down in each of them, but pressed
    // only in the first.
    const bool expectedPressed[] = {true, false, false};
    for (bool pressed : expectedPressed) {
        Frame();
        EXPECT_TRUE(m_input.IsMouseDown(kRight));
        EXPECT_EQ(m_input.IsMousePressed(kRight), pressed);
        EXPECT_FALSE(m_input.IsMouseDown(kLeft));
    }
    Send(EventType::MouseButtonUp, kRight);
    Frame();
    EXPECT_FALSE(m_input.IsMouseDown(kRight));
}

TEST_F(InputManager, ClicksAndMotionOutsideTheWindowAreIgnored) {
    // From here until the cursor enters again, presses, motion and the wheel must all be dropped,
    // not kept for later.
    Send(EventType::MouseLeave);
    Send(EventType::MouseButtonDown, kLeft);
    Move(5, 5, 30, 40);
    Send(EventType::MouseWheel, 2);
    Frame();
    EXPECT_FALSE(m_input.IsMouseDown(kLeft));
    EXPECT_EQ(m_input.GetMouseMovement().x, 0.0f);
    EXPECT_EQ(m_input.GetMouseMovement().z, 0.0f);
}

TEST_F(InputManager, LeavingTheWindowLeavesNoButtonDownAndNoMotionBehind) {
    Send(EventType::MouseButtonDown, kLeft);
    Move(100, 100, 7, -3);
    Send(EventType::MouseLeave);
    // The motion came after the press, so it waits. Applying it now would show the press somewhere
    // other than where it was made.
    Frame();
    EXPECT_TRUE(m_input.IsMouseDown(kLeft));
    EXPECT_EQ(m_input.GetMouseMovement().x, 0.0f) << "the press is seen where it happened";
    // The motion, then the leaving: the release happened outside and was never reported.
    Frame();
    EXPECT_EQ(m_input.GetMouseMovement().x, 7.0f);
    EXPECT_EQ(m_input.GetMouseMovement().y, -3.0f);
    EXPECT_FALSE(m_input.IsMouseDown(kLeft));
    Frame();
    EXPECT_EQ(m_input.GetMouseMovement().x, 0.0f);
    // Coming back into the window must not revive the button that leaving had released.
    Send(EventType::MouseEnter);
    Frame();
    EXPECT_FALSE(m_input.IsMouseDown(kLeft));
}

TEST_F(InputManager, MotionAddsUpBetweenFramesAndTheWheelCountsInNotchUnits) {
    Move(10, 10, 3, 4);
    Move(12, 15, 2, 5);
    Send(EventType::MouseWheel, -1);
    // Movement is the sum of the two events, 3 + 2 and 4 + 5, while the position is simply the
    // last one given. One wheel notch counts as 120, so -1 gives -120.
    Frame();
    EXPECT_EQ(m_input.GetMouseMovement().x, 5.0f);
    EXPECT_EQ(m_input.GetMouseMovement().y, 9.0f);
    EXPECT_EQ(m_input.GetMouseMovement().z, -120.0f);
    EXPECT_EQ(m_input.GetMousePosition().x, 12.0f);
    EXPECT_EQ(m_input.GetMousePosition().y, 15.0f);
    // Movement and wheel belong to a single frame and fall back to zero; the position stays.
    Frame();
    EXPECT_EQ(m_input.GetMouseMovement().x, 0.0f);
    EXPECT_EQ(m_input.GetMouseMovement().z, 0.0f);
    EXPECT_EQ(m_input.GetMousePosition().x, 12.0f);
}

TEST_F(InputManager, TheCursorIsReportedInTheLogicalScreen) {
    // A 1920 x 1080 window showing the 1024 x 768 screen pillarboxed in its middle.
    m_input.SetCursorMapping(240, 0, 1440, 1080, 1024, 768);
    // The window position loses the offset and is then scaled: (960 - 240) * 1024 / 1440 = 512 and
    // 540 * 768 / 1080 = 384. The other two cases are opposite corners of the picture.
    const struct {
        int x, y;
        float logicalX, logicalY;
    } cases[] = {{240, 0, 0.0f, 0.0f}, {960, 540, 512.0f, 384.0f}, {1680, 1080, 1024.0f, 768.0f}};
    for (const auto& c : cases) {
        Move(c.x, c.y, 0, 0);
        Frame();
        EXPECT_FLOAT_EQ(m_input.GetMousePosition().x, c.logicalX) << c.x;
        EXPECT_FLOAT_EQ(m_input.GetMousePosition().y, c.logicalY) << c.y;
    }
}

TEST_F(InputManager, AKeyIsFreshOnlyInTheFrameItWentDown) {
    Send(EventType::KeyDown, cInputManager::kKeyF1);
    Frame();
    EXPECT_TRUE(m_input.IsKeyPressed(cInputManager::kKeyF1));
    // The keyboard state marks a key that is down with 0x80, whereas the combined state below uses
    // 1. Code that compares with a fixed value has to know which one it reads.
    EXPECT_EQ(m_input.GetState(cInputManager::kKeyboard).current[0x3B], 0x80);
    EXPECT_TRUE(m_input.GetState(cInputManager::kKeyboard).changed);
    Frame();
    EXPECT_TRUE(m_input.IsKeyDown(cInputManager::kKeyF1));
    EXPECT_FALSE(m_input.IsKeyPressed(cInputManager::kKeyF1));
    // Holding a key is not a change: the flag is set only in frames where something went down or
    // up.
    EXPECT_FALSE(m_input.GetState(cInputManager::kKeyboard).changed);
    EXPECT_FALSE(m_input.AnyChange());
    Send(EventType::KeyUp, cInputManager::kKeyF1);
    Frame();
    EXPECT_FALSE(m_input.IsKeyDown(cInputManager::kKeyF1));
    Send(EventType::KeyDown, cInputManager::kKeyF1);
    Frame();
    EXPECT_TRUE(m_input.IsKeyPressed(cInputManager::kKeyF1));
}

// A quick tap on a slow frame, as a click between two frames; pressed again before the frame,
// the key is down and stays down.
TEST_F(InputManager, AKeyTappedBetweenTwoFramesIsSeenForExactlyOneFrame) {
    // GetState gives a reference that follows later frames, so it is taken once and read after
    // each Frame().
    const ButtonState& combined = m_input.GetState(cInputManager::kCombined);
    Send(EventType::KeyDown, 28);
    Send(EventType::KeyUp, 28);
    Frame();
    EXPECT_TRUE(combined.WasPressed(cInputManager::kEnter));
    EXPECT_TRUE(m_input.IsKeyPressed(28));
    Frame();
    EXPECT_FALSE(combined.IsDown(cInputManager::kEnter));
    EXPECT_FALSE(m_input.IsKeyDown(28));
    // Pressed twice within one frame: each press has a frame of its own, in order.
    Send(EventType::KeyDown, kKeyA);
    // Down, up and down again spread over three frames, one change in each. The key ends up held,
    // so it needs a release of its own at the end.
    Send(EventType::KeyUp, kKeyA);
    Send(EventType::KeyDown, kKeyA);
    Frame();
    EXPECT_TRUE(m_input.IsKeyPressed(kKeyA));
    Frame();
    EXPECT_FALSE(m_input.IsKeyDown(kKeyA));
    Frame();
    EXPECT_TRUE(m_input.IsKeyPressed(kKeyA));
    Send(EventType::KeyUp, kKeyA);
    Frame();
    EXPECT_FALSE(m_input.IsKeyDown(kKeyA));
}

TEST_F(InputManager, CombinedKeysTakeEitherSideAndAnyKeyFollowsTheKeyboard) {
    // The left and right key of a pair share one combined slot, so each slot is listed with both
    // codes.
    const struct {
        int key;
        int combined;
    } cases[] = {{28, cInputManager::kEnter},         {156, cInputManager::kEnter},
                 {56, cInputManager::kAlt},           {184, cInputManager::kAlt},
                 {29, cInputManager::kCtrl},          {157, cInputManager::kCtrl},
                 {kLeftShift, cInputManager::kShift}, {kRightShift, cInputManager::kShift}};
    const ButtonState& combined = m_input.GetState(cInputManager::kCombined);
    for (const auto& c : cases) {
        Send(EventType::KeyDown, c.key);
        Frame();
        EXPECT_EQ(combined.current[static_cast<size_t>(c.combined)], 1) << c.key;
        EXPECT_EQ(combined.current[cInputManager::kAnyKey], 1) << c.key;
        // Released before the next case, or the any-key slot would stay at 1.
        Send(EventType::KeyUp, c.key);
        Frame();
        EXPECT_EQ(combined.current[static_cast<size_t>(c.combined)], 0) << c.key;
        EXPECT_EQ(combined.current[cInputManager::kAnyKey], 0) << c.key;
    }
}

TEST_F(InputManager, AHeldKeyTypesItsTextInEveryFrame) {
    Type(kKeyA, "a");
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(Typed(), u"a");
    }
    Send(EventType::KeyUp, kKeyA);
    Frame();
    // Filled beforehand to show that the call clears the string as well as returning false.
    WString text = u"stale";
    EXPECT_FALSE(m_input.GetTypedText(text));
    EXPECT_TRUE(text.empty());
}

TEST_F(InputManager, TypedTextFollowsShiftLayoutAndKeyOrder) {
    Send(EventType::KeyDown, kLeftShift);
    Type(kKeyB, "B");
    // These two bytes are the UTF-8 form of U+0444. Event text arrives as UTF-8 and is handed out
    // as UTF-16.
    Type(kKeyA, "\xD1\x84");
    Frame();
    // B went down first, yet its text comes second, so this text is not in the order of pressing.
    // Shift is held as well and adds nothing.
    EXPECT_EQ(Typed(), u"\u0444B");
    Send(EventType::KeyUp, kKeyA);
    Send(EventType::KeyUp, kKeyB);
    // A press that types nothing (Ctrl held) must not bring back the earlier text.
    Send(EventType::KeyDown, kKeyB);
    Frame();
    EXPECT_EQ(Typed(), u"");
}

// Typing as people do: the next key goes down before the last one is up, and a quick tap
// starts and ends between two frames. Each press types once, in order; the system's own
// repeats of a held key are no presses; the newest key is the one that repeats while held.
TEST_F(InputManager, EveryPressTypesOnceInOrderWhateverElseIsHeld) {
    constexpr int kKeyC = 0x2E;
    // Gives only what was pressed in the current frame, unlike Typed(), which repeats the text of
    // held keys.
    const auto pressed = [&] {
        WString text;
        m_input.GetPressedText(text);
        return text;
    };
    Type(kKeyB, "b");
    Frame();
    EXPECT_EQ(pressed(), u"b");
    EXPECT_EQ(m_input.GetNewestKey(), kKeyB);
    Type(kKeyA, "a");
    Type(kKeyB, "b");  // the system repeating the held key
    Frame();
    EXPECT_EQ(pressed(), u"a");
    EXPECT_EQ(m_input.GetNewestKey(), kKeyA);
    // B goes up and C goes down in the first frame. The release of C has to wait, as C has already
    // changed, and the new press of B waits behind it to keep the order. So "c" and "B" come in
    // two successive frames.
    Send(EventType::KeyUp, kKeyB);
    Type(kKeyC, "c");
    Send(EventType::KeyUp, kKeyC);
    Type(kKeyB, "B");
    Frame();
    EXPECT_EQ(pressed(), u"c") << "a tap between two frames counts too";
    Frame();
    EXPECT_EQ(pressed(), u"B") << "the press after the tap's release, in the frame after";
    EXPECT_EQ(m_input.GetNewestKey(), kKeyB);
    // The text of a key can still be asked for after the key is up.
    EXPECT_EQ(m_input.GetKeyText(kKeyC), u"c");
    Frame();
    EXPECT_EQ(pressed(), u"") << "a press types in its own frame only";
    Send(EventType::KeyUp, kKeyB);
    Frame();
    // A is still held, but it does not become the newest key again when B is released.
    EXPECT_EQ(m_input.GetNewestKey(), 0) << "the newest key is up; the older one does not repeat";
    EXPECT_TRUE(m_input.IsKeyDown(kKeyA));
}

// A tap shorter than a frame: down in one frame, for every reader of keys, and up in the next.
TEST_F(InputManager, AKeyTappedWithinOneFrameIsOnePressThatFrame) {
    constexpr int kEscape = 1, kBackspace = 0x0E, kEnter = 28, kKeypadEnter = 156, kConsole = 41;
    const int keys[] = {kEnter, kKeypadEnter, kEscape, kBackspace, 0x3B,    0x3C,
                        0x3D,   0x3E,         0x3F,    0x40,       kConsole};
    const ButtonState& keyboard = m_input.GetState(cInputManager::kKeyboard);
    const ButtonState& combined = m_input.GetState(cInputManager::kCombined);
    // Each key takes three frames: the press, the release, and one in which nothing may change.
    // The last also leaves a clean state for the next key.
    for (int key : keys) {
        Send(EventType::KeyDown, key);
        Send(EventType::KeyUp, key);
        Frame();
        EXPECT_TRUE(m_input.IsKeyPressed(key)) << key;
        EXPECT_TRUE(m_input.IsKeyDown(key)) << key;
        EXPECT_TRUE(keyboard.changed) << key;
        EXPECT_TRUE(m_input.AnyChange()) << key;
        EXPECT_EQ(combined.current[cInputManager::kAnyKey], 1) << key;
        // Only the two Enter keys may set the combined Enter slot; the others must leave it alone.
        EXPECT_EQ(combined.WasPressed(cInputManager::kEnter), key == kEnter || key == kKeypadEnter)
            << key;
        ASSERT_EQ(m_input.GetPresses().size(), 1u) << key;
        EXPECT_EQ(m_input.GetPresses()[0].code, key);
        EXPECT_EQ(m_input.GetNewestKey(), key) << "still down in this frame";
        Frame();
        EXPECT_FALSE(m_input.IsKeyDown(key)) << key;
        EXPECT_TRUE(keyboard.changed) << key;
        EXPECT_EQ(combined.current[cInputManager::kAnyKey], 0) << key;
        EXPECT_TRUE(m_input.GetPresses().empty()) << key;
        EXPECT_EQ(m_input.GetNewestKey(), 0) << "a tap repeats nothing";
        Frame();
        EXPECT_FALSE(m_input.AnyChange()) << key;
    }
}

// However many presses come between two frames, each is seen once, in order, over the frames
// that follow: a key or button changes once a frame.
TEST_F(InputManager, RepeatedTapsWithinOneFrameAreEachSeenInALaterFrame) {
    constexpr int kBackspace = 0x0E;
    const struct {
        bool key;
        int taps;
    } cases[] = {{true, 3}, {false, 2}, {false, 3}};
    for (const auto& c : cases) {
        for (int tap = 0; tap < c.taps; ++tap) {
            Send(c.key ? EventType::KeyDown : EventType::MouseButtonDown,
                 c.key ? kBackspace : kLeft);
            Send(c.key ? EventType::KeyUp : EventType::MouseButtonUp, c.key ? kBackspace : kLeft);
        }
        int presses = 0, releases = 0, listed = 0;
        // Each tap needs two frames, one for the press and one for the release. The two extra
        // frames would catch a press or release reported too often: three taps take six frames,
        // and eight are run.
        for (int frame = 0; frame < 2 * c.taps + 2; ++frame) {
            Frame();
            const ButtonState& state =
                m_input.GetState(c.key ? cInputManager::kKeyboard : cInputManager::kMouse);
            const int slot = c.key ? kBackspace : kLeft;
            presses += state.WasPressed(slot);
            // A release has no query of its own, so it is read from the state: down in the
            // previous frame and up in this one.
            releases += !state.IsDown(slot) && state.previous[static_cast<size_t>(slot)];
            listed += int(m_input.GetPresses().size());
        }
        EXPECT_EQ(presses, c.taps) << c.key;
        EXPECT_EQ(releases, c.taps) << c.key;
        // The list of presses holds keys only, so mouse clicks must add nothing to it.
        EXPECT_EQ(listed, c.key ? c.taps : 0) << c.key;
        EXPECT_FALSE(m_input.HasWaitingEvents());
    }
}

// A slow machine: clicks of either button, and of both mixed, all made within one frame, are
// each seen once and in order over the frames that follow, each press and release with the
// time it happened at, so that a hold is as long as the hand made it.
TEST_F(InputManager, QuickClicksOfEitherButtonWithinOneFrameEachKeepTheirTimes) {
    const std::vector<int> cases[] = {{kRight, kRight, kRight}, {kLeft, kRight, kRight, kLeft}};
    // Runs on over both cases, so event times never go back.
    double time = 10.0;
    for (const std::vector<int>& buttons : cases) {
        struct Click {
            int button;
            double press, release;
        };
        std::vector<Click> made;
        for (int button : buttons) {
            Event event;
            event.button = button;
            event.type = EventType::MouseButtonDown;
            event.time = time += 0.05;
            m_input.HandleEvent(event);
            event.type = EventType::MouseButtonUp;
            // The hold depends on the button, 0.03 for the left and 0.06 for the right, so
            // mixed-up times show. The first right click goes down at 10.05 and up at 10.11.
            event.time = time += 0.03 * (button + 1);
            m_input.HandleEvent(event);
            made.push_back({button, time - 0.03 * (button + 1), time});
        }
        std::vector<Click> seen;
        for (size_t frame = 0; frame < 2 * made.size() + 2; ++frame) {
            Frame();
            for (int button : {kLeft, kRight}) {
                const ButtonState& mouse = m_input.GetState(cInputManager::kMouse);
                // The entry is opened with empty times and filled in when the button comes up.
                // Reading both times then works because the next press of that button is still
                // waiting in the queue.
                if (mouse.WasPressed(button)) seen.push_back({button, 0.0, 0.0});
                if (mouse.previous[static_cast<size_t>(button)] && !mouse.IsDown(button)) {
                    // Stops the test here, as back() on an empty vector is undefined.
                    ASSERT_FALSE(seen.empty());
                    seen.back().press = m_input.GetPressTime(button);
                    seen.back().release = m_input.GetReleaseTime(button);
                }
            }
        }
        // The sizes must agree before the loop below uses one index for both vectors.
        ASSERT_EQ(seen.size(), made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(seen[i].button, made[i].button) << i;
            EXPECT_DOUBLE_EQ(seen[i].press, made[i].press) << i;
            EXPECT_DOUBLE_EQ(seen[i].release, made[i].release) << i;
        }
        EXPECT_FALSE(m_input.HasWaitingEvents());
    }
}

// Keys pressed within one frame and still held are all that frame's presses, in order, with
// what each typed, whatever comes with them.
TEST_F(InputManager, TheFramesPressesComeInTheOrderPressed) {
    constexpr int kBackspace = 0x0E, kEnter = 28;
    // Four different keys change once each, so a single frame can take them all. Backspace is sent
    // without a text event and must appear in the list with empty text.
    Type(kKeyA, "a");
    Type(kKeyB, "b");
    Send(EventType::KeyDown, kBackspace);
    Type(kEnter, "\r");
    Frame();
    const std::vector<KeyPress>& presses = m_input.GetPresses();
    ASSERT_EQ(presses.size(), 4u);
    const int codes[] = {kKeyA, kKeyB, kBackspace, kEnter};
    const char16_t* texts[] = {u"a", u"b", u"", u"\r"};
    for (size_t i = 0; i < presses.size(); ++i) {
        EXPECT_EQ(presses[i].code, codes[i]) << i;
        EXPECT_EQ(presses[i].text, texts[i]) << i;
    }
    WString pressedText;
    m_input.GetPressedText(pressedText);
    // Joined from the presses in order; Backspace adds nothing, and the carriage return is kept.
    EXPECT_EQ(pressedText, u"ab\r");
}

// Each button change is seen with the cursor where it happened: a quick click and a move away
// within one frame click where the press was, and the release is seen there too; a drag's
// last move and its release within one frame end the drag there.
TEST_F(InputManager, AButtonChangeIsSeenWhereTheCursorWasWhenItHappened) {
    Move(100, 100, 100, 100);
    Button(EventType::MouseButtonDown, 100, 100);
    Button(EventType::MouseButtonUp, 100, 100);
    Move(500, 500, 400, 400);
    struct Seen {
        bool down;
        bool pressed;
        float x;
    };
    // The first frame takes the move to 100 and the press, the second the release, still at 100.
    // The move to 500 came after the release, so it is held back until the third.
    const Seen quickClick[] = {{true, true, 100}, {false, false, 100}, {false, false, 500}};
    for (size_t frame = 0; frame < std::size(quickClick); ++frame) {
        Frame();
        EXPECT_EQ(m_input.IsMouseDown(kLeft), quickClick[frame].down) << frame;
        EXPECT_EQ(m_input.IsMousePressed(kLeft), quickClick[frame].pressed) << frame;
        EXPECT_EQ(m_input.GetMousePosition().x, quickClick[frame].x) << frame;
    }
    EXPECT_FALSE(m_input.HasWaitingEvents());

    Button(EventType::MouseButtonDown, 500, 500);
    Frame();
    // Both moves come before the release, so they are applied with it: -200 and -50 give -250, and
    // the drag ends at 250. The move to 900 follows the release and shows a frame later.
    Move(300, 500, -200, 0);
    Move(250, 500, -50, 0);
    Button(EventType::MouseButtonUp, 250, 500);
    Move(900, 500, 650, 0);
    Frame();
    EXPECT_FALSE(m_input.IsMouseDown(kLeft));
    EXPECT_TRUE(m_input.GetState(cInputManager::kMouse).previous[kLeft]);
    EXPECT_EQ(m_input.GetMousePosition().x, 250.0f) << "released after its last move";
    EXPECT_EQ(m_input.GetMouseMovement().x, -250.0f);
    Frame();
    EXPECT_EQ(m_input.GetMousePosition().x, 900.0f);
}

TEST_F(InputManager, LosingActivationReleasesEverythingAndIgnoresTheMouse) {
    Send(EventType::KeyDown, kKeyA);
    Send(EventType::MouseButtonDown, kLeft);
    Move(1, 1, 50, 50);
    // Losing activation also throws away what is still queued. The key, the click and the motion
    // sent above are never seen, not even for one frame, which is why the mouse reports no change
    // below.
    m_input.OnActivate(false);
    Send(EventType::MouseButtonDown, kRight);
    Move(2, 2, 10, 10);
    Frame();
    EXPECT_FALSE(m_input.IsKeyDown(kKeyA));
    EXPECT_FALSE(m_input.IsMouseDown(kLeft));
    EXPECT_FALSE(m_input.IsMouseDown(kRight));
    EXPECT_EQ(m_input.GetMouseMovement().x, 0.0f);
    EXPECT_FALSE(m_input.GetState(cInputManager::kMouse).changed);
    // Mouse events are taken again from here. The right click made while inactive is lost; only
    // the new one counts.
    m_input.OnActivate(true);
    Send(EventType::MouseButtonDown, kRight);
    Frame();
    EXPECT_TRUE(m_input.IsMousePressed(kRight));
}

TEST(InputManagerWiring, TheWindowsEventsAndActivationReachTheManagerUntilItGoes) {
    // One application object serves the whole process, so what the test sets on it must be taken
    // off again at the end.
    cWin32Application* app = cWin32Application::Instance();
    testing_support::FakeEventSource events;
    testing_support::FakeClock clock({0.0});
    testing_support::RecordingGame game;
    app->SetEventSource(&events);
    app->SetClock(&clock);
    auto input = std::make_unique<cInputManager>();
    ASSERT_TRUE(input->Init(false));

    Event key;
    key.type = EventType::KeyDown;
    key.key = kKeyA;
    events.Add(key);
    // The quit event follows the key, so Run delivers the key and then returns.
    events.PushQuit(0);
    app->Run(game);
    // Run only brought the key as far as the manager's queue; this Update applies it.
    input->Update(0.0f);
    EXPECT_TRUE(input->IsKeyDown(kKeyA));
    Event focusLost;
    focusLost.type = EventType::FocusLost;
    app->HandleMessage(focusLost);
    input->Update(0.0f);
    EXPECT_FALSE(input->IsKeyDown(kKeyA));

    // The manager is destroyed while the application lives on. It must have disconnected itself,
    // or the two messages below would call into a deleted object.
    input.reset();
    Event focusGained;
    focusGained.type = EventType::FocusGained;
    app->HandleMessage(focusGained);
    app->HandleMessage(key);
    // The event source and the clock are locals of this test, while the application outlives them
    // and must not keep pointers to them.
    app->SetEventSource(nullptr);
    app->SetClock(nullptr);
}

// Before any mouse event, and after the application was inactive, the cursor is where the
// window says it is, not (0,0) or where the last event left it.
TEST(InputManagerWiring, TheCursorStartsAndResumesWhereTheWindowSaysItIs) {
    cWin32Application* app = cWin32Application::Instance();
    testing_support::FakeEventSource events;
    app->SetEventSource(&events);
    // What the fake window answers when asked for the cursor. With the mapping below, (960, 540)
    // is the middle of the logical screen, (512, 384).
    events.cursor = std::make_pair(960, 540);
    auto input = std::make_unique<cInputManager>();
    input->SetCursorMapping(240, 0, 1440, 1080, 1024, 768);
    ASSERT_TRUE(input->Init(false));
    input->Update(0.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().x, 512.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().y, 384.0f);

    // A motion event tells where the cursor is; moving the window under it tells again.
    platform::Event motion;
    motion.type = EventType::MouseMotion;
    motion.x = 240;
    motion.y = 0;
    input->HandleEvent(motion);
    input->Update(0.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().x, 0.0f);
    // This event carries no position, so the manager has to ask the window again. The answer is
    // still (960, 540), which brings x back from 0 to 512.
    platform::Event moved;
    moved.type = EventType::WindowMoved;
    input->HandleEvent(moved);
    input->Update(0.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().x, 512.0f);

    input->OnActivate(false);
    // Moved while inactive, with no motion event to tell of it. On activation the new place, the
    // lower left corner of the picture, must be asked for: (240 - 240) gives 0 and 1080 * 768 /
    // 1080 gives 768.
    events.cursor = std::make_pair(240, 1080);
    input->OnActivate(true);
    input->Update(0.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().x, 0.0f);
    EXPECT_FLOAT_EQ(input->GetMousePosition().y, 768.0f);
    // The manager goes first, while the event source it was connected to is still in place.
    input.reset();
    app->SetEventSource(nullptr);
}

}  // namespace
