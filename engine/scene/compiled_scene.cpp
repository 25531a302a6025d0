/*
 * Turns a tree of scene node descriptions into a flat run of bytes and back. The reader takes the
 * fields in exactly the order WriteNode puts them, so a change to one needs the same change in the
 * other. The stream's position is the only cursor through the data, and child nodes are read by
 * recursion with the same reader object. A failed step logs the place and reason through Fail, and
 * its false travels up the chains of && and the recursion, so the first damage ends the whole
 * read.
 */
#include "scene/compiled_scene.h"

#include <cstdint>
#include <cstring>

#include "core/files/stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"

namespace {

// The smallest encodings, which bound what a count may claim from the bytes left.
constexpr int kMinNodeBytes = 4 + 4 + 4 + 4 + 48 + 2 + 4 * 4;
// An empty string still costs its four-byte length, so the least animation is that length and one
// float.
constexpr int kMinAnimationBytes = 4 + 4;
constexpr int kMinPropertyBytes = 4 + 4;
// The loop byte, three floats and the lengths of two empty strings: 21 bytes.
constexpr int kMinClipBytes = 1 + 3 * 4 + 4 + 4;
// Deeper trees are refused: reading, writing and freeing recurse once per level.
constexpr int kMaxDepth = 1000;

class cCompiledSceneReader {
public:
    cCompiledSceneReader(cStream& in, const std::string& sceneName, int typeCount,
                         int objectType)
        : m_in(in), m_sceneName(sceneName), m_typeCount(typeCount), m_objectType(objectType) {}

    bool ReadNode(SceneNodeDesc& node, int depth) {
        // The root has depth 0, so a chain of 1001 nodes is accepted and the next one down is
        // refused.
        if (depth > kMaxDepth) return Fail("the tree is nested too deeply");
        int32_t type = 0;
        if (!ReadText(node.name, "a node's name") || !ReadInt(type, "a node's type") ||
            !ReadText(node.model, "a model name") || !ReadText(node.motion, "a motion name") ||
            !ReadMatrix(node.local) || !ReadBool(node.visible) || !ReadBool(node.enabled)) {
            return false;
        }
        // A bad type does not end the read, because the layout of the bytes is the same for each
        // type.
        node.type = CheckedType(type, node.name);
        uint32_t count = 0;
        // A node takes at least 82 bytes, so with 1000 bytes left a count of 12 passes (984) and
        // 13 fails (1066). The check has to come before resize, which allocates for the full
        // count.
        if (!ReadCount(count, kMinNodeBytes, "children")) return false;
        node.children.resize(count);
        for (SceneNodeDesc& child : node.children) {
            // Each child's complete subtree lies in the stream before this node's own animations,
            // properties and clips, so those can only be read after the loop.
            if (!ReadNode(child, depth + 1)) return false;
        }
        return ReadAnimations(node) && ReadProperties(node) && ReadClips(node);
    }

private:
    bool ReadAnimations(SceneNodeDesc& node) {
        uint32_t count = 0;
        if (!ReadCount(count, kMinAnimationBytes, "animations")) return false;
        node.animations.resize(count);
        for (AnimationDesc& animation : node.animations) {
            if (!ReadText(animation.name, "an animation") || !ReadFloat(animation.speed)) {
                return false;
            }
        }
        return true;
    }

    bool ReadProperties(SceneNodeDesc& node) {
        uint32_t count = 0;
        if (!ReadCount(count, kMinPropertyBytes, "properties")) return false;
        node.properties.resize(count);
        for (PropertyDesc& property : node.properties) {
            if (!ReadText(property.name, "a property") ||
                !ReadText(property.value, "a property")) {
                return false;
            }
        }
        return true;
    }

    bool ReadClips(SceneNodeDesc& node) {
        uint32_t count = 0;
        if (!ReadCount(count, kMinClipBytes, "clips")) return false;
        node.clips.resize(count);
        for (MotionClipDesc& clip : node.clips) {
            if (!ReadBool(clip.loop) || !ReadFloat(clip.first) || !ReadFloat(clip.last) ||
                !ReadFloat(clip.length) || !ReadText(clip.target, "a clip") ||
                !ReadText(clip.name, "a clip")) {
                return false;
            }
        }
        return true;
    }

    // With a type count of 5, the types 0 to 4 pass unchanged, while -1 and 5 become the object
    // type. The object type itself is returned without a check.
    int CheckedType(int32_t type, const std::string& nodeName) const {
        if (type >= 0 && type < m_typeCount) return type;
        LOG_WARNING("scene %s: node \"%s\" has the unknown type %d; it is built as a plain object",
                    m_sceneName.c_str(), nodeName.c_str(), int(type));
        return m_objectType;
    }

