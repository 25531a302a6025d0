/*
 * Registers the scene types, loads two resource files of the source tree as scenes, makes the
 * progress current and only then creates the panel under the scene root. Tear-down destroys the
 * singletons before the scenes are unregistered.
 */
#include "game/support/panel_scene_fixture.h"

#include "core/singleton.h"
#include "core/xml/xml_document.h"
#include "game/game_types.h"
#include "game/support/panel_fixtures.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource_types.h"
#include "scene/scene_types.h"
#include "support/source_file.h"

namespace panel_fixtures {

PanelSceneTest::PanelSceneTest(bool withGameTypes) {
    cSceneManager* manager = cSceneManager::Instance();
    RegisterEngineSceneTypes(manager->GetTypeTable());
    if (withGameTypes) RegisterGameObjectTypes();
    RegisterSceneResourceTypes();
    AddScenes("demo/data/game/gamepanel.resource");
    AddScenes("demo/data/shell/options.resource");
    m_progress.Activate();
    m_panel = new cGamePanel(nullptr);
    m_panel->SetParent(manager->GetRoot(), false);
    manager->Update(0.0f);  // attaches the options window
}

PanelSceneTest::~PanelSceneTest() {
    // The scenes stay registered while the singletons go; m_scenes frees them only after this body
    // has run.
    SingletoneBase::DestroyAll();
    for (auto& scene : m_scenes) scene->Unregister();
}

void PanelSceneTest::AddScenes(const std::string& path) {
    cXmlDocument document(*StreamOf(testing_support::ReadSourceFile(path)));
    for (cXmlNode* node = document.GetRoot().GetFirstChild(); node; node = node->GetNext()) {
        if (node->name != "resource") continue;
        auto scene =
            std::make_unique<cSceneResource>(GetAttribute(*node, "name", ""), ResourceSource());
        // Filled before it is registered, so a lookup by name cannot find an empty scene.
        scene->InitFromXml(node);
        scene->Register();
        m_scenes.push_back(std::move(scene));
    }
}

}  // namespace panel_fixtures
