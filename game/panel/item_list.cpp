/*
 * Keeps m_entries and m_used in step, so that entry i is the text of line i, whose row is
 * m_homes[i]. Layout takes over a page's lines, AddItem fills them, MarkFound counts them down,
 * and Update waits for the clip to end, fades the line and closes the gap. The lines are borrowed
 * from the page, so Clear or Reset has to run while the page still exists.
 */
#include "game/panel/item_list.h"

#include <algorithm>

#include "game/panel/panel_scene.h"
#include "scene/scene_object.h"
#include "sound/sound_player.h"

namespace {

Vec3 WorldTranslation(cSceneObject* object) {
    return object->GetTransform().GetWorld().Translation();
}

void SetAlpha(cSceneObject* object, float alpha) {
    object->SetColor({std::clamp(alpha, 0.0f, 1.0f), 1.0f, 1.0f, 1.0f});
}

}  // namespace

int FindStringIndex(const std::vector<std::string>& strings, const std::string& string) {
    const auto found = std::find(strings.begin(), strings.end(), string);
    return found == strings.end() ? -1 : int(found - strings.begin());
}

cItemList::cItemList() : m_crossout("crossout") {}

std::string cItemList::LineText(const std::string& text, int count) {
    if (text.empty()) return std::to_string(count);
    if (count > 1) return text + " x" + std::to_string(count);
    return text;
}

// Reset comes first because it puts the old page's lines back in their places before they are
// forgotten. A null page just leaves the list without one.
void cItemList::Layout(cSceneObject* page, const std::string& prefix) {
    if (page == m_parent) return;
    Reset();
    m_parent = page;
    if (!page) return;
    page->FindNumberedChildren(m_all, prefix, 0);
    m_free = m_all;
    for (cSceneObject* line : m_all)
        m_homes.push_back(line->GetTransform().GetLocal().Translation());
}

void cItemList::AddItem(const std::string& name, const std::string& text) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        ItemListEntry& entry = m_entries[i];
        if (entry.text != text) continue;
        ++entry.count;
        entry.names.push_back(name);
        m_used[i]->SetProperty("text", LineText(text, entry.count));
        return;
    }
    if (m_free.empty()) return;
    m_entries.push_back({text, {name}, {}, 1});
    // The line object and its row are independent: with five lines the first entry takes m_all[4]
    // but stands in row 0.
    cSceneObject* line = m_free.back();
    m_free.pop_back();
    line->SetProperty("text", LineText(text, 1));
    line->GetAnimationController().PlayAnimation("reset");
    const Vec3 home = m_homes[m_used.size()];
    m_used.push_back(line);
    Matrix local = line->GetTransform().GetWorld();
    local.SetRow(3, {home.x, home.y, -200.0f});
    line->GetTransform().SetLocal(local);
    line->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

// For a line holding a and b: a leaves 1, a again changes nothing, b leaves 0 and crosses it out.
// The flag counted tells a name that is used up, which gives null, from one that no line knows.
cSceneObject* cItemList::MarkFound(const std::string& name) {
    bool counted = false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        ItemListEntry& entry = m_entries[i];
        if (FindStringIndex(entry.names, name) < 0) continue;
        counted = true;
        // Each object counts once: finding it again, or finding more than the line holds,
        // must not count another line down or cross this one out twice.
        const auto holds = std::count(entry.names.begin(), entry.names.end(), name);
        const auto done = std::count(entry.found.begin(), entry.found.end(), name);
        if (entry.count <= 0 || done >= holds) continue;
        entry.found.push_back(name);
        cSceneObject* line = m_used[i];
        if (--entry.count > 0) {
            line->SetProperty("text", LineText(entry.text, entry.count));
            return nullptr;
        }
        line->GetAnimationController().PlayAnimation("complete");
        // The sound goes with the clip: if "complete" did not start, it is left out.
        if (line->GetAnimationController().IsAnimationPlaying("complete") && m_crossout) {
            cSoundPlayer::Instance()->Play(m_crossout, false);
        }
        m_fades.push_back({int(i), kFadeTime});
        return nullptr;
    }
    if (counted || !m_parent) return nullptr;
    return m_parent->FindChild(name);
}

