// The sample game over the graphics benchmarks' GL fixture, started as the game starts: its
// resource groups from the pack files the build makes (build/<type>/packs/data and
// localization, as the game ships), the input, profile and scene services, a player, the
// screen camera, the game object (texts, fonts, cursors and menu music from its configuration)
// and the game panel. Made once per process; shared by the cases of bench_location.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/resources/resource_group.h"
#include "game/game_core.h"
#include "game/location/location_form.h"
#include "game/support/frame_driver.h"
#include "game/support/sample_services.h"
#include "graphics/graphics_bench.h"
#include "platform/support/frame_capture.h"
#include "platform/support/gl_reference_frame.h"

namespace location_bench {

constexpr const char* kLocation = "location1";
constexpr float kFrame = cFrameDriver::kFrame;
// The colour every frame of the game starts from.
constexpr uint32_t kClearColour = 0xff000000u;
// How many frames in a row a frame case reads back from each side and compares before timing.
constexpr int kCheckedFrames = 2;

class SampleGame {
public:
    // Null (and the case skipped with the reason) without a GL context or without the sample
    // game's packs.
    static SampleGame* Get(benchmark::State& state);
    static void Close();
    ~SampleGame();

    graphics_bench::Fixture& fixture() { return *m_fixture; }
    cGameCore& core() { return *m_game; }
    // Updates only, as the game object makes them.
    cFrameDriver& frames() { return *m_frames; }
    // Every resource of the sample game's groups.
    std::vector<cResource*> Resources() const;
    const std::vector<std::unique_ptr<cResourceGroup>>& Groups() const {
        return m_services->Groups();
    }

    // One frame as the game's main loop makes it (input, scene, cursor and sound update, then
    // the scene, cursor and overlay drawn and presented), without the pause that paces the
    // loop, waiting until the GPU has drawn it. With a picture, the frame is read into it
    // before it is presented.
    void Frame(std::vector<uint32_t>* picture = nullptr);
    // One such frame with every draw captured; false when the device cannot be observed.
    bool CaptureFrame(platform::FrameCapture& capture, std::vector<uint32_t>* picture = nullptr);

private:
    bool Open();

    graphics_bench::Fixture* m_fixture = nullptr;
    std::filesystem::path m_profiles;
    std::unique_ptr<cSampleServices> m_services;
    cGameCore* m_game = nullptr;
    std::unique_ptr<cFrameDriver> m_frames;
};

// The location built as the loader builds it (off the tree), then attached and activated as
// the loader's main-thread half does.
cLocationForm* LoadLocation();
void DropLocation(cLocationForm* location);
// The location loaded and shown, its opening run out (updates only, nothing drawn), with the
// panel shown over it; dropped again when this goes.
class ShownLocation {
public:
    explicit ShownLocation(SampleGame& game);
    ~ShownLocation() { DropLocation(m_location); }
    ShownLocation(const ShownLocation&) = delete;
    ShownLocation& operator=(const ShownLocation&) = delete;

    cLocationForm* location() const { return m_location; }

private:
    cLocationForm* m_location;
};
// The resources a load of the location takes up that nothing held before it.
std::vector<cResource*> LocationResources(const SampleGame& game);

// Why a capture cannot be drawn again by the minimal loop, or empty when it can.
std::string CaptureProblems(const platform::FrameCapture& capture);

// The minimal loop drawing the captured frame, once it has drawn exactly the picture ours read
// back (the fixture's GL state is then forgotten); null, with the case failed or skipped and
// said why, when the capture cannot be drawn again or the pictures differ.
std::unique_ptr<platform::gl::ReferenceFrame> MatchedReference(
    benchmark::State& state, graphics_bench::Fixture& fixture,
    const platform::FrameCapture& capture, const std::vector<uint32_t>& ours);

}  // namespace location_bench
