/*
 * Runs a password-guessing game as a small state machine. NewDeal picks the words and the password
 * and starts the intro; UpdateIntro sweeps the screen and then opens the buttons to clicks;
 * OnWordClicked judges a choice and moves on to success or failure. Update drives the states:
 * failure leads back to NewDeal once its clips end, success to the victory. m_words runs parallel
 * to m_wordButtons, so a button's index finds its word.
 */
#include "game/minigames/computer_minigame.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/log.h"
#include "core/random.h"
#include "core/text/text_manager.h"
#include "graphics/math/plane.h"
#include "graphics/math/vec3.h"

namespace {

// The program's generator as a standard random engine, for std::shuffle.
struct ProgramRandom {
    using result_type = unsigned;
    // std::shuffle scales its draws by these bounds, so they must match the range of Rand, 0 to
    // kRandMax.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return kRandMax; }
    result_type operator()() { return result_type(Rand()); }
};

// The sweep runs from the screen's top-left corner to the middle of its bottom edge.
const Vec3 kSweepCorner{0.0f, 768.0f, 0.0f};
constexpr float kSweepWidth = 512.0f;
constexpr float kSweepHeight = 768.0f;

}  // namespace

// Works on a copy of the password and crosses out each letter it matches. For the guess "LEVEL"
// and the password "HELLO", the first L and E match, V does not, the second E finds none left, and
// the last L takes the remaining L: 3. Letters count wherever they stand, so an anagram scores the
// full length without winning.
int WordLikeness(const WString& guess, const WString& password) {
    if (guess == password) return -1;
    WString rest = password;
    int common = 0;
    for (char16_t letter : guess) {
        const size_t found = rest.find(letter);
        if (found == WString::npos) continue;
        ++common;
        // Each letter of the password is counted once.
        rest[found] = 1;
    }
    return common;
}

cComputerMinigame::cComputerMinigame(cSceneObject* parent) : cMinigame("computer", parent) {
    FindNumberedChildren(m_wordButtons, "word", 1);
    FindNumberedChildren(m_likenessRows, "symbols", 1);
    FindNumberedChildren(m_guessRows, "word_select", 1);
    FindNumberedChildren(m_rowMarkers, "symbols_text", 1);
    // Surplus buttons are dropped here and so get no word and no click handler.
    if (m_wordButtons.size() > kWords) m_wordButtons.resize(kWords);
    if (m_wordButtons.size() < kWords) {
        LOG_WARNING("The computer has %zu of its %zu words", m_wordButtons.size(), kWords);
    }
    for (cSceneObject* button : m_wordButtons) {
        button->SetEvent("on_click", MakeDelegate(this, &cComputerMinigame::OnWordClicked));
    }
    m_attemptsCounter = FindChild("attempts_number");
    AddSound("select", "bip");
    AddSound("failure", "error");
}

void cComputerMinigame::Show() {
    cMinigame::Show();
    SetWordsEnabled(false);
    NewDeal();
}

void cComputerMinigame::SetWordsEnabled(bool enabled) {
    for (cSceneObject* button : m_wordButtons) button->SetEnabled(enabled);
}

// Leaves the buttons' enabled state alone: both ways in, Show and the end of a failure, come with
// the words already disabled, and they stay so until the intro ends.
void cComputerMinigame::NewDeal() {
    m_introTime = kIntroSeconds;
    m_dealState = kIntro;
    std::vector<int> numbers(kWordTexts);
    std::iota(numbers.begin(), numbers.end(), 1);
    ProgramRandom random;
    std::shuffle(numbers.begin(), numbers.end(), random);
    m_words.clear();
    // The shuffled numbers 1 to 50 are all different, so no text number is dealt twice.
    for (size_t j = 0; j < m_wordButtons.size(); ++j) {
        const WString& word =
            cTextManager::Instance()->GetText("minigame\\parol_word" + std::to_string(numbers[j]));
        m_words.push_back(word);
        cSceneObject* button = m_wordButtons[j];
        button->SetPropertyW("text", word);
        // The visibility must be read before SetVisible, or the button would count as shown
        // already.
        button->SetSkipDrawOnce(!button->IsVisible());
        button->SetVisible(true);
        button->SetProperty("appear_text", "true");
        button->SetProperty("anim_text", "false");
        button->SetProperty("anim_restart", "false");
    }
    const size_t choices = std::min(m_words.size(), kPasswordChoices);
    // With no words the password is empty, which also avoids a remainder by zero.
    m_password = choices ? m_words[size_t(Rand()) % choices] : WString();
    m_attemptsLeft = kAttempts;
    if (m_attemptsCounter) m_attemptsCounter->SetProperty("text", std::to_string(kAttempts));
    for (cSceneObject* row : m_likenessRows) row->SetProperty("text", "");
    for (cSceneObject* row : m_guessRows) row->SetProperty("text", "");
    for (cSceneObject* marker : m_rowMarkers) marker->SetVisible(false);
}

