// The computer's password found as a player finds it: choose a word, read its likeness on the
// screen, keep only the words that share as many letters with it, and choose among those.
// Also the words' sweep-in, the failed deal and its new words, and the likeness rule itself.
#include "game/minigames/computer_minigame.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/strings.h"
#include "game/minigames/support/minigame_harness.h"
#include "game/minigames/support/scene_override.h"
#include "scene/recording_objects.h"
#include "scene/window.h"

namespace {

TEST(ComputerLikeness, CountsTheLettersTheGuessSharesWithThePassword) {
    struct Case {
        const char* guess;
        const char* password;
        int likeness;
    };
    const Case cases[] = {
        {"CANDLE", "CANDLE", -1},  // the password itself
        {"AABB", "ABCD", 2},       // a letter counts as often as the password has it
        {"ABCD", "AABB", 2},       // and as often as the guess has it
        {"BETTER", "LETTER", 5},   // position does not matter
        {"RABBIT", "RIBBON", 4},   // the R, both B and the I
        {"ZEPHYR", "MEADOW", 1},   // the E
        {"QUARTZ", "WINDOW", 0},   // nothing in common
        {"", "ANCHOR", 0},         // a missing word text
        {"ANCHOR", "", 0},         // a missing password text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordLikeness(Utf8ToWide(c.guess), Utf8ToWide(c.password)), c.likeness)
            << c.guess << " against " << c.password;
    }
}

class ComputerMinigame : public MinigameHarness {
protected:
    ComputerMinigame() {
        SeedRandom(20261216u);
        Sounds().Watch({"bip", "error", "victory"});
    }

    void OpenComputer() {
        computer = dynamic_cast<cComputerMinigame*>(Open("computer"));
        ASSERT_NE(computer, nullptr);
        WaitForDeal();
    }

    void WaitForDeal() {
        ASSERT_TRUE(RunUntil(
            [&] { return computer->GetDealState() == cComputerMinigame::kPlaying; }, 6.0f));
    }

    std::string Word(size_t index) { return ShownText(Find("word" + std::to_string(index + 1))); }

    std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (size_t i = 0; i < cComputerMinigame::kWords; ++i) words.push_back(Word(i));
        return words;
    }

    // Clicks the word and returns the name of its button.
    std::string Choose(const std::string& word) {
        const std::vector<std::string> words = Words();
        const auto found = std::find(words.begin(), words.end(), word);
        EXPECT_NE(found, words.end()) << word;
        if (found == words.end()) return {};
        const std::string button = "word" + std::to_string(found - words.begin() + 1);
        Click(button);
        return button;
    }

    // The likeness the screen shows for the guess, read from the row that names it.
    int ShownLikeness(const std::string& guess) {
        for (int row = 1; row <= 3; ++row) {
            if (ShownText(Find("word_select" + std::to_string(row))) != guess) continue;
            const std::string text = ShownText(Find("symbols" + std::to_string(row)));
            EXPECT_EQ(text.substr(text.find('/')), "/6") << "the words have six letters";
            return std::stoi(text);
        }
        ADD_FAILURE() << guess << " is shown in no row";
        return -1;
    }

    static int Common(const std::string& a, const std::string& b) {
        return WordLikeness(Utf8ToWide(a), Utf8ToWide(b));
    }

    cComputerMinigame* computer = nullptr;
};

TEST_F(ComputerMinigame, ThePlayerFindsThePasswordByTheLikenessOfWrongGuesses) {
    OpenComputer();
    bool won = false;
    for (int deal = 0; deal < 12 && !won; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        if (deal > 0) WaitForDeal();
        std::vector<std::string> candidates = Words();
        while (computer->GetDealState() == cComputerMinigame::kPlaying) {
            const std::string guess = candidates.front();
            const int left = computer->GetAttemptsLeft();
            const std::string button = Choose(guess);
            ASSERT_FALSE(button.empty());
            EXPECT_EQ(computer->GetAttemptsLeft(), left - 1);
            EXPECT_FALSE(Find(button)->IsVisible());
            if (computer->GetDealState() == cComputerMinigame::kSucceeded) {
                won = true;
                break;
            }
            if (computer->GetDealState() == cComputerMinigame::kFailed) break;
            EXPECT_EQ(ShownText(Find("attempts_number")), std::to_string(left - 1));
            cSceneObject* marker = Find("symbols_text" + std::to_string(5 - left));
            EXPECT_TRUE(marker->IsVisible());
            // The row of a wrong word begins with the marker character itself.
            EXPECT_EQ(ShownText(marker), ">");
            const int likeness = ShownLikeness(guess);
            std::vector<std::string> kept;
            for (const std::string& word : candidates) {
                if (word != guess && Common(guess, word) == likeness) kept.push_back(word);
            }
            ASSERT_FALSE(kept.empty()) << "the password is among the words that fit";
            candidates = kept;
        }
    }
    ASSERT_TRUE(won);
    EXPECT_FALSE(computer->IsSolved()) << "the success clip plays first";
    ASSERT_TRUE(RunUntil([&] { return computer->IsSolved(); }, 2.0f));
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(RunUntilClosed(5.0f));
    EXPECT_EQ(computer->GetResult(), "win");

    // Reopened after the win: a new deal with every word and attempt back.
    computer->Show();
    EXPECT_EQ(computer->GetDealState(), cComputerMinigame::kIntro);
    WaitForDeal();
    EXPECT_EQ(computer->GetAttemptsLeft(), 4);
    for (int i = 1; i <= 21; ++i) EXPECT_TRUE(Find("word" + std::to_string(i))->IsVisible());
}

