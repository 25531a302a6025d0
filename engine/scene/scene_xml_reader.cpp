/*
 * Turns the XML of a scene into a tree of node descriptions by walking the elements recursively.
 * For each element the tag is looked up in the type table, then the attributes are sorted into
 * fields or properties, then the children become clips, animation speeds or further nodes. Sibling
 * order in the XML is kept in the lists.
 */
#include "scene/scene_xml_reader.h"

#include <cstdio>
#include <cstdlib>

#include "core/log.h"
#include "core/strings.h"
#include "core/xml/xml_node.h"

namespace {

// The comparison is exact: "True", "yes" and an empty text all count as false.
bool IsTrue(const std::string& text) {
    return text == "1" || text == "true";
}

// Reads the leading number and ignores what follows, so "1.5x" gives 1.5; text without a number
// gives 0.
float ToFloat(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

// Numbers that are missing or do not parse keep the identity's values from there on.
void ReadLocal(const std::string& text, Matrix& local) {
    float v[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::sscanf(text.c_str(), "%f %f %f %f %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3],
                &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
    local = kIdentityMatrix;
    for (int row = 0; row < 4; ++row) {
        // Twelve numbers fill three columns of four rows, so row 3, column 1 takes v[10]; the
        // fourth column keeps the identity's 0, 0, 0, 1.
        for (int column = 0; column < 3; ++column) local.m[row][column] = v[row * 3 + column];
    }
}

class cSceneXmlReader {
public:
    cSceneXmlReader(const std::string& sceneName, const cFactory& types)
        : m_sceneName(sceneName), m_types(types), m_objectType(types.IndexOf("object")) {}

    // Treats every child element as a node. An "add_motion" directly below the scene's element is
    // therefore looked up as a type tag and not read as a clip of the root.
    void ReadChildren(const cXmlNode& element, SceneNodeDesc& node) {
        for (const cXmlNode* child = element.GetFirstChild(); child; child = child->GetNext()) {
            ReadNode(*child, node.children.emplace_back());
        }
    }

    int ObjectType() const { return m_objectType; }

private:
    void ReadNode(const cXmlNode& element, SceneNodeDesc& node) {
        node.type = TypeOf(element);
        for (const cXmlNode* attribute = element.GetFirstAttribute(); attribute;
             attribute = attribute->GetNext()) {
            ReadAttribute(attribute->name, attribute->value, node);
        }
        for (const cXmlNode* child = element.GetFirstChild(); child; child = child->GetNext()) {
            if (child->name == "add_motion") {
                node.clips.push_back(ReadClip(*child));
            } else if (child->name == "animation") {
                node.animations.push_back(
                    {GetAttribute(*child, "name", ""), ToFloat(GetAttribute(*child, "speed", "1"))});
            } else {
                // The new node's reference stays good during the recursion, which adds only to
                // that node's own lists and not to this one.
                ReadNode(*child, node.children.emplace_back());
            }
        }
    }

    static void ReadAttribute(const std::string& name, const std::string& value,
                              SceneNodeDesc& node) {
        if (name == "name") {
            node.name = value;
        } else if (name == "local") {
            ReadLocal(value, node.local);
        } else if (name == "model") {
            node.model = value;
        } else if (name == "motion") {
            // Only the motion name is lowercased; the model name and the property values keep
            // their case.
            node.motion = ToLower(value);
        } else if (name == "enable") {
            // A present attribute with any text but "1" or "true" switches the flag off, while an
            // absent one leaves the description's default.
            node.enabled = IsTrue(value);
        } else if (name == "visible") {
            node.visible = IsTrue(value);
        } else {
            node.properties.push_back({name, value});
        }
    }

    static MotionClipDesc ReadClip(const cXmlNode& element) {
        MotionClipDesc clip;
        clip.name = GetAttribute(element, "name", "");
        clip.first = ToFloat(GetAttribute(element, "first", "0"));
        clip.last = ToFloat(GetAttribute(element, "last", "0"));
        clip.length = ToFloat(GetAttribute(element, "length", "0"));
        clip.target = GetAttribute(element, "target", "");
        clip.loop = IsTrue(GetAttribute(element, "loop", ""));
        return clip;
    }

    int TypeOf(const cXmlNode& element) const {
        const int type = m_types.IndexOf(element.name);
        if (type >= 0) return type;
        LOG_WARNING("scene %s: the tag <%s> names no scene type; it is built as a plain object",
                    m_sceneName.c_str(), element.name.c_str());
        return m_objectType;
    }

    // Held by reference, as is the type table, so a reader must not outlive the call that made it.
    const std::string& m_sceneName;
    const cFactory& m_types;
    int m_objectType;
};

}  // namespace

void ReadSceneXml(const cXmlNode& element, const std::string& sceneName, const cFactory& types,
                  SceneNodeDesc& root) {
    cSceneXmlReader reader(sceneName, types);
    // Clears whatever the caller's node held, so that old children or properties do not mix with
    // the new ones.
    root = SceneNodeDesc();
    root.name = sceneName;
    root.type = reader.ObjectType();
    reader.ReadChildren(element, root);
}
