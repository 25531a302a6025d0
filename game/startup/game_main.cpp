#include "game/startup/game_main.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "core/app/startup.h"
#include "core/app/win32_application.h"
#include "core/config.h"
#include "core/crash/crash_handler.h"
#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/profiles/profile_manager.h"
#include "core/random.h"
#include "core/resources/resource_manager.h"
#include "core/singleton.h"
#include "core/text/text_manager.h"
#include "game/game_core.h"
#include "game/game_types.h"
#include "game/location/location_loader.h"
#include "game/players/input_script.h"
#include "game/players/random_input.h"
#include "game/progress/game_progress.h"
#include "game/startup/loading_form.h"
#include "game/startup/startup_checks.h"
#include "graphics/graphics.h"
#include "graphics/math/matrix.h"
#include "graphics/text/graphics_text.h"
#include "platform/platform_factory.h"
#include "platform/quit_signals.h"
#include "scene/scene_manager.h"
#include "scene/scene_startup.h"
#include "scene/widgets/camera_object.h"
#include "sound/sound_manager.h"

namespace {

const char kShortName[] = "lk4";
const char kClassName[] = "Sample_2";
const char kStartTitle[] = "Loading...";

constexpr float kCameraNear = 1.0f;
constexpr float kCameraFar = 2000.0f;
constexpr float kCameraZ = -1800.0f;

void CreateGraphics() {
    cGraphics* graphics = cGraphics::CreateInstance();
    graphics->SetScreenRect(0, 0, 1024, 768);
    graphics->Create(graphics->GetRequestedSettings());
}

void CreateServices() {
    cInputManager::Instance()->Init(false);
    cProfileManager::Instance()->Init(CreateGameProgress, nullptr, kGameProgressVersion);
    StartScene();
    cTextManager::Instance();
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    cSoundManager::Instance();
}

void LoadResourceGroups() {
    cResourceManager* resources = cResourceManager::Instance();
    resources->LoadGroup("data");
    resources->LoadGroup("localization");
    resources->LoadGroup("splash");
    // The splash group is optional; without the other two the game has nothing to show.
    CheckGroupsLoaded({"data", "localization"});
}

// Texts are laid out in the logical screen the graphics device was given.
void UseScreenForText() {
    const cGraphics::ScreenRect& screen = cGraphics::Instance()->GetScreenRect();
    cGraphicsText::Instance()->area = {screen.x, screen.y, screen.x + screen.width,
                                       screen.y + screen.height};
}

// The test-only player of "--input-script=<file>", over the window's own events; none
// without the argument.
struct ScriptedInput {
    explicit ScriptedInput(double now) : script(*window, now) {}
    std::unique_ptr<platform::IEventSource> window = platform::CreateEventSource();
    cInputScript script;
};

// The script's input, clock and pictures take over, and the game's random numbers start from
// the same seed each time, so that a script replays the same game.
std::unique_ptr<ScriptedInput> LoadInputScript(cWin32Application& app, cGameCore& game,
                                               const StartupParams& params) {
    const std::string prefix = cInputScript::kArgument;
    for (const std::string& argument : params.arguments) {
        if (argument.rfind(prefix, 0) != 0) continue;
        auto input = std::make_unique<ScriptedInput>(app.GetTime());
        if (!input->script.Load(argument.substr(prefix.size()))) return nullptr;
        app.SetEventSource(&input->script);
        app.SetClock(&input->script);
        cInputScript* script = &input->script;
        game.SetFrameDrawnHook([script] { script->OnFrameDrawn(); });
        SeedRandom(cInputScript::kSeed);
        return input;
    }
    return nullptr;
}

void RunGame(cWin32Application& app, const StartupParams& params) {
    cGameCore game;
    UseScreenForText();
    CreateMainCamera();
    auto* loading = new cLoadingForm();
    loading->SetEvent("on_game", MakeDelegate(&game, &cGameCore::OnGameStart));
    game.SetMainMenuHider(&cMainMenuWiring::HideMenu);
    const std::unique_ptr<ScriptedInput> script = LoadInputScript(app, game, params);
    const std::unique_ptr<cRandomInput> player =
        script ? nullptr : cRandomInput::FromArguments(params.arguments);
    if (player) app.SetEventSource(player.get());
    app.Run(game);
    TearDownScene();
    if (script) {
        game.SetFrameDrawnHook(nullptr);
        app.SetClock(nullptr);
    }
    if (script || player) app.SetEventSource(nullptr);
}

}  // namespace

// Builder threads still at work are stopped first, outside the scene's lock, which they may be
// waiting for.
void TearDownScene() {
    delete cLoadingForm::Current();
    cLocationLoader::StopRunning();
    delete cSceneManager::InstancePointer();
}

void CreateMainCamera() {
    auto* camera = new cCameraObject("camera", cSceneManager::Instance()->GetRoot());
    camera->GetCamera().SetOrtho(0, 0, 1024, 768, kCameraNear, kCameraFar);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0.0f, 0.0f, kCameraZ));
    LookAt(placement, Vec3(0.0f, 0.0f, 0.0f));
    camera->GetCamera().SetView(placement);
}

int GameMain(const StartupParams& params) {
    cConfig* config = CreateConfigurationAndLog(kShortName);
    // A copy that is already running owns the log and the configuration: this one leaves
    // before it starts the log afresh or writes anything.
    cWin32Application* app = cWin32Application::Instance();
    if (params.singleInstance &&
        !app->ClaimSingleInstance(kClassName, config->GetValue("engine_directory"))) {
        return EXIT_SUCCESS;
    }
    cLog::Instance()->Init();
    UseConfiguredCrashFolders();
    SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
    if (!app->CreateAppWindow(params, kClassName, kStartTitle)) {
        // The log and standard error hold the reason.
        config->Save();
        return EXIT_FAILURE;
    }
    platform::ReleaseQuitSignals();
    CreateGraphics();
    CreateServices();
    LoadResourceGroups();
    if (params.HasArgument("-pack")) {
        // Writing packs is a tool run: the player's configuration stays as it was.
        return WritePacks({{"data", "my_data"}, {"localization", "my_localization"}});
    }
    RunGame(*app, params);
    config->Save();
    return EXIT_SUCCESS;
}
