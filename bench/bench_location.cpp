// Price of the sample game's first location, "location1", read from the pack files the data
// builder makes (build/<type>/packs/data and localization, as the game ships), on the real GL
// device:
// - load: the detached location built, attached and activated, against reading the bytes of
//   every resource the load takes up (out of the pack, inflated where the pack keeps them
//   deflated) and decoding its images and sounds with the same codecs, nothing else
//   (location_load_ratio);
// - frame: one game frame of the location with the panel shown (update, draw, present, wait
//   for the GPU) against the minimal GL loop drawing one textured quad over the screen
//   rectangle of each visible object's visual, sampling a copy of the picture that visual
//   draws with, one bind, one uniform and one draw call each (location_frame_ratio);
// - memory: the peak resident bytes the load adds over the decoded sizes of the textures
//   (4 bytes a pixel), models (their bytes) and sounds (their PCM) it takes up
//   (location_memory_ratio).
// Each case also reports the one-minute load average, as the figures depend on it.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/delegate.h"
#include "core/files/memory_stream.h"
#include "core/profiles/profile_manager.h"
#include "core/random.h"
#include "core/resources/resource.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_handle.h"
#include "core/resources/resource_manager.h"
#include "core/resources/xml_resource.h"
#include "core/singleton.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_node.h"
#include "game/game_panel.h"
#include "game/game_progress.h"
#include "game/game_state.h"
#include "game/game_types.h"
#include "game/location_form.h"
#include "graphics/graphics_bench.h"
#include "graphics/image/image.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/math_helpers.h"
#include "graphics/math/matrix.h"
#include "graphics/model/material_controller.h"
#include "graphics/model/model_controller.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "graphics/texture.h"
#include "graphics/texture_resource.h"
#include "platform/render_resources.h"
#include "platform/support/gl_reference_quads.h"
#include "scene/cursor_manager.h"
#include "scene/object_visual.h"
#include "scene/scene_manager.h"
#include "scene/scene_startup.h"
#include "scene/widgets/camera_object.h"
#include "sound/sound_decoder_factory.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace {

namespace fs = std::filesystem;
using graphics_bench::Fixture;

constexpr const char* kLocation = "location1";
constexpr float kFrame = 1.0f / 60.0f;

double LoadAverage() {
    double load = 0.0;
    return getloadavg(&load, 1) == 1 ? load : -1.0;
}

void RegisterFonts() {
    const ResourceHandle<cXmlResource> config("game_config");
    if (!config) return;
    const cXmlNode* fonts = config->GetDocument().GetRoot().FindChild("fonts");
    for (const cXmlNode* font = fonts ? fonts->GetFirstChild() : nullptr; font;
         font = font->GetNext()) {
        cFontResource* resource =
            cResourceManager::Instance()->Find<cFontResource>(GetAttribute(*font, "name", ""));
        if (!resource) continue;
        cGraphicsText::Instance()->AddFont(std::stoi(GetAttribute(*font, "id", "0")), resource);
        resource->Release();
    }
}

// The game's start-up camera: the logical screen, y up, seen from z -1800.
void AddScreenCamera() {
    auto* camera = new cCameraObject("camera", cSceneManager::Instance()->GetRoot());
    camera->GetCamera().SetOrtho(0, 0, 1024, 768, 1, 4000);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0, 0, -1800));
    LookAt(placement, Vec3(0, 0, 0));
    camera->GetCamera().SetView(placement);
}

// The sample game over the GL fixture, as the game's tests set it up: its groups, texts,
// fonts, scene types, a player, the screen camera and the game panel. Made once per process.
class SampleGame {
public:
    // Null (with the reason) without a GL context or without the sample game's packs.
    static SampleGame* Get(benchmark::State& state);
    static void Close() { s_game.reset(); }
    ~SampleGame();

    Fixture& fixture() { return *m_fixture; }
    // Every resource of the sample game's groups.
    std::vector<cResource*> Resources() const;

private:
    bool Open();

    static inline std::unique_ptr<SampleGame> s_game;
    static inline bool s_tried = false;
    Fixture* m_fixture = nullptr;
    fs::path m_profiles;
    std::vector<std::unique_ptr<cResourceGroup>> m_groups;
};

SampleGame* SampleGame::Get(benchmark::State& state) {
    if (!s_tried) {
        s_tried = true;
        s_game.reset(new SampleGame);
        if (!s_game->Open()) s_game.reset();
    }
    if (!s_game) state.SkipWithError("no OpenGL 3.3 context or no sample game packs");
    return s_game.get();
}