    // A short read counts as failure, so the target must not be used after false.
    bool ReadRaw(void* target, int size, const char* what) {
        if (m_in.Read(target, size) == size) return true;
        return Fail(std::string("it ends inside ") + what);
    }
    bool ReadInt(int32_t& value, const char* what) { return ReadRaw(&value, 4, what); }
    bool ReadFloat(float& value) { return ReadRaw(&value, 4, "a number"); }
    bool ReadBool(bool& value) {
        // The flag goes through a byte because a bool may only hold 0 or 1 in memory; here any
        // nonzero byte reads as true.
        uint8_t byte = 0;
        if (!ReadRaw(&byte, 1, "a flag")) return false;
        value = byte != 0;
        return true;
    }
    bool ReadText(std::string& text, const char* what) {
        if (ReadString(m_in, text)) return true;
        return Fail(std::string("the length of ") + what + " passes the end");
    }
    bool ReadMatrix(Matrix& m) {
        float values[12];
        if (!ReadRaw(values, sizeof(values), "a matrix")) return false;
        // The fourth column is not stored and keeps the identity's 0, 0, 0, 1. The twelve floats
        // run row by row: row 2, column 1 is values[7].
        m = kIdentityMatrix;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) m.m[row][column] = values[row * 3 + column];
        }
        return true;
    }
    bool ReadCount(uint32_t& count, int minEntryBytes, const char* what) {
        if (!ReadRaw(&count, 4, what)) return false;
        const int left = m_in.BytesLeft();
        // A negative number of bytes left must be ruled out first, since the cast would make it
        // huge. The product is taken in 64 bits because 60,000,000 nodes of 82 bytes would wrap in
        // 32 bits to about 625 million and could pass.
        if (left >= 0 && uint64_t(count) * uint64_t(minEntryBytes) <= uint64_t(left)) return true;
        return Fail(std::string("its count of ") + what + " (" + std::to_string(count) +
                    ") passes the end");
    }

    // Returns false in every case so that callers can log and leave in one statement. The position
    // logged is where reading stopped, which may lie behind the value at fault.
    bool Fail(const std::string& reason) {
        LOG_ERROR("scene %s is damaged at byte %d: %s", m_sceneName.c_str(),
                  m_in.GetPosition(), reason.c_str());
        return false;
    }

    cStream& m_in;
    // Held by reference, so the name must outlive the reader; ReadCompiledScene uses the reader
    // within a single expression.
    const std::string& m_sceneName;
    int m_typeCount;
    int m_objectType;
};

// The bytes go out as they lie in memory, so the little-endian form relies on a little-endian
// processor, as do the raw reads.
void WriteFloat(cStream& out, float value) {
    out.Write(&value, 4);
}

void WriteBool(cStream& out, bool value) {
    const uint8_t byte = value ? 1 : 0;
    out.Write(&byte, 1);
}

void WriteNode(cStream& out, const SceneNodeDesc& node) {
    WriteString(out, node.name);
    // The copy fixes the width at the four bytes the reader expects.
    const int32_t type = node.type;
    out.Write(&type, 4);
    WriteString(out, node.model);
    WriteString(out, node.motion);
    for (int row = 0; row < 4; ++row) {
        // Only three columns are kept; a matrix whose fourth column is not 0, 0, 0, 1 would not
        // come back the same.
        for (int column = 0; column < 3; ++column) WriteFloat(out, node.local.m[row][column]);
    }
    WriteBool(out, node.visible);
    WriteBool(out, node.enabled);
    // The count precedes its entries so that the reader can hold it against the bytes left; the
    // three lists below follow the same pattern.
    WriteUint32(out, uint32_t(node.children.size()));
    for (const SceneNodeDesc& child : node.children) WriteNode(out, child);
    WriteUint32(out, uint32_t(node.animations.size()));
    for (const AnimationDesc& animation : node.animations) {
        WriteString(out, animation.name);
        WriteFloat(out, animation.speed);
    }
    WriteUint32(out, uint32_t(node.properties.size()));
    for (const PropertyDesc& property : node.properties) {
        WriteString(out, property.name);
        WriteString(out, property.value);
    }
    WriteUint32(out, uint32_t(node.clips.size()));
    for (const MotionClipDesc& clip : node.clips) {
        WriteBool(out, clip.loop);
        WriteFloat(out, clip.first);
        WriteFloat(out, clip.last);
        WriteFloat(out, clip.length);
        WriteString(out, clip.target);
        WriteString(out, clip.name);
    }
}

}  // namespace

bool ReadCompiledScene(cStream& in, const std::string& sceneName, int typeCount, int objectType,
                       SceneNodeDesc& root) {
    // Clears what a reused root held, so that old values do not survive a read that fails halfway.
    // After success the stream stands just behind the root node, and any bytes that follow are
    // left unread.
    root = SceneNodeDesc();
    return cCompiledSceneReader(in, sceneName, typeCount, objectType).ReadNode(root, 0);
}

void WriteCompiledScene(cStream& out, const SceneNodeDesc& root) {
    WriteNode(out, root);
}
