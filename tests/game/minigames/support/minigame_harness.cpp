/*
 * Drives a minigame with projected mouse input and records the sounds it starts. Open keeps the
 * game in m_game, which Find, the waits and the path-based clicks rely on, so it has to come
 * first. A path becomes an object, ScreenPoint projects it through the camera found by walking the
 * scene tree, and the resulting pixel goes to ShellHarness. The last point sent stays in m_cursor
 * for a later release.
 */
#include "game/minigames/support/minigame_harness.h"

#include "game/minigames/minigame_effect.h"
#include "game/minigames/minigame_factory.h"
#include "graphics/math/math_helpers.h"
#include "graphics/math/matrix.h"
#include "platform/events.h"
#include "scene/scene_manager.h"
#include "scene/widgets/camera_object.h"
#include "sound/sound_player.h"

BoundingBox WorldBox(const cSceneObject& object) {
    BoundingBox box = object.GetLocalBounds();
    box.Transform(object.GetTransform().GetWorld());
    return box;
}

bool Overlap(const BoundingBox& a, const BoundingBox& b) {
    // The comparisons are strict, so boxes that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

namespace {

// The camera object the draw walk uses for `target`: the last camera object met before it,
// where a minigame's frame is drawn with the camera the game itself was met with.
bool FindDrawingCamera(cSceneObject* node, cSceneObject* target, cCameraObject*& camera) {
    // The camera is passed by reference and outlives the recursion, so one met in an earlier
    // sibling's subtree still counts for later nodes.
    if (auto* cameraObject = dynamic_cast<cCameraObject*>(node)) camera = cameraObject;
    if (node == target) return true;
    auto* game = dynamic_cast<cMinigame*>(node);
    cSceneObject* border = game ? game->FindChild("border") : nullptr;
    // Saved before the children are walked, because they may replace the camera.
    cCameraObject* outer = camera;
    for (cSceneObject* child : node->GetChildren().GetList()) {
        if (child == border) continue;
        if (FindDrawingCamera(child, target, camera)) return true;
    }
    if (border) {
        // The border is searched last and on a copy, so cameras among the game's other children do
        // not reach it, and a failed search leaves the caller's camera alone.
        cCameraObject* frameCamera = outer;
        if (FindDrawingCamera(border, target, frameCamera)) {
            camera = frameCamera;
            return true;
        }
    }
    return false;
}

int Pixel(float coordinate) {
    // Adding a half before truncating rounds screen coordinates from 0 up: 511.6 becomes 512.
    return int(coordinate + 0.5f);
}

}  // namespace

void SoundRecorder::Watch(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name watched again is not listed twice and keeps its playing state.
        if (m_playing.emplace(name, false).second) m_watched.push_back(name);
    }
}

void SoundRecorder::Poll() {
    const cSoundPlayer* player = cSoundPlayer::InstancePointer();
    for (const std::string& name : m_watched) {
        const bool playing = player && player->IsPlaying(cSoundPlayer::Handle(name));
        // Only the change from silent to playing counts, so a sound heard over three polls is one
        // start.
        if (playing && !m_playing[name]) m_started.push_back(name);
        m_playing[name] = playing;
    }
}

int SoundRecorder::Count(const std::string& name) const {
    int count = 0;
    for (const std::string& started : m_started) count += started == name;
    return count;
}

MinigameHarness::MinigameHarness() : ShellHarness(cFrameDriver::SoundDrop::kLast) {
    Frames().SetObserver([this] { m_sounds.Poll(); });
    CreateMinigameEffect();
    m_location = new cSceneObject("test_location", Root());
    Step();
}

MinigameHarness::~MinigameHarness() {
    SetCheatMode(false);
}

cMinigame* MinigameHarness::Open(const std::string& key) {
    m_game = cMinigameFactory::Instance()->Create(key, m_location);
    if (!m_game) return nullptr;
    m_game->ReorderInParent(false);
    Matrix place;
    MakeTranslationMatrix(place, Vec3(0, 0, cMinigame::kGameDepth));
    m_game->GetTransform().SetWorldMatrix(place);
    m_game->Show();
    return m_game;
}

