// The game executable: builds the engine's services in their start-up order, runs the main
// loop until the player quits, and saves the configuration at exit.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "app/startup_checks.h"
#include "core/app/game_base.h"
#include "core/app/startup.h"
#include "core/app/win32_application.h"
#include "core/config.h"
#include "core/crash/crash_handler.h"
#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/random.h"
#include "core/resources/resource_manager.h"
#include "core/singleton.h"
#include "core/text/text_manager.h"
#include "game/game_types.h"
#include "graphics/graphics.h"
#include "platform/quit_signals.h"
#include "scene/scene_manager.h"
#include "scene/scene_startup.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace {

// Installed before main, so a crash anywhere in start-up is still reported.
const bool g_crashHandlerInstalled = InstallCrashHandler();

const char kShortName[] = "lk4";
const char kClassName[] = "Sample_2";
const char kStartTitle[] = "Loading...";

// Stands for the game object until the scene exists: it reads the input every frame and
// shows frames that hold nothing but the frame start's clear.
class cIdleGame : public cGameBase {
public:
    bool IsDeviceReady() override { return cGraphics::Instance()->IsDeviceReady(); }
    bool Update(float dt) override {
        cInputManager::Instance()->Update(dt);
        cSceneManager::Instance()->ProcessInput();
        cSceneManager::Instance()->Update(dt);
        cSoundManager::Instance()->Update(dt);
        cSoundPlayer::Instance()->DropFinished();
        return true;
    }
    void Render() override {
        cGraphics* graphics = cGraphics::Instance();
        graphics->BeginFrame();
        cSceneManager::Instance()->Draw();
        if (platform::RenderDevice* device = graphics->GetDevice()) {
            device->EndScene();
            device->Present();
        }
        // Presenting does not wait for the display, so nothing else paces the loop yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

void CreateServices() {
    StartScene();
    cTextManager::Instance();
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

std::string JoinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

int GameMain(const StartupParams& params) {
    cConfig* config = CreateConfigurationAndLog(kShortName);
    // A copy that is already running owns the log and the configuration: this one leaves
    // before it starts the log afresh or writes anything.
    cWin32Application* app = cWin32Application::Instance();
    if (params.singleInstance && !app->ClaimSingleInstance(kClassName)) return 0;
    cLog::Instance()->Init();
    UseConfiguredCrashFolders();
    SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
    int result = EXIT_SUCCESS;
    if (app->CreateAppWindow(params, kClassName, kStartTitle)) {
        platform::ReleaseQuitSignals();
        cGraphics* graphics = cGraphics::CreateInstance();
        graphics->SetScreenRect(0, 0, 1024, 768);
        graphics->Create(graphics->GetRequestedSettings());
        cInputManager::Instance()->Init(false);
        CreateServices();
        RegisterEngineTypes();
        RegisterGameObjectTypes();
        LoadResourceGroups();
        if (params.HasArgument("-pack")) {
            // Writing packs is a tool run: the player's configuration stays as it was.
            return WritePacks({{"data", "my_data"}, {"localization", "my_localization"}});
        }
        cIdleGame game;
        app->Run(game);
    } else {
        // The log and standard error hold the reason.
        result = EXIT_FAILURE;
    }
    config->Save();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    platform::HoldQuitSignals();
    StartupParams params;
    params.commandLine = JoinArguments(argc, argv);
    params.arguments.assign(argv + 1, argv + argc);
    const int result = GameMain(params);
    SingletoneBase::DestroyAll();
    return result;
}