void cItemList::Update(float dt) {
    UpdateMoves(dt);
    for (size_t i = 0; i < m_fades.size();) {
        if (UpdateFade(m_fades[i], dt)) {
            // RemoveLine also erases this fade, so the next one is now at i.
            RemoveLine(m_fades[i].index);
        } else {
            ++i;
        }
    }
}

void cItemList::UpdateMoves(float dt) {
    for (size_t i = 0; i < m_moves.size();) {
        LineMove& move = m_moves[i];
        move.timeLeft -= dt;
        panel_scene::SetWorldTranslation(
            *move.line, WorldTranslation(move.line) + move.delta * (dt / move.duration));
        if (move.timeLeft > 0.0f) {
            ++i;
            continue;
        }
        const Vec3 at = WorldTranslation(move.line);
        // Rounding and the last step's overshoot end here; z stays as it is.
        panel_scene::SetWorldTranslation(*move.line, {move.target.x, move.target.y, at.z});
        m_moves.erase(m_moves.begin() + long(i));
    }
}

bool cItemList::UpdateFade(Fade& fade, float dt) {
    cSceneObject* line = m_used[size_t(fade.index)];
    if (line->GetAnimationController().IsAnyAnimationPlaying()) return false;
    fade.time -= dt;
    // The time starts at 0.5, so twice the time runs from 1 to 0: 0.2 s left gives an alpha of
    // 0.4.
    SetAlpha(line, 2.0f * fade.time);
    return fade.time <= 0.0f;
}

// The moves are started before the erase, while j still matches the rows. Fades hold row numbers,
// so those further down drop by one: after row 1 goes, a fade of row 3 is one of row 2.
void cItemList::RemoveLine(int index) {
    for (size_t j = size_t(index) + 1; j < m_used.size(); ++j) {
        MoveUp(m_used[j], m_homes[j - 1] - m_homes[j]);
    }
    cSceneObject* line = m_used[size_t(index)];
    m_entries.erase(m_entries.begin() + index);
    m_used.erase(m_used.begin() + index);
    m_free.push_back(line);
    std::erase_if(m_fades, [&](const Fade& fade) { return fade.index == index; });
    for (Fade& fade : m_fades) {
        if (fade.index > index) --fade.index;
    }
}

void cItemList::MoveUp(cSceneObject* line, const Vec3& delta) {
    for (LineMove& move : m_moves) {
        if (move.line != line) continue;
        // The line still slides: it goes one more place on from where it was going.
        move.delta += delta;
        move.target += delta;
        // Distance and time grow together, which keeps the speed for evenly spaced rows: 20 units
        // in 0.5 s become 40 in 1 s.
        move.timeLeft += kMoveTime;
        move.duration += kMoveTime;
        return;
    }
    m_moves.push_back({delta, WorldTranslation(line) + delta, line, kMoveTime, kMoveTime});
}

// Reset leaves the texts as they are and forgets which lines were used, so they are blanked first.
void cItemList::Clear() {
    for (cSceneObject* line : m_used) {
        line->SetProperty("text", "");
        m_free.push_back(line);
    }
    m_used.clear();
    Reset();
}

void cItemList::ClearIfParent(const cSceneObject* page) {
    if (m_parent && m_parent == page) Clear();
}

// Each line goes home as a plain translation, without rotation or scale. This needs m_homes and
// m_all, so they are cleared after the loop.
void cItemList::Reset() {
    m_moves.clear();
    m_fades.clear();
    m_entries.clear();
    for (size_t i = 0; i < m_all.size(); ++i) {
        Matrix local;
        MakeTranslationMatrix(local, m_homes[i]);
        m_all[i]->GetTransform().SetLocal(local);
    }
    m_parent = nullptr;
    m_homes.clear();
    m_used.clear();
    m_free.clear();
    m_all.clear();
}
