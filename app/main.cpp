// The game executable: builds the engine's services in their start-up order, runs the main
// loop until the player quits, and saves the configuration at exit.
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "core/app/startup.h"
#include "core/config.h"
#include "core/crash/crash_handler.h"
#include "core/files/file.h"
#include "core/files/file_stream.h"
#include "core/app/game_base.h"
#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/random.h"
#include "core/resources/resource_manager.h"
#include "core/singleton.h"
#include "core/text/text_manager.h"
#include "core/text/text_resource.h"
#include "core/app/win32_application.h"
#include "graphics/graphics.h"
#include "platform/quit_signals.h"
#include "scene/cursor_resource.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource_types.h"
#include "scene/scene_startup.h"
#include "scene/scene_types.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"
#include "sound/sound_resource.h"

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

// Writes a loaded group as a pack file in the current folder (the pack writer empties it first).
void WritePack(const std::string& group, const std::string& fileName) {
    cFileStream file(fileName, kOpenAlways, kAccessRead | kAccessWrite, kShareRead);
    cResourceManager::Instance()->SavePack(group, file, 0);
}

void CreateServices() {
    StartScene();
    cTextManager::Instance();
    cSoundManager::Instance();
}

// Every resource type and scene object type, before the first group or scene is read.
void RegisterTypes() {
    RegisterEngineSceneTypes(cSceneManager::Instance()->GetTypeTable());
    RegisterSceneResourceTypes();
    RegisterCursorResourceType();
    RegisterTextResourceType();
    RegisterSoundResourceType();
    RegisterGraphicsResourceTypes();
}

void LoadResourceGroups() {
    cResourceManager* resources = cResourceManager::Instance();
    resources->LoadGroup("data");
    resources->LoadGroup("localization");
    resources->LoadGroup("splash");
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
    if (app->CreateAppWindow(params, kClassName, kStartTitle)) {
        platform::ReleaseQuitSignals();
        cGraphics* graphics = cGraphics::CreateInstance();
        graphics->SetScreenRect(0, 0, 1024, 768);
        graphics->Create(graphics->GetRequestedSettings());
        cInputManager::Instance()->Init(false);
        CreateServices();
        RegisterTypes();
        LoadResourceGroups();
        if (params.commandLine.find("-pack") != std::string::npos) {
            // Writing packs is a tool run: the player's configuration stays as it was.
            WritePack("data", "my_data");
            WritePack("localization", "my_localization");
            return 0;
        }
        cIdleGame game;
        app->Run(game);
    }
    config->Save();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::HoldQuitSignals();
    StartupParams params;
    params.commandLine = JoinArguments(argc, argv);
    const int result = GameMain(params);
    SingletoneBase::DestroyAll();
    return result;
}
