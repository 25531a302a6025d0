// A scene resource put in place of the sample game's one of the same name while the object
// lives (a game made meanwhile applies it), so a test can open a game on a scene that lacks
// objects. The sample's resource is registered again afterwards.
#pragma once

#include <memory>
#include <string>

#include "core/files/memory_stream.h"
#include "core/resources/resource_registry.h"
#include "core/xml/xml_document.h"
#include "scene/scene_resource.h"

class SceneOverride {
public:
    // `nodes` are the scene's children, as they stand in a resource file.
    SceneOverride(const std::string& name, const std::string& nodes)
        : m_original(cResourceRegistry<cSceneResource>::Get().Find(name)) {
        const std::string text =
            "<resource name=\"" + name + "\" type=\"scene_resource\">" + nodes + "</resource>";
        cMemoryStream stream;
        stream.Write(text.data(), int(text.size()));
        stream.Seek(0, kSeekBegin);
        cXmlDocument document;
        document.Load(stream);
        m_scene = std::make_unique<cSceneResource>(name, ResourceSource());
        m_scene->InitFromXml(&document.GetRoot());
        m_scene->Register();
    }
    ~SceneOverride() {
        m_scene->Unregister();
        if (m_original) m_original->Register();
    }

    SceneOverride(const SceneOverride&) = delete;
    SceneOverride& operator=(const SceneOverride&) = delete;

private:
    cSceneResource* m_original;
    std::unique_ptr<cSceneResource> m_scene;
};