TEST_F(ComputerMinigame, FourWrongGuessesFailTheDealAndANewOneFollows) {
    computer = dynamic_cast<cComputerMinigame*>(Open("computer"));
    ASSERT_NE(computer, nullptr);
    // During the sweep the words cannot be chosen.
    RunFor(1.0f);
    EXPECT_EQ(computer->GetDealState(), cComputerMinigame::kIntro);
    // Halfway through the sweep the words by the top-left corner show, the far ones not yet.
    EXPECT_EQ(Find("word1")->GetProperty("anim_text"), "true");
    EXPECT_EQ(Find("word21")->GetProperty("anim_text"), "false");
    Click("word1");
    EXPECT_EQ(computer->GetAttemptsLeft(), 4);
    EXPECT_TRUE(Find("word1")->IsVisible());
    WaitForDeal();
    for (int i = 1; i <= 21; ++i) {
        EXPECT_EQ(Find("word" + std::to_string(i))->GetProperty("anim_text"), "true") << i;
    }

    const std::vector<std::string> first = Words();
    Choose(first[0]);
    ASSERT_EQ(computer->GetDealState(), cComputerMinigame::kPlaying) << "a lucky first guess";
    // A chosen word is gone and cannot be chosen again.
    Click("word1");
    EXPECT_EQ(computer->GetAttemptsLeft(), 3);
    // Words that do not fit the likeness shown cannot be the password.
    const int likeness = ShownLikeness(first[0]);
    std::vector<std::string> wrong;
    for (size_t i = 1; i < first.size(); ++i) {
        if (Common(first[0], first[i]) != likeness) wrong.push_back(first[i]);
    }
    ASSERT_GE(wrong.size(), 3u);
    for (int i = 0; i < 3; ++i) Choose(wrong[size_t(i)]);
    EXPECT_EQ(computer->GetDealState(), cComputerMinigame::kFailed);
    EXPECT_EQ(ShownText(Find("attempts_number")), "1") << "the last guess writes no row";
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_EQ(Sounds().Count("bip"), 4);
    EXPECT_TRUE(Find("screen")->GetMotionController().IsMotionPlaying("failure"));

    ASSERT_TRUE(
        RunUntil([&] { return computer->GetDealState() == cComputerMinigame::kIntro; }, 2.0f));
    EXPECT_EQ(computer->GetAttemptsLeft(), 4);
    EXPECT_EQ(ShownText(Find("attempts_number")), "4");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(ShownText(Find("symbols" + std::to_string(row))), "");
        EXPECT_FALSE(Find("symbols_text" + std::to_string(row))->IsVisible());
    }
    EXPECT_NE(Words(), first) << "a new deal of words";
    EXPECT_FALSE(computer->IsSolved());

    // Reopened after a close, the deal starts over too.
    WaitForDeal();
    Choose(Words()[0]);
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(computer->GetResult(), "");
    computer->Show();
    EXPECT_EQ(computer->GetAttemptsLeft(), 4);
    EXPECT_TRUE(Find("word1")->IsVisible());
}

// Over many deals the password stands at every one of the first 20 places and never at the
// 21st, which a draw over all 21 would reach about once in 21 deals.
TEST_F(ComputerMinigame, TheLastWordIsNeverThePassword) {
    OpenComputer();
    std::vector<int> placed(cComputerMinigame::kWords, 0);
    for (int deal = 0; deal < 400; ++deal) {
        computer->Show();
        const std::vector<WString>& words = computer->GetWords();
        ASSERT_EQ(words.size(), cComputerMinigame::kWords);
        const auto at = std::find(words.begin(), words.end(), computer->GetPassword());
        ASSERT_NE(at, words.end()) << "deal " << deal;
        ++placed[size_t(at - words.begin())];
    }
    EXPECT_EQ(placed.back(), 0);
    EXPECT_EQ(std::count(placed.begin(), placed.end() - 1, 0), 0) << "each of the first 20";
}

// A screen with five words and nothing else: the game says so, deals five words and one of
// them is the password.
TEST_F(ComputerMinigame, AScreenWithFewerWordsStillHasAPassword) {
    std::string nodes = "<geometry name=\"screen\" model=\"computer_screen\"/>";
    for (int i = 1; i <= 5; ++i) {
        nodes += "<button_text name=\"word" + std::to_string(i) +
                 "\" model=\"frame_170_36\" font_id=\"0\" local=\"1 0 0 0 1 0 0 0 1 300 " +
                 std::to_string(660 - 60 * i) + " -10\"/>";
    }
    LogCapture log;
    auto scene = std::make_unique<SceneOverride>("computer", nodes);
    computer = dynamic_cast<cComputerMinigame*>(Open("computer"));
    scene.reset();
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(LogCapture::Count("5 of its 21 words"), 1u);
    bool won = false;
    for (int deal = 0; deal < 6 && !won; ++deal) {
        WaitForDeal();
        for (int i = 1; i <= 5 && computer->GetDealState() == cComputerMinigame::kPlaying; ++i) {
            Click("word" + std::to_string(i));
        }
        won = computer->GetDealState() == cComputerMinigame::kSucceeded;
    }
    EXPECT_TRUE(won);
}

}  // namespace
