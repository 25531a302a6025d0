// The list of things to find in a hidden-object search, shown as text lines on a diary page.
// Each line names one kind of item and, while several are left, how many ("Applex3"). The
// last item of a kind found crosses the line out, fades it and moves the lines below it up.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "graphics/math/vec3.h"
#include "sound/sound_resource.h"

class cSceneObject;

struct ItemListEntry {
    std::string text;
    // The object names counted by this line, and those already found.
    std::vector<std::string> names;
    std::vector<std::string> found;
    int count = 0;
};

struct LineMove {
    Vec3 delta;
    // Only x and y are used.
    Vec3 target;
    cSceneObject* line = nullptr;
    float timeLeft = 0.0f;
    float duration = 0.0f;
};

class cItemList {
public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kMoveTime = 0.5f;

    cItemList();

    // Lays the list out on the page's lines prefix0, prefix1, ...; nothing when it is on that
    // page already.
    void Layout(cSceneObject* page, const std::string& prefix);
    // One more object of the kind with that text; nothing shows when every line is taken.
    void AddItem(const std::string& name, const std::string& text);
    // Counts the object down once. For a name no line counts, the page's child of that name
    // (its picture), or null.
    cSceneObject* MarkFound(const std::string& name);
    void Update(float dt);
    void Clear();
    void ClearIfParent(const cSceneObject* page);
    bool IsIdle() const { return m_fades.empty() && m_moves.empty(); }
    void Reset();

    cSceneObject* GetParent() const { return m_parent; }
    const std::vector<ItemListEntry>& GetEntries() const { return m_entries; }
    const std::vector<cSceneObject*>& GetUsedLines() const { return m_used; }

    // T, "T xN" while several are left (the count apart from the word), or N alone for an
    // empty text.
    static std::string LineText(const std::string& text, int count);

private:
    struct Fade {
        int index = 0;
        float time = 0.0f;
    };

    bool UpdateFade(Fade& fade, float dt);
    void RemoveLine(int index);
    void MoveUp(cSceneObject* line, const Vec3& delta);
    void UpdateMoves(float dt);

    cSceneObject* m_parent = nullptr;
    ResourceHandle<cSoundResource> m_crossout;
    std::vector<Vec3> m_homes;
    std::vector<cSceneObject*> m_used;
    std::vector<cSceneObject*> m_free;
    std::vector<cSceneObject*> m_all;
    std::vector<ItemListEntry> m_entries;
    std::vector<Fade> m_fades;
    std::vector<LineMove> m_moves;
};

// Index of the first equal string, -1 when absent.
int FindStringIndex(const std::vector<std::string>& strings, const std::string& string);
