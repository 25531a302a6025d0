/*
 * Runs one sample game for all the location benchmarks and gives them the steps they time or
 * check. Get opens the game on first use; LoadLocation and DropLocation bring a location into the
 * scene and out of it, and ShownLocation also runs updates until it and the panel are working.
 * Frame then draws, CaptureFrame records the draws of such a frame, and MatchedReference turns the
 * record into a minimal loop whose picture has been compared with the game's.
 */
#include "location/sample_game.h"

#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "core/delegate.h"
#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/resources/resource.h"
#include "core/strings.h"
#include "game/panel/game_panel.h"
#include "game/startup/game_main.h"
#include "graphics/text/graphics_text.h"
#include "platform/memory_release.h"
#include "platform/support/gl_reference_quads.h"
#include "platform/support/gl_support.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace location_bench {
namespace fs = std::filesystem;
namespace {

std::unique_ptr<SampleGame> g_game;
// Set before the first attempt, so a failed Open is not repeated by each benchmark.
bool g_tried = false;

// Passed to QueueAttach by LoadLocation, so activation follows the attaching.
void OnAttached(cSceneObject* object) {
    if (auto* location = dynamic_cast<cLocationForm*>(object)) location->Activate();
}

}  // namespace

SampleGame* SampleGame::Get(benchmark::State& state) {
    if (!g_tried) {
        g_tried = true;
        g_game.reset(new SampleGame);
        if (!g_game->Open()) g_game.reset();
    }
    if (!g_game) state.SkipWithError("no OpenGL 3.3 context or no sample game packs");
    return g_game.get();
}

// g_tried stays set, so a later Get skips its benchmark and does not open the game again.
void SampleGame::Close() {
    g_game.reset();
}

bool SampleGame::Open() {
    const fs::path folder = cSampleServices::PackFolder();
    // Tested before anything is created, so a run without packs has nothing to undo.
    if (!fs::is_regular_file(folder / "data") || !fs::is_regular_file(folder / "localization")) {
        std::fprintf(stderr, "no sample game packs in %s (build the demo_data target)\n",
                     folder.c_str());
        return false;
    }
    // As the game's main does first.
    platform::ReturnLargeBlocksToTheSystem();
    m_fixture = graphics_bench::Fixture::Get();
    if (m_fixture == nullptr) return false;
    // The process id keeps the profiles of runs at the same time apart.
    m_profiles = fs::temp_directory_path() / ("bench_location_" + std::to_string(getpid()));
    fs::create_directories(m_profiles);
    cInputManager::Instance()->Init(false);
    cSoundManager::Instance();
    cSampleServices::Setup setup;
    setup.folder = folder;
    setup.profileFolder = m_profiles;
    m_services = std::make_unique<cSampleServices>(setup);
    cGraphicsText::Instance()->area = {0, 0, graphics_bench::kWidth, graphics_bench::kHeight};
    CreateMainCamera();
    m_game = &m_services->StartGame();
    m_frames = std::make_unique<cFrameDriver>(*m_game);
    const WString player = Utf8ToWide("bench");
    cProfileManager* profiles = cProfileManager::Instance();
    if (!profiles->CreateProfile(player) || !profiles->SelectProfile(player)) return false;
    cSceneObject* panel = new cGamePanel(nullptr);
    panel->SetParent(cSceneManager::Instance()->GetRoot(), false);
    cSceneManager::Instance()->Update(0.0f);
    return true;
}

// The frame driver was built on the game that the services started, so it goes before them. This
// also runs after a failed Open, when these members may still be empty. The error code keeps a
// failed removal from throwing out of the destructor.
SampleGame::~SampleGame() {
    m_frames.reset();
    m_services.reset();
    std::error_code error;
    fs::remove_all(m_profiles, error);
}

std::vector<cResource*> SampleGame::Resources() const {
    std::vector<cResource*> all;
    for (const auto& group : m_services->Groups()) {
        all.insert(all.end(), group->GetResources().begin(), group->GetResources().end());
    }
    return all;
}

