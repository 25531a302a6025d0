/*
 * Makes, shows and deletes the diary's list pages and flies an effect from a found object to its
 * picture on the page. Requests from another thread wait in m_pending; Update records its own
 * thread as the update thread and carries them out in order. FlyToList counts the object down in
 * the item list and starts a flight, Update moves it and DrawFlights renders its effect. Flights
 * hold plain pointers to a picture and to a model controller, so DeletePage and EndFlightsFrom
 * drop the flights that depend on what is going away.
 */
#include "game/panel/list_pages.h"

#include <algorithm>
#include <set>

#include "game/panel/effect_library.h"
#include "game/panel/item_list.h"
#include "game/progress/game_progress.h"
#include "graphics/particles/particle_system.h"
#include "scene/object_visual.h"
#include "scene/scene_manager.h"
#include "scene/scene_object.h"
#include "shell/shell_scene.h"

cListPages::cListPages(cItemList& list, const cEffectLibrary& effects, cSceneObject* clipOwner,
                       cSceneObject* diary, cSceneObject* defaultPage)
    : m_list(list), m_effects(effects), m_clipOwner(clipOwner), m_diary(diary) {
    // The empty name stands for the default page, which may be null. Creating or removing a page
    // by that name is refused, so this entry stays.
    m_pages[""] = defaultPage;
}

cListPages::~cListPages() = default;

// FindPage locks m_lock again while it is held here, so it has to be a recursive mutex. For an
// unknown name the pages are all hidden and the list stays on the page it had.
void cListPages::ShowList(const std::string& name) {
    std::lock_guard lock(m_lock);
    if (OnUpdateThread()) MakePendingPages();
    cSceneObject* shown = FindPage(name);
    for (const auto& [pageName, page] : m_pages) {
        if (page && page != shown) page->SetVisible(false);
    }
    if (!shown) return;
    if (!shown->IsVisible()) shown->SetSkipDrawOnce(true);
    shown->SetVisible(true);
    m_list.Layout(shown, kLinePrefix);
}

void cListPages::HidePages() {
    std::lock_guard lock(m_lock);
    for (const auto& [name, page] : m_pages) {
        if (page && page->IsVisible()) page->SetVisible(false);
    }
}

void cListPages::CreateListPage(const std::string& name) {
    if (name.empty()) return;
    std::lock_guard lock(m_lock);
    if (OnUpdateThread()) {
        MakePage(name);
    } else {
        m_pending.emplace_back(name, true);
    }
}

void cListPages::RemoveListPage(const std::string& name) {
    if (name.empty()) return;
    std::lock_guard lock(m_lock);
    if (OnUpdateThread()) {
        // A creation still in the queue has to run first, or it would bring the page back after
        // the removal.
        MakePendingPages();
        DeletePage(name);
    } else {
        m_pending.emplace_back(name, false);
    }
}

cSceneObject* cListPages::FindPage(const std::string& name) {
    std::lock_guard lock(m_lock);
    const auto found = m_pages.find(name);
    return found == m_pages.end() ? nullptr : found->second;
}

// Replaces out with the page's children, or leaves it as it was when there is no progress or no
// such page.
void cListPages::GetIspyListPage(std::vector<cSceneObject*>& out) {
    const cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    std::lock_guard lock(m_lock);
    if (OnUpdateThread()) MakePendingPages();
    if (cSceneObject* page = FindPage(progress->ispyListName)) out = page->GetChildren().GetList();
}

// Call with m_lock held. Requests run in the order they came: a create followed by a remove of the
// same new name leaves no page.
void cListPages::MakePendingPages() {
    std::vector<std::pair<std::string, bool>> pending;
    pending.swap(m_pending);
    for (const auto& [name, create] : pending) {
        if (create) {
            MakePage(name);
        } else {
            DeletePage(name);
        }
    }
}

void cListPages::MakePage(const std::string& name) {
    if (m_pages.count(name) || !m_diary) return;
    auto* page = new cSceneObject(name, nullptr);
    ApplySceneResource(*page, name);
    // Shown by ShowList only: a page made when the script is read must not stand on the diary
    // outside its search (a panel that has not played its list clips yet holds the diary up).
    page->SetVisible(false);
    page->SetParent(m_diary, false);
    m_pages[name] = page;
}

void cListPages::DeletePage(const std::string& name) {
    const auto found = m_pages.find(name);
    if (found == m_pages.end()) return;
    cSceneObject* page = found->second;
    m_pages.erase(found);
    // The list lets go while the page's lines still exist, since clearing writes to them.
    m_list.ClearIfParent(page);
    // A flight towards the page's picture would otherwise follow a deleted line.
    std::erase_if(m_flights, [&](const FlyingItem& flight) {
        return flight.line && flight.line->IsBelow(page);
    });
    page->SetParent(nullptr, false);
    cSceneManager::Instance()->DeleteLater(page);
}