void cComputerMinigame::OnWordClicked(cSceneObject* button) {
    const auto found = std::find(m_wordButtons.begin(), m_wordButtons.end(), button);
    if (m_attemptsLeft <= 0 || found == m_wordButtons.end()) return;
    PlaySound("select", false, true);
    --m_attemptsLeft;
    const WString guess = m_words[size_t(found - m_wordButtons.begin())];
    const int likeness = WordLikeness(guess, m_password);
    button->SetVisible(false);
    if (likeness < 0) {
        GetMotionController().PlayMotion("success");
        GetAnimationController().PlayAnimation("success");
        m_dealState = kSucceeded;
        SetWordsEnabled(false);
    } else if (m_attemptsLeft == 0) {
        SetWordsEnabled(false);
        m_dealState = kFailed;
        GetMotionController().PlayMotion("failure");
        GetAnimationController().PlayAnimation("failure");
        PlaySound("failure", false, true);
    } else {
        ShowWrongGuess(guess, likeness);
    }
}

void cComputerMinigame::ShowWrongGuess(const WString& guess, int likeness) {
    if (m_attemptsCounter) m_attemptsCounter->SetProperty("text", std::to_string(m_attemptsLeft));
    // The first wrong guess leaves 3 attempts and goes to row 4 - 1 - 3 = 0, the third to row 2; a
    // fourth does not get here, as it ends the deal.
    const size_t row = size_t(kAttempts - 1 - m_attemptsLeft);
    if (row < m_likenessRows.size()) {
        m_likenessRows[row]->SetProperty(
            "text", std::to_string(likeness) + "/" + std::to_string(m_password.size()));
    }
    if (row < m_guessRows.size()) m_guessRows[row]->SetPropertyW("text", guess);
    if (row < m_rowMarkers.size()) {
        m_rowMarkers[row]->SetSkipDrawOnce(!m_rowMarkers[row]->IsVisible());
        m_rowMarkers[row]->SetVisible(true);
    }
}

void cComputerMinigame::Update(float dt) {
    cMinigame::Update(dt);
    switch (m_dealState) {
        case kIntro:
            UpdateIntro(dt);
            break;
        case kFailed:
            if (!GetAnimationController().IsAnyAnimationPlaying() &&
                !GetMotionController().IsAnyMotionPlaying()) {
                NewDeal();
            }
            break;
        case kSucceeded:
            // The IsSolved test keeps the victory from starting again on later frames.
            if (!IsSolved() && !IsAnimating()) SetSolved(PlaySound("victory", false, true));
            break;
        case kPlaying:
            break;
    }
}

void cComputerMinigame::UpdateIntro(float dt) {
    m_introTime -= dt;
    // The frame that ends the intro still runs the sweep below, with p clamped to 1.
    if (m_introTime < 0.0f) {
        m_dealState = kPlaying;
        SetWordsEnabled(true);
    }
    // A line from the corner runs across the screen; the words behind it start to show.
    const float p = std::clamp(1.0f - m_introTime * 0.5f, 0.0f, 1.0f);
    const Vec3 point{kSweepWidth * p, kSweepHeight * (1.0f - p), 0.0f};
    // The normal points away from the corner, so a negative value below means the corner's side.
    // With 1 s left p is 0.5 and the point is (256, 384): a word at (100, 700) is behind the line,
    // one at (700, 100) still ahead of it.
    Vec3 normal = point - kSweepCorner;
    normal.Normalize();
    Plane sweep;
    sweep.FromPointNormal(point, normal);
    for (cSceneObject* button : m_wordButtons) {
        const Matrix& world = button->GetTransform().GetWorld();
        if (sweep.Evaluate(Vec3(world._41, world._42, world._43)) < 0.0f) {
            button->SetProperty("anim_text", "true");
        }
    }
}
