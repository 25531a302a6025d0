/*
 * Drives comic and movie windows with timed frames, clicks and keys, and checks when each may
 * advance or close. The comic tests follow the "show" motion, which stops at the end of each part
 * until input comes; the movie tests check from when input is accepted. The waits are chosen
 * against these lengths, so changing the sample's timing means changing them too.
 */
#include <gtest/gtest.h>

#include "game/windows/comics_form.h"
#include "game/windows/movie_form.h"
#include "game/support/game_window_fixture.h"
#include "scene/scene_manager.h"

namespace {

constexpr int kEscape = 1;

class ComicsMovieTest : public GameWindowTest {
protected:
    float ShowTime(cWindow& window) { return window.GetMotionController().GetMotionTimeOf("show"); }
    // Goes by visibility, so a window that no longer counts as opened may still need some frames
    // before this holds.
    bool Closed(cWindow& window) { return !window.IsVisible(); }
};

// Each click during a part shows that part's end, where the strip waits; the next click goes
// on with the following part. A click in the second picture leaves the third still to come.
TEST_F(ComicsMovieTest, AComicWaitsAtTheEndOfEachPartForAClick) {
    auto* comic = new cComicsForm("comic_workshop", Root());
    EXPECT_EQ(comic->GetPartCount(), 3);
    EXPECT_FLOAT_EQ(comic->GetPartLength(), 2.0f);
    comic->Show();
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), comic);
    ASSERT_TRUE(RunUntil([&] { return comic->GetMotionController().IsMotionPlaying("show"); }));
    // Three parts of 2 s end at 2, 4 and 6 s; the loop takes the two ends that bring no prompt.
    for (float end : {2.0f, 4.0f}) {
        RunFor(0.5f);
        ClickAt(512, 384);
        // The click at 0.5 s has jumped to the part's end; a further second must not move the time
        // on.
        RunFor(1.0f);
        EXPECT_NEAR(ShowTime(*comic), end, 0.01f);
        EXPECT_FALSE(comic->GetMotionController().IsMotionPlaying("show"));
        EXPECT_FALSE(comic->IsPromptShown());
        ClickAt(512, 384);
        EXPECT_TRUE(comic->GetMotionController().IsMotionPlaying("show"));
        EXPECT_TRUE(comic->IsVisible());
    }
    RunFor(0.5f);
    EXPECT_GT(ShowTime(*comic), 4.0f);
    ClickAt(512, 384);
    // Left to run, the part would need about 1.5 s more, so within 0.5 s only the click can bring
    // the prompt.
    ASSERT_TRUE(RunUntil([&] { return comic->IsPromptShown(); }, 0.5f));
    // The prompt fades in over 0.8 s.
    RunFor(0.4f);
    const float half = comic->GetPrompt()->GetTransform().GetColor().a;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    // 0.4 s and 0.5 s together outlast the fade.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(comic->GetPrompt()->GetTransform().GetColor().a, 1.0f);
    EXPECT_TRUE(comic->IsVisible());
    ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([&] { return Closed(*comic); }, 2.0f));
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
}

// "Press any key to continue", says its prompt: a key jumps to the end of the part and goes
// on as a click does, and closes the comic once the prompt shows.
TEST_F(ComicsMovieTest, AKeyContinuesAComicAsAClickDoes) {
    constexpr int kSpace = 57;
    auto* comic = new cComicsForm("comic_workshop", Root());
    comic->Show();
    ASSERT_TRUE(RunUntil([&] { return comic->GetMotionController().IsMotionPlaying("show"); }));
    RunFor(0.5f);
    PressKey(kSpace);
    EXPECT_NEAR(ShowTime(*comic), 2.0f, 0.1f);
    for (int part = 2; part <= 3; ++part) {
        // The first press starts the part and the second jumps to its end, so after part 3 the
        // prompt is due.
        PressKey(kSpace);
        PressKey(kSpace);
    }
    ASSERT_TRUE(RunUntil([&] { return comic->IsPromptShown(); }, 0.5f));
    RunFor(1.0f);
    PressKey(kEscape);
    ASSERT_TRUE(RunUntil([&] { return Closed(*comic); }, 2.0f));
}

// Left alone, each picture comes in and stays; the last one brings the prompt.
TEST_F(ComicsMovieTest, AComicLeftAloneShowsEachPartAndWaits) {
    auto* comic = new cComicsForm("comic_workshop", Root());
    comic->Show();
    for (float end : {2.0f, 4.0f}) {
        // Longer than the 2 s part, so the time must have stopped at its end; the click below only
        // starts the next part.
        RunFor(3.0f);
        EXPECT_NEAR(ShowTime(*comic), end, 0.01f);
        EXPECT_FALSE(comic->IsPromptShown());
        ClickAt(512, 384);
    }
    // No click shortens the last part, so the limit has to exceed its full 2 s.
    ASSERT_TRUE(RunUntil([&] { return comic->IsPromptShown(); }, 3.0f));
    RunFor(1.0f);
    EXPECT_TRUE(comic->IsVisible());
    ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([&] { return Closed(*comic); }, 2.0f));
}

TEST_F(ComicsMovieTest, AMovieIgnoresClicksInItsFirstTwoSecondsThenCloses) {
    auto* movie = new cMovieForm("movie_comet", Root());
    movie->Show();
    EXPECT_FALSE(movie->HasNoClip());
    RunFor(1.0f);
    ClickAt(512, 384);
    EXPECT_TRUE(movie->IsOpened());
    // Brings the movie to about 2.2 s, just past the span in which the click at 1 s was ignored.
    RunFor(1.2f);
    ClickAt(512, 384);
    EXPECT_FALSE(movie->IsOpened());
    ASSERT_TRUE(RunUntil([&] { return Closed(*movie); }, 1.0f));
}

TEST_F(ComicsMovieTest, EscapeEndsAMovie) {
    auto* movie = new cMovieForm("movie_comet", Root());
    movie->Show();
    // Past the first two seconds, so that they cannot be what decides whether the key works.
    RunFor(2.1f);
    PressKey(kEscape);
    ASSERT_TRUE(RunUntil([&] { return Closed(*movie); }, 1.0f));
}

TEST_F(ComicsMovieTest, AMovieMarkedNotClickedPlaysToItsEnd) {
    auto* movie = new cMovieForm("movie_comet", Root());
    movie->SetProperty("notclicked", "true");
    movie->Show();
    // A click would close an unmarked movie by now, so only the property can be keeping this one
    // open.
    RunFor(2.5f);
    ClickAt(512, 384);
    PressKey(kEscape);
    EXPECT_TRUE(movie->IsOpened());
    ASSERT_TRUE(RunUntil([&] { return Closed(*movie); }, 5.0f));
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), nullptr);
}

TEST_F(ComicsMovieTest, AMovieWithoutClipIsAStillPictureUntilHidden) {
    auto* still = new cMovieForm("no_such_movie", Root());
    still->Show();
    EXPECT_TRUE(still->HasNoClip());
    EXPECT_TRUE(still->IsNotClickable());
    // Neither time nor a click ends the still; it takes the call to Hide.
    RunFor(3.0f);
    ClickAt(512, 384);
    EXPECT_TRUE(still->IsVisible());
    still->Hide();
    ASSERT_TRUE(RunUntil([&] { return Closed(*still); }, 1.0f));
}

}  // namespace