void cListPages::FlyToList(const std::string& name, const Matrix& objectMatrix,
                           const cModelController* emitter) {
    // Comes before the emitter is checked, so a find without an emitter still counts. An object
    // counted by a text line gives null here, and its flight then stays at the object.
    cSceneObject* line = m_list.MarkFound(name);
    if (!emitter) return;
    const Vec3 from = objectMatrix.Translation();
    const Matrix destination = line ? line->GetTransform().GetWorld() : objectMatrix;
    FlyingItem flight;
    flight.from = from;
    flight.to = destination.Translation();
    flight.line = line;
    flight.emitter = emitter;
    flight.effect = m_effects.Start(line ? "diary_enable" : "ispy", from, &flight.effectWorld);
    flight.effectWorld.SetRow(3, from);
    // An effect without a "play" preset never runs; the flight keeps its own clock instead.
    if (flight.effect && !flight.effect->IsPlaying()) flight.effect.reset();
    if (flight.effect) {
        flight.effect->SetDurationAndTimeLeft(kFlightEffectTime);
        // A looping preset would keep the flight, and everything waiting for it, going for ever.
        if (flight.effect->IsLooping()) flight.effect->StopLooping();
        if (!line) {
            flight.effect->SetEmitterModel(emitter);
            flight.effect->SetSurfaceOnly(false);
        }
    }
    if (line) {
        if (!line->IsVisible()) line->SetSkipDrawOnce(true);
        line->SetVisible(true);
        // Transparent at first; UpdateFlight raises the alpha.
        line->SetColor({0.0f, 1.0f, 1.0f, 1.0f});
    }
    m_flights.push_back(std::move(flight));
    if (m_clipOwner) {
        m_clipOwner->GetMotionController().PlayMotion(name);
        m_clipOwner->GetAnimationController().PlayAnimation(name);
    }
}

namespace {

void CollectModels(const cSceneObject& object, std::set<const cModelController*>& models) {
    if (const cObjectVisual* visual = object.GetVisual()) {
        if (const cModelController* model = visual->GetModelController()) models.insert(model);
    }
    for (const cSceneObject* child : object.GetChildren().GetList()) CollectModels(*child, models);
}

}  // namespace

// Ends the flights whose emitter belongs to root or to an object below it. Their pictures are put
// at the end of the path and made opaque here, as no later step would do it. Call it while the
// objects still exist.
void cListPages::EndFlightsFrom(const cSceneObject& root) {
    if (m_flights.empty()) return;
    std::set<const cModelController*> models;
    CollectModels(root, models);
    std::erase_if(m_flights, [&](const FlyingItem& flight) {
        if (!models.count(flight.emitter)) return false;
        if (flight.line) {
            Matrix world = flight.line->GetTransform().GetWorld();
            world.SetRow(3, flight.to);
            flight.line->GetTransform().SetWorldMatrix(world);
            flight.line->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
        return true;
    });
}

void cListPages::Update(float dt) {
    // Comes before the loop because carrying out a removal can erase flights.
    TakeOverPages();
    for (FlyingItem& flight : m_flights) UpdateFlight(flight, dt);
    std::erase_if(m_flights, IsOver);
}

void cListPages::TakeOverPages() {
    std::lock_guard lock(m_lock);
    m_updateThread = std::this_thread::get_id();
    MakePendingPages();
}

void cListPages::UpdateFlight(FlyingItem& flight, float dt) {
    flight.time += dt;
    const float f = std::clamp(flight.time / flight.duration, 0.0f, 1.0f);
    if (flight.line) {
        // The line follows the effect one frame behind and fades in over the first half.
        Matrix world = flight.line->GetTransform().GetWorld();
        const Vec3 at = flight.effectWorld.Translation();
        world.SetRow(3, {at.x, at.y, -1400.0f});
        flight.line->GetTransform().SetWorldMatrix(world);
        flight.line->SetColor({std::clamp(2.0f * f, 0.0f, 1.0f), 1.0f, 1.0f, 1.0f});
    }
    // Without a picture from and to are equal, so the effect stays in place.
    flight.effectWorld.SetRow(3, flight.from + (flight.to - flight.from) * f);
    if (flight.effect) {
        flight.effect->SetWorldMatrix(flight.effectWorld);
        flight.effect->Update(dt);
    }
}

// A flight with an effect ends when that stops playing, whatever the clock says; the clock decides
// for one without.
bool cListPages::IsOver(const FlyingItem& flight) {
    if (flight.effect) return !flight.effect->IsPlaying();
    return flight.time >= kFlightEffectTime;
}

// A flight without an effect draws nothing here; its picture is a scene object of the page.
void cListPages::DrawFlights() {
    for (FlyingItem& flight : m_flights) {
        if (flight.effect) flight.effect->Render();
    }
}
