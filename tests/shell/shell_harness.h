// The sample game's shell as the game runs it, without a window: the data builder's output for
// the sample game, the recording render device, the scene manager with the engine's types, the
// splash group, the texts and fonts, a profile manager of the engine's own profiles over a
// fresh folder, the start-up camera, and frames driven with fixed times and injected input
// events at logical screen points (y downwards).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/sample_game_fixture.h"

// The sample game's services with the splash group, the texts and the fonts, and a profile
// manager of the engine's own profiles writing into profileFolder; the graphics device must
// outlive them.
std::unique_ptr<cSampleServices> LoadSampleGame(const std::filesystem::path& profileFolder);

class ShellHarness : public testing_support::SampleGameFixture {
protected:
    // The shell knows the engine's profiles only, not the game's progress; `drop` is where
    // frames drop the sounds that have ended.
    explicit ShellHarness(cFrameDriver::SoundDrop drop = cFrameDriver::SoundDrop::kNever);

    // Typed text as the window reports it: the key goes down with its text, then up.
    void Type(int code, const std::string& text);
    // A key going down (with the text it types) or up, without a frame.
    static void KeyDown(int code, const std::string& text = "");
    static void KeyUp(int code);
    // Letters and digits typed as people type: each key goes down before the one before it is
    // up, and every third is a tap that starts and ends within one frame.
    void TypeQuickly(const std::string& word);
    // What the widget would report for a completed click on it.
    static void Click(cSceneObject* object);
};

using testing_support::Child;
using testing_support::ShownText;
