/*
 * Builds the game from its XML configuration and then drives the engine's managers frame by frame.
 * Update refreshes the input first, so that the overlay key and the scene work from the same
 * frame's state, and then moves the scene, the cursor and the sound on. DrawFrame asks the same
 * managers to draw; the object itself keeps little more than the overlay, the menu music and two
 * optional callbacks. OnGameStart leaves the menu by starting the location loader.
 */
#include "game/game_core.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/app/win32_application.h"
#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/profiles/profile_manager.h"
#include "core/resources/xml_resource.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_node.h"
#include "game/location/location_loader.h"
#include "game/location/start_location.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "graphics/graphics.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
constexpr float kOverlayNear = 1.0f;
constexpr float kOverlayFar = 2000.0f;

}  // namespace

// The configuration is read first because the title is looked up among the texts it loads. The
// music's handle is a member, so the resource stays held for this object's lifetime. An empty
// title leaves the window's name as it was.
cGameCore::cGameCore()
    : m_debug(kScreenWidth, kScreenHeight, kOverlayNear, kOverlayFar, Vec3(0.0f, 0.0f, 0.0f)) {
    LoadGameConfig();
    m_music.Load("track00menu");
    if (m_music) cSoundManager::Instance()->PlayMusic(m_music);
    const WString& title = cTextManager::Instance()->GetText("game_title");
    if (!title.empty()) cWin32Application::Instance()->SetTitle(title);
}

cGameCore::~cGameCore() = default;

void cGameCore::LoadGameConfig() {
    const ResourceHandle<cXmlResource> config("game_config");
    // Points into the document that config holds, so it must be handed on before config goes out
    // of scope. The first "cursors" section wins, while each "texts" and "fonts" section is
    // loaded.
    const cXmlNode* cursors = nullptr;
    if (config) {
        for (const cXmlNode* section = config->GetDocument().GetRoot().GetFirstChild(); section;
             section = section->GetNext()) {
            if (section->name == "texts") LoadTexts(*section);
            if (section->name == "fonts") LoadFonts(*section);
            if (section->name == "cursors" && !cursors) cursors = section;
        }
    }
    // Without a configuration the hardware cursors still come, and the arrow is shown.
    cCursorManager::Instance()->RegisterCursors(cursors);
}

void cGameCore::LoadTexts(const cXmlNode& section) {
    for (const cXmlNode* text = section.GetFirstChild(); text; text = text->GetNext()) {
        if (text->name != "text") continue;
        cTextManager::Instance()->LoadTexts(
            ResourceHandle<cXmlResource>(GetAttribute(*text, "name", "")));
    }
}

void cGameCore::LoadFonts(const cXmlNode& section) {
    for (const cXmlNode* font = section.GetFirstChild(); font; font = font->GetNext()) {
        if (font->name != "font") continue;
        const ResourceHandle<cFontResource> resource(GetAttribute(*font, "name", ""));
        if (!resource) continue;
        // A missing or non-numeric id becomes 0, so two such entries would both ask for font 0.
        const int id = std::atoi(GetAttribute(*font, "id", "0").c_str());
        cGraphicsText::Instance()->AddFont(id, resource.get());
    }
}

bool cGameCore::IsDeviceReady() {
    return cGraphics::Instance()->IsDeviceReady();
}

bool cGameCore::Update(float dt) {
    m_debug.Update(dt);
    cInputManager* input = cInputManager::Instance();
    input->Update(dt);
    if (cProfileManager::Instance()->GetCheatMode() && input->IsKeyPressed(kOverlayKey)) {
        m_overlayShown = !m_overlayShown;
    }
    cSceneManager* scene = cSceneManager::Instance();
    // The scene takes the input before it moves on by dt, so a click can act in the frame that
    // reads it.
    scene->ProcessInput();
    scene->Update(dt);
    cCursorManager::Instance()->Update(dt);
    cSoundManager::Instance()->Update(dt);
    cSoundPlayer::Instance()->DropFinished();
    return true;
}

void cGameCore::Render() {
    DrawFrame();
    // Presenting does not wait for the display, so this paces the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void cGameCore::DrawFrame() {
    cGraphics* graphics = cGraphics::Instance();
    graphics->BeginFrame();
    cSceneManager::Instance()->Draw();
    cCursorManager::Instance()->Draw();
    // Drawn after the scene and the cursor, so that the overlay lies over both.
    if (m_overlayShown) m_debug.Draw();
    if (m_frameDrawn) m_frameDrawn();
    if (platform::RenderDevice* device = graphics->GetDevice()) {
        device->EndScene();
        device->Present();
    }
}

void cGameCore::OnGameStart(cSceneObject*) {
    // A second start while a location loads would make a second current location.
    if (Game().loading || cLocationLoader::IsRunning()) return;
    cGameProgress* progress = cGameProgress::GetCurrent();
    // The reset comes before savedLocation is read, so the start is chosen from the progress as
    // the reset leaves it. Without any progress the choice is made from an empty name.
    if (progress && progress->restartRequested) progress->ResetForNewGame();
    const std::string location =
        ChoosePlayableStartLocation(progress ? progress->savedLocation : "");
    cLocationLoader::Start(location, true);
    if (m_hideMainMenu) m_hideMainMenu();
}
