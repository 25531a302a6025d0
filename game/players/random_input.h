// A random player for long unattended runs of the built game: started with the argument
// "--random-input=<seed>:<frames>" the game takes mouse motion, clicks, right clicks, drags
// and key presses from a seeded generator of its own, besides the window's own events, and
// ends cleanly once the frames have run. Its sequence depends on the seed and on what the
// scene shows, never on the game's own random numbers. It types a name at the name prompt,
// switches the cheat mode on in the main menu so that the cheat keys act, often starts the
// game from there, and otherwise clicks at objects that take input, or anywhere. Logs
// "Random input: frame N" every kHeartbeatFrames frames, and "Random input: saving <file>"
// when a player's file has been written and is about to replace the old one. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/players/player_input.h"
#include "platform/events.h"

class cSceneObject;

class cRandomInput : public platform::IEventSource {
public:
    static constexpr const char* kArgument = "--random-input=";
    static constexpr int kHeartbeatFrames = 10;

    // The window's events come first, from inner.
    cRandomInput(std::unique_ptr<platform::IEventSource> inner, uint32_t seed, int64_t frames);
    // The player the arguments ask for, over the window's own events; null without the
    // argument, and null (logged) when it is malformed.
    static std::unique_ptr<cRandomInput> FromArguments(const std::vector<std::string>& arguments);
    // Logs how many frames ran, and stops logging saves.
    ~cRandomInput() override;
    cRandomInput(const cRandomInput&) = delete;
    cRandomInput& operator=(const cRandomInput&) = delete;

    // "<seed>:<frames>", both decimal, frames above 0; false for anything else.
    static bool ParseArgument(const std::string& text, uint32_t& seed, int64_t& frames);

    bool Poll(platform::Event& out) override;
    void Wait() override {}
    void PushQuit(int code) override { m_inner->PushQuit(code); }
    // The player's own mouse is where the cursor is.
    bool CursorPosition(int&, int&) override { return false; }

    int64_t FramesRun() const { return m_frame; }

private:
    int Next(int bound);
    void Plan();
    void LogModalChange();
    bool PlanForScene();
    void PlanRandomAction();
    void QueueText(const std::string& text);
    void QueueObjectClick();
    void ClickObject(const cSceneObject& object);
    void RandomPoint(int& x, int& y);
    void ToWindow(float sceneX, float sceneY, int& x, int& y) const;

    std::unique_ptr<platform::IEventSource> m_inner;
    // The main loop's clock when no script is: the player's events happen on it.
    std::unique_ptr<platform::IClock> m_clock;
    std::mt19937 m_generator;
    int64_t m_frames;
    int64_t m_frame = 0;
    // Frames before the scene's prompts are answered again, so an answer has time to act.
    int m_promptPause = 0;
    bool m_quitSent = false;
    std::string m_modalName;
    player_input::PendingEvents m_pending;
};
