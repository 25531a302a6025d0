// The game executable: builds the engine's services in their start-up order, runs the main
// loop until the player quits, and saves the configuration at exit.
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "core/config.h"
#include "core/crash_handler.h"
#include "core/game_base.h"
#include "core/input_manager.h"
#include "core/log.h"
#include "core/random.h"
#include "core/singleton.h"
#include "core/win32_application.h"
#include "graphics/graphics.h"
#include "platform/posix/quit_signals.h"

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
    bool Update(float dt) override { return cInputManager::Instance()->Update(dt); }
    void Render() override {
        cGraphics* graphics = cGraphics::Instance();
        graphics->BeginFrame();
        if (platform::RenderDevice* device = graphics->GetDevice()) {
            device->EndScene();
            device->Present();
        }
        // Presenting does not wait for the display, so nothing else paces the loop yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

std::string JoinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

int GameMain(const StartupParams& params) {
    cConfig* config = cConfig::Instance();
    config->SetValue("short_name", kShortName);
    config->Load();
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