bool SampleGame::Open() {
    const std::string folder = std::string(GAME_BUILD_DIR) + "/packs";
    if (!fs::is_regular_file(folder + "/data") || !fs::is_regular_file(folder + "/localization")) {
        std::fprintf(stderr, "no sample game packs in %s (build the demo_packs target)\n",
                     folder.c_str());
        return false;
    }
    m_fixture = Fixture::Get();
    if (m_fixture == nullptr) return false;
    m_profiles = fs::temp_directory_path() / ("bench_location_" + std::to_string(getpid()));
    fs::create_directories(m_profiles);
    SeedRandom(1);
    Game() = GameState();
    cConfig::Instance()->SetValue("engine_directory", m_profiles.string());
    StartScene();
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    for (const char* group : {"data", "localization"}) {
        m_groups.push_back(std::make_unique<cResourceGroup>(folder + "/" + group));
    }
    cTextManager::Instance()->LoadTexts(ResourceHandle<cXmlResource>("strings"));
    RegisterFonts();
    cProfileManager* profiles = cProfileManager::Instance();
    profiles->Init(CreateGameProgress, nullptr, kGameProgressVersion);
    const WString player = Utf8ToWide("bench");
    if (!profiles->CreateProfile(player) || !profiles->SelectProfile(player)) return false;
    AddScreenCamera();
    cSceneObject* panel = new cGamePanel(nullptr);
    panel->SetParent(cSceneManager::Instance()->GetRoot(), false);
    cSceneManager::Instance()->Update(0.0f);
    return true;
}

// In the game tests' order: the tree goes while the resources and the device its objects hold
// still exist, and the sound services before the resources their voices play.
SampleGame::~SampleGame() {
    delete cSceneManager::InstancePointer();
    delete cCursorManager::InstancePointer();
    delete cProfileManager::InstancePointer();
    delete cGraphicsText::InstancePointer();
    delete cSoundPlayer::InstancePointer();
    delete cSoundManager::InstancePointer();
    m_groups.clear();
    Game() = GameState();
    std::error_code error;
    fs::remove_all(m_profiles, error);
}

void OnAttached(cSceneObject* object) {
    if (auto* location = dynamic_cast<cLocationForm*>(object)) location->Activate();
}

// The location built as the loader builds it, then attached and activated as the loader's
// main-thread half does.
cLocationForm* LoadLocation() {
    auto* location = new cLocationForm(kLocation, cLocationForm::Detached{});
    cSceneManager* scene = cSceneManager::Instance();
    scene->QueueAttach(location, scene->GetRoot(), MakeDelegate(&OnAttached));
    scene->Update(0.0f);
    return location;
}

void DropLocation(cLocationForm* location) {
    cSceneManager::Instance()->DeleteLater(location);
    cSceneManager::Instance()->Update(0.0f);
}

std::vector<cResource*> SampleGame::Resources() const {
    std::vector<cResource*> all;
    for (const auto& group : m_groups) {
        all.insert(all.end(), group->GetResources().begin(), group->GetResources().end());
    }
    return all;
}

// The resources a load of the location takes up that nothing held before it.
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

std::span<const uint8_t> BytesOf(cMemoryStream& stream) {
    return {reinterpret_cast<const uint8_t*>(stream.GetData()),
            static_cast<size_t>(std::max(0, stream.GetSize()))};
}

size_t DecodedImageSize(std::span<const uint8_t> bytes) {
    Image image;
    std::string error;
    return DecodeImage(bytes, image, error) ? image.bgra.size() : 0;
}

// Reads the resource's bytes and decodes them with the codec its type loads with: images
// through the image codec, an alpha texture's two images likewise, sounds through the sound
// decoders (which the game also only opens at load). Returns the decoded size.
size_t ReadAndDecode(cResource& resource) {
    auto bytes = std::make_unique<cMemoryStream>();
    resource.GetSource().ReadAll(*bytes);
    const std::string type = resource.GetTypeName();
    if (type == "texture") return DecodedImageSize(BytesOf(*bytes));
    if (type == "alpha_texture") {
        AlphaImageParts parts;
        std::string error;
        if (!SplitAlphaImage(BytesOf(*bytes), parts, error)) return 0;
        const size_t colour = DecodedImageSize(parts.colour);
        if (!parts.mask.empty()) DecodedImageSize(parts.mask);
        return colour;
    }
    if (type == "sound") {
        std::unique_ptr<cSoundDecoder> decoder = CreateSoundDecoder(std::move(bytes));
        return decoder ? decoder->GetDataSize() : 0;
    }
    // Models and everything else count with their bytes; of these only models join the
    // memory allowance (see DecodedSize).
    return bytes->GetSize();
}

bool CountsAsDecoded(const std::string& type) {
    return type == "texture" || type == "alpha_texture" || type == "sound" || type == "model";
}