void SampleGame::Frame(std::vector<uint32_t>* picture) {
    m_frames->Step();
    // The hook holds the caller's pointer, so it is set for this one draw and cleared right after;
    // a later frame would otherwise write to a vector that may be gone.
    if (picture) m_game->SetFrameDrawnHook([this, picture] { m_fixture->ReadFrame(*picture); });
    m_game->DrawFrame();
    if (picture) m_game->SetFrameDrawnHook(nullptr);
    // Waiting here puts the GL work of the frame inside the time a caller measures around it.
    platform::gl::FinishGl();
}

bool SampleGame::CaptureFrame(platform::FrameCapture& capture, std::vector<uint32_t>* picture) {
    return platform::CaptureFrame(m_fixture->device(), capture, [&] { Frame(picture); });
}

// The update of zero seconds carries out the queued attach without moving the scene's time on. The
// location is not shown yet, and the caller ends it with DropLocation.
cLocationForm* LoadLocation() {
    auto* location = new cLocationForm(kLocation, cLocationForm::Detached{});
    cSceneManager* scene = cSceneManager::Instance();
    scene->QueueAttach(location, scene->GetRoot(), MakeDelegate(&OnAttached));
    scene->Update(0.0f);
    return location;
}

// The deletion is queued and the update carries it out, so the pointer must not be used
// afterwards.
void DropLocation(cLocationForm* location) {
    cSceneManager::Instance()->DeleteLater(location);
    cSceneManager::Instance()->Update(0.0f);
}

ShownLocation::ShownLocation(SampleGame& game) : m_location(LoadLocation()) {
    m_location->Show();
    game.frames().RunUntil([this] { return m_location->GetState() == cWindow::kWorking; });
    cLocationForm::ShowPanel(true);
    cGamePanel* panel = cGamePanel::GetInstance();
    // Without a panel the condition holds at once.
    game.frames().RunUntil([panel] { return !panel || panel->GetState() == cWindow::kWorking; });
}

// Finds what a load takes up by comparing reference counts: a resource at 0 before and 1 after is
// taken, one that went from 1 to 2 is not, as it was already held. A location loaded beforehand
// would therefore hide its own resources from the result.
std::vector<cResource*> LocationResources(const SampleGame& game) {
    std::set<cResource*> held;
    for (cResource* resource : game.Resources()) {
        if (resource->GetRefCount() > 0) held.insert(resource);
    }
    cLocationForm* location = LoadLocation();
    std::vector<cResource*> taken;
    for (cResource* resource : game.Resources()) {
        if (resource->GetRefCount() > 0 && !held.count(resource)) taken.push_back(resource);
    }
    DropLocation(location);
    return taken;
}

std::string CaptureProblems(const platform::FrameCapture& capture) {
    std::string problems;
    for (const std::string& reason : capture.Unsupported()) {
        problems += (problems.empty() ? "" : ", ") + reason;
    }
    // Replaces the reasons gathered so far; an empty result means the frame can be drawn again.
    if (capture.Draws().empty()) problems = "nothing was drawn";
    return problems;
}

// Null tells the caller to leave the benchmark.
std::unique_ptr<platform::gl::ReferenceFrame> MatchedReference(
    benchmark::State& state, graphics_bench::Fixture& fixture,
    const platform::FrameCapture& capture, const std::vector<uint32_t>& ours) {
    if (const std::string problems = CaptureProblems(capture); !problems.empty()) {
        graphics_bench::FailCase(state, "the minimal loop cannot draw this frame: " + problems);
        return nullptr;
    }
    auto reference = std::make_unique<platform::gl::ReferenceFrame>(capture);
    if (!reference->ok()) {
        state.SkipWithError("reference program failed");
        return nullptr;
    }
    std::vector<uint32_t> theirs;
    reference->Draw(kClearColour, fixture.window(), &theirs);
    // The reference has changed GL state behind the device's back, so this comes before the
    // comparison, whose failure also returns.
    platform::gl::ForgetGlState(fixture.device());
    if (!graphics_bench::SamePicture(state, ours, theirs)) return nullptr;
    return reference;
}

}  // namespace location_bench
