// The compiled form of a scene description, as packs store it: one root node, little-endian,
// with no header. A node is its name, type index, model and motion (strings: a u32 byte count
// and the bytes), twelve floats of the local matrix (rows 0..3, three columns each), the visible
// and enabled bytes, then counted lists of child nodes, animations {name, speed}, properties
// {name, value} and clips {loop byte, first, last, length, target, name}.
#pragma once

#include <string>

#include "scene/scene_node_desc.h"

class cStream;

// Reads one root node from the stream's position. Every count and length is checked against
// the bytes left before anything is allocated; a type index outside 0..typeCount-1 is logged
// and becomes objectType, so the node is built as a plain object. False (logged, naming
// `sceneName`) for damaged data; `root` is then unspecified.
bool ReadCompiledScene(cStream& in, const std::string& sceneName, int typeCount, int objectType,
                       SceneNodeDesc& root);

void WriteCompiledScene(cStream& out, const SceneNodeDesc& root);