size_t DecodedSize(const std::vector<cResource*>& resources) {
    size_t total = 0;
    for (cResource* resource : resources) {
        const size_t size = ReadAndDecode(*resource);
        if (CountsAsDecoded(resource->GetTypeName())) total += size;
    }
    return total;
}

void BM_LocationLoad(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    const std::vector<cResource*> resources = LocationResources(*game);
    using Clock = std::chrono::steady_clock;
    double oursTotal = 0.0, baselineTotal = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        cLocationForm* location = LoadLocation();
        const auto middle = Clock::now();
        for (cResource* resource : resources) benchmark::DoNotOptimize(ReadAndDecode(*resource));
        const auto end = Clock::now();
        DropLocation(location);
        const double ours = std::chrono::duration<double>(middle - start).count();
        oursTotal += ours;
        baselineTotal += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(ours);
    }
    if (baselineTotal > 0.0) state.counters["location_load_ratio"] = oursTotal / baselineTotal;
    state.counters["baseline_ms"] = baselineTotal * 1000.0 / state.iterations();
    state.counters["resources"] = static_cast<double>(resources.size());
    state.counters["load_average"] = LoadAverage();
}

// The location shown and its opening run out, with the panel shown over it.
cLocationForm* ShownLocation() {
    cLocationForm* location = LoadLocation();
    location->Show();
    cSceneManager* scene = cSceneManager::Instance();
    for (int frame = 0; frame < 600 && location->GetState() != cWindow::kWorking; ++frame) {
        scene->Update(kFrame);
    }
    cLocationForm::ShowPanel(true);
    cGamePanel* panel = cGamePanel::GetInstance();
    for (int frame = 0; frame < 600 && panel && panel->GetState() != cWindow::kWorking; ++frame) {
        scene->Update(kFrame);
    }
    return location;
}

// The first texture of a visual's first material; null for visuals drawn without one.
const cTexture* FirstTexture(cObjectVisual& visual) {
    cModelController* model = visual.GetModelController();
    if (!model || model->GetMaterials().empty()) return nullptr;
    const std::vector<cTexture*>& textures = model->GetMaterials().front().GetTextures();
    return textures.empty() ? nullptr : textures.front();
}

// The reference loop's quads: a world matrix and the texture each samples (null: the
// loop's own).
struct ReferenceScene {
    std::vector<Matrix> worlds;
    std::vector<const cTexture*> textures;
};

// One quad per visible object with a visual, stretched over the screen rectangle of its
// visual's box (the logical screen is y up, the reference loop's pixels y down), so that the
// reference loop fills about as many pixels as the frame does, sampling the texture the
// object's visual draws with.
void CollectQuads(const cSceneObject& object, ReferenceScene& scene) {
    if (!object.IsVisible()) return;
    cObjectVisual* visual = object.GetVisual();
    const BoundingBox& box = visual ? visual->GetLocalBox() : BoundingBox{};
    if (visual && box.min.x <= box.max.x && box.min.y <= box.max.y) {
        const Matrix& m = object.GetTransform().GetWorld();
        float left = FLT_MAX, right = -FLT_MAX, bottom = FLT_MAX, top = -FLT_MAX;
        for (float x : {box.min.x, box.max.x}) {
            for (float y : {box.min.y, box.max.y}) {
                const float sx = x * m.m[0][0] + y * m.m[1][0] + m.m[3][0];
                const float sy = x * m.m[0][1] + y * m.m[1][1] + m.m[3][1];
                left = std::min(left, sx);
                right = std::max(right, sx);
                bottom = std::min(bottom, sy);
                top = std::max(top, sy);
            }
        }
        left = std::clamp(left, 0.0f, float(graphics_bench::kWidth));
        right = std::clamp(right, 0.0f, float(graphics_bench::kWidth));
        bottom = std::clamp(bottom, 0.0f, float(graphics_bench::kHeight));
        top = std::clamp(top, 0.0f, float(graphics_bench::kHeight));
        if (right > left && top > bottom) {
            const float side = float(graphics_bench::kTextureSize);
            Matrix world;
            MakeScaleTranslationMatrix(world, {left, float(graphics_bench::kHeight) - top, 0.0f},
                                       {(right - left) / side, (top - bottom) / side, 1.0f});
            scene.worlds.push_back(world);
            scene.textures.push_back(FirstTexture(*visual));
        }
    }
    for (const cSceneObject* child : object.GetChildren().GetList()) CollectQuads(*child, scene);
}

