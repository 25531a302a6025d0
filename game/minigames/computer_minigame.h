// The computer's password: 21 words on the screen ("word1".."word21"), one of the first 20 the
// password. A wrong choice uses one of four attempts and shows the guess with its likeness,
// the letters it shares with the password over the password's length ("3/6"); the password
// wins. With no attempt left the failure clips play and a new deal of words follows.
// Each deal opens with a 2 s sweep that reveals the words from the top-left corner.
#pragma once

#include <vector>

#include "core/types.h"
#include "game/minigames/minigame.h"

// -1 when the guess is the password; otherwise how many of the guess's letters occur in the
// password, each letter of the password counted once at most.
int WordLikeness(const WString& guess, const WString& password);

class cComputerMinigame : public cMinigame {
public:
    static constexpr size_t kWords = 21;
    // The password is one of the first words; the last one never is.
    static constexpr size_t kPasswordChoices = 20;
    static constexpr int kWordTexts = 50;
    static constexpr int kAttempts = 4;
    static constexpr float kIntroSeconds = 2.0f;

    enum DealState { kIntro, kPlaying, kFailed, kSucceeded };

    explicit cComputerMinigame(cSceneObject* parent);

    void Show() override;
    void Update(float dt) override;

    int GetAttemptsLeft() const { return m_attemptsLeft; }
    DealState GetDealState() const { return m_dealState; }
    // The deal's words in button order, and its password.
    const std::vector<WString>& GetWords() const { return m_words; }
    const WString& GetPassword() const { return m_password; }

private:
    void OnWordClicked(cSceneObject* button);
    void SetWordsEnabled(bool enabled);
    void NewDeal();
    void UpdateIntro(float dt);
    void ShowWrongGuess(const WString& guess, int likeness);

    std::vector<cSceneObject*> m_wordButtons;
    std::vector<cSceneObject*> m_likenessRows;
    std::vector<cSceneObject*> m_guessRows;
    std::vector<cSceneObject*> m_rowMarkers;
    cSceneObject* m_attemptsCounter = nullptr;
    std::vector<WString> m_words;
    WString m_password;
    int m_attemptsLeft = kAttempts;
    float m_introTime = kIntroSeconds;
    DealState m_dealState = kIntro;
};
