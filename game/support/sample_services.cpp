/*
 * Builds the services the sample game needs and takes them down again. The constructor resets the
 * random seed and the game state, then sets up profiles, scene and types, and makes the resource
 * groups last. LoadTextsAndFonts, AddScreenCamera and StartGame are separate steps for the caller
 * on top of that. The destructor drops what may still use the groups before the groups themselves.
 */
#include "game/support/sample_services.h"

#include "core/config.h"
#include "core/log.h"
#include "core/random.h"
#include "core/resources/resource_handle.h"
#include "core/resources/resource_manager.h"
#include "core/resources/xml_resource.h"
#include "core/singleton.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_node.h"
#include "game/game_core.h"
#include "game/game_types.h"
#include "game/progress/game_state.h"
#include "game/startup/game_main.h"
#include "graphics/math/matrix.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "scene/scene_startup.h"
#include "scene/widgets/camera_object.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

cSampleServices::LeftoverSingletons::~LeftoverSingletons() {
    SingletoneBase::DestroyAll();
}

std::filesystem::path cSampleServices::Folder() {
    return std::filesystem::path(GAME_SAMPLE_BUILD_DIR) / "game";
}

std::filesystem::path cSampleServices::PackFolder() {
    return std::filesystem::path(GAME_SAMPLE_BUILD_DIR) / "packs";
}

cSampleServices::cSampleServices(const Setup& setup) {
    SeedRandom(1);
    Game() = GameState();
    // Init gets no folder argument, so the profile folder has to be in the config before it runs.
    cConfig::Instance()->SetValue("engine_directory", setup.profileFolder.string());
    cProfileManager::Instance()->Init(setup.makeProfile, nullptr, setup.profileVersion);
    StartScene();
    cTextManager::Instance();
    RegisterEngineTypes();
    RegisterGameObjectTypes();
    for (const std::string& group : setup.groups) {
        m_groups.push_back(std::make_unique<cResourceGroup>((setup.folder / group).string()));
    }
}

cSampleServices::~cSampleServices() {
    TearDownScene();
    m_game.reset();
    delete cCursorManager::InstancePointer();
    delete cProfileManager::InstancePointer();
    delete cGraphicsText::InstancePointer();
    delete cSoundPlayer::InstancePointer();
    delete cSoundManager::InstancePointer();
    m_groups.clear();
    Game() = GameState();
}

bool cSampleServices::LoadTextsAndFonts() {
    // The texts are loaded first and stay loaded even when the fonts are missing and the result is
    // false.
    cTextManager::Instance()->LoadTexts(ResourceHandle<cXmlResource>("strings"));
    const ResourceHandle<cXmlResource> config("game_config");
    const cXmlNode* fonts = config ? config->GetDocument().GetRoot().FindChild("fonts") : nullptr;
    if (!fonts) {
        LOG_WARNING("the sample game's game_config lists no fonts");
        return false;
    }
    for (const cXmlNode* font = fonts->GetFirstChild(); font; font = font->GetNext()) {
        cFontResource* resource =
            cResourceManager::Instance()->Find<cFontResource>(GetAttribute(*font, "name", ""));
        // A font whose resource is not found is left out without failing the call.
        if (!resource) continue;
        // A font without an id gets 0; an id that is not a number makes std::stoi throw.
        cGraphicsText::Instance()->AddFont(std::stoi(GetAttribute(*font, "id", "0")), resource);
        resource->Release();
    }
    return true;
}

void cSampleServices::AddScreenCamera() {
    auto* camera = new cCameraObject("camera", cSceneManager::Instance()->GetRoot());
    camera->GetCamera().SetOrtho(0, 0, 1024, 768, 1, 4000);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0, 0, -1800));
    LookAt(placement, Vec3(0, 0, 0));
    camera->GetCamera().SetView(placement);
}

cGameCore& cSampleServices::StartGame() {
    // On a second call the new game object is built before the old one is destroyed, and the
    // reference from the first call is no longer valid.
    m_game = std::make_unique<cGameCore>();
    return *m_game;
}