// The reference loop's copy of each texture the quads sample (the picture's pixels as the
// device keeps them), and for each quad the index of its texture there.
std::vector<int> UploadTextures(const ReferenceScene& scene,
                                platform::gl::ReferenceQuads& reference) {
    std::map<const platform::DeviceTexture*, int> uploaded;
    std::vector<int> indices;
    for (const cTexture* texture : scene.textures) {
        const platform::DeviceTexture* device =
            texture ? texture->GetDeviceTexture().get() : nullptr;
        const TextureRect picture = texture ? texture->GetRect() : TextureRect{};
        if (!device || device->Shadow().Size() == 0 || picture.right <= 0 || picture.bottom <= 0) {
            indices.push_back(0);
            continue;
        }
        auto found = uploaded.find(device);
        if (found == uploaded.end()) {
            // The picture alone, so that the quad's 0..1 coordinates cover what the object's
            // texture matrix maps onto its visual.
            const int index =
                reference.AddTexture(reinterpret_cast<const uint32_t*>(device->Shadow().Data()),
                                     picture.right, picture.bottom, device->Desc().width);
            found = uploaded.emplace(device, index).first;
        }
        indices.push_back(found->second);
    }
    return indices;
}

void BM_LocationFrame(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    Fixture& fixture = game->fixture();
    cLocationForm* location = ShownLocation();
    cSceneManager* scene = cSceneManager::Instance();
    auto ours = [&] {
        scene->Update(kFrame);
        fixture.graphics().BeginFrame();
        scene->Draw();
        fixture.EndFrame();
    };
    ours();
    ReferenceScene quadsScene;
    CollectQuads(*scene->GetRoot(), quadsScene);
    std::vector<Matrix>& worlds = quadsScene.worlds;
    if (worlds.empty()) {
        worlds.emplace_back(kIdentityMatrix);
        quadsScene.textures.push_back(nullptr);
    }
    const int quads = static_cast<int>(worlds.size());
    std::vector<graphics_bench::QuadVertex> corners;
    graphics_bench::AppendQuad(corners, 0, 0, 0xc0ffffffu);
    platform::gl::ReferenceQuads reference(
        quads, fixture.pixels().data(), graphics_bench::kTextureSize, graphics_bench::kTextureSize);
    if (!reference.ok()) {
        DropLocation(location);
        state.SkipWithError("reference program failed");
        return;
    }
    const std::vector<int> textures = UploadTextures(quadsScene, reference);
    platform::gl::ForgetGlState(fixture.device());
    auto baseline = [&] {
        reference.DrawObjects(corners.data(), &worlds[0]._11, textures.data(), quads,
                              graphics_bench::kWidth, graphics_bench::kHeight, fixture.window());
    };
    graphics_bench::CompareFrames(state, "location_frame_ratio", ours, baseline,
                                  [&] { platform::gl::ForgetGlState(fixture.device()); });
    state.counters["quads"] = quads;
    // The reference quads' area in screens (overdraw included).
    double area = 0.0;
    for (const Matrix& world : worlds) area += double(world.m[0][0]) * world.m[1][1];
    state.counters["quad_screens"] = area * graphics_bench::kTextureSize *
                                     graphics_bench::kTextureSize /
                                     (graphics_bench::kWidth * graphics_bench::kHeight);
    state.counters["load_average"] = LoadAverage();
    DropLocation(location);
}

// A field of /proc/self/status in bytes, 0 when it cannot be read.
double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) * 1024.0;
    }
    return 0.0;
}

// Lets the peak resident size start again from the current one.
bool ResetPeak() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return static_cast<bool>(refs);
}

void BM_LocationMemory(benchmark::State& state) {
    SampleGame* game = SampleGame::Get(state);
    if (!game) return;
    const std::vector<cResource*> resources = LocationResources(*game);
    const double decoded = static_cast<double>(DecodedSize(resources));
    double added = 0.0;
    bool measured = true;
    for (auto _ : state) {
        // Freed memory goes back to the system first, so the load has to take it again.
        malloc_trim(0);
        const double before = StatusBytes("VmRSS");
        measured = ResetPeak() && measured;
        cLocationForm* location = LoadLocation();
        const double peak = StatusBytes("VmHWM");
        added = std::max(added, peak - before);
        DropLocation(location);
    }
    if (!measured) {
        state.SkipWithError("the peak resident size cannot be reset");
        return;
    }
    if (decoded > 0.0) state.counters["location_memory_ratio"] = added / decoded;
    state.counters["added_mib"] = added / (1024.0 * 1024.0);
    state.counters["decoded_mib"] = decoded / (1024.0 * 1024.0);
    state.counters["load_average"] = LoadAverage();
}

BENCHMARK(BM_LocationLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LocationFrame)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LocationMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SampleGame::Close();
    Fixture::Close();
    SingletoneBase::DestroyAll();
    return 0;
}
