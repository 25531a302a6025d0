// The XML form of a scene description: the "resource" element of a resource list, whose child
// elements are the root's children. An element's tag names its scene type; its attributes
// "name", "local" (twelve numbers, rows 0..3), "model", "motion", "enable" and "visible" fill
// the node, and every other attribute becomes a property. Child elements "add_motion" and
// "animation" add a clip and an animation speed; any other child element is a child node.
#pragma once

#include <string>

#include "core/factory.h"
#include "scene/scene_node_desc.h"

class cXmlNode;

// Builds `root` afresh: named `sceneName`, of type "object", identity, shown and enabled, with
// the element's children below it. A tag that names no type in `types` is logged and becomes
// an "object" node.
void ReadSceneXml(const cXmlNode& element, const std::string& sceneName, const cFactory& types,
                  SceneNodeDesc& root);