bool MinigameHarness::RunUntilPlayable(bool settled) {
    const bool working = m_game && RunUntil([&] {
        return m_game->GetState() == cWindow::kWorking && !(settled && m_game->IsAnimating());
    });
    // The lock is waited out even if the game never worked; only the result tells the two apart.
    RunFor(cMinigame::kInputLockSeconds);
    return working;
}

bool MinigameHarness::RunUntilClosed(float seconds) {
    return RunUntil([this] { return m_game && !m_game->IsVisible(); }, seconds);
}

Vec3 MinigameHarness::ScreenPoint(cSceneObject* object) const {
    if (!object) return {};
    cCameraObject* camera = nullptr;
    cSceneObject* root = cSceneManager::Instance()->GetRoot();
    if (!FindDrawingCamera(root, object, camera) || !camera) {
        ADD_FAILURE() << object->GetName() << " is drawn through no camera";
        return {};
    }
    Vec3 centre = object->GetLocalBounds().Center();
    // Without a visual the object's own origin is the aim, not the centre of its bounds.
    if (!object->GetVisual()) centre = {};
    Vec3 world;
    TransformPoint(world, centre, object->GetTransform().GetWorld());
    const cCamera& lens = camera->GetCamera();
    // Points are row vectors, so the factors apply from left to right: the camera object's world
    // matrix, the view, then the projection.
    const Matrix toClip =
        camera->GetTransform().GetWorld() * lens.GetView() * lens.GetProjection();
    const Vec4 clip = Vec3Transform(world, toClip);
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to the screen and flips y: x/w and y/w of 0.5 land at 0.75 of the width and 0.25
    // of the height.
    return {(clip.x / w + 1.0f) * 0.5f * float(cCameraObject::kScreenWidth),
            (1.0f - clip.y / w) * 0.5f * float(cCameraObject::kScreenHeight), 0.0f};
}

cSceneObject* MinigameHarness::Find(const std::string& path) const {
    return Child(m_game, path);
}

void MinigameHarness::MoveTo(const Vec3& point) {
    m_cursor = point;
    ShellHarness::MoveTo(Pixel(point.x), Pixel(point.y));
}

void MinigameHarness::PressAt(const Vec3& point, int button) {
    m_cursor = point;
    ShellHarness::PressAt(Pixel(point.x), Pixel(point.y), button);
}

void MinigameHarness::Release(int button) {
    ShellHarness::ReleaseAt(Pixel(m_cursor.x), Pixel(m_cursor.y), button);
}

void MinigameHarness::ReleaseAt(const Vec3& point, int button) {
    m_cursor = point;
    SendMouse(platform::EventType::MouseMotion, Pixel(point.x), Pixel(point.y));
    Release(button);
}

void MinigameHarness::ClickAt(const Vec3& point, int button) {
    PressAt(point, button);
    Release(button);
}

void MinigameHarness::Click(const std::string& path) {
    ClickAt(ScreenPoint(Find(path)));
}

void MinigameHarness::RightClick(const std::string& path) {
    ClickAt(ScreenPoint(Find(path)), 1);
}

void MinigameHarness::Press(const std::string& path) {
    PressAt(ScreenPoint(Find(path)));
}

void MinigameHarness::Drag(const std::string& path, const Vec3& to, int steps) {
    // Read once before the press, so the path stays straight even if the object follows the
    // cursor.
    const Vec3 from = ScreenPoint(Find(path));
    PressAt(from);
    for (int i = 1; i <= steps; ++i) {
        // The last step has f = 1, which leaves the cursor at the target for the release; with
        // steps 0 the release happens at the start.
        const float f = float(i) / float(steps);
        MoveTo(from + (to - from) * f);
    }
    Release();
}
