// The diary pages that item lists are shown on, and the flights of found objects to their
// lines. The empty list name is the panel's own page; other pages are built from the scene of
// the same name under the panel's "diary". A found object either counts its line down in
// place or, when the page shows a picture of it, flies there with an effect.
// Pages are created and deleted on the thread that updates the panel; a request from any
// other thread (a location being built) waits for the next update.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "graphics/math/matrix.h"

class cEffectLibrary;
class cItemList;
class cModelController;
class cParticleSystem;
class cSceneObject;

struct FlyingItem {
    Vec3 from;
    Vec3 to;
    // The page's picture of the object, or null.
    cSceneObject* line = nullptr;
    const cModelController* emitter = nullptr;
    // Null when the effect could not be made: the flight then ends on its own clock.
    std::unique_ptr<cParticleSystem> effect;
    Matrix effectWorld = kIdentityMatrix;
    float time = 0.0f;
    float duration = 0.8f;
};

class cListPages {
public:
    static constexpr const char* kLinePrefix = "text_items_";
    // How long a flight's effect plays, and so the whole flight.
    static constexpr float kFlightEffectTime = 2.0f;

    // clipOwner plays the clips named like a found item; diary is the parent of made pages.
    cListPages(cItemList& list, const cEffectLibrary& effects, cSceneObject* clipOwner,
               cSceneObject* diary, cSceneObject* defaultPage);
    ~cListPages();

    // Shows the named page with the list laid out on it, and hides every other page.
    void ShowList(const std::string& name);
    void HidePages();
    void CreateListPage(const std::string& name);
    void RemoveListPage(const std::string& name);
    cSceneObject* FindPage(const std::string& name);
    // The children of the page of the current hidden-object list; out stays as it was
    // without one.
    void GetIspyListPage(std::vector<cSceneObject*>& out);

    void FlyToList(const std::string& name, const Matrix& objectMatrix,
                   const cModelController* emitter);
    bool HasFlyingItems() const { return !m_flights.empty(); }
    // Ends at once the flights whose effect rises from an object of root's subtree, which is
    // about to be reset or deleted; their pictures are put in their places.
    void EndFlightsFrom(const cSceneObject& root);

    // Main thread, every frame: pages asked for from other threads, then the flights.
    void Update(float dt);
    // Main thread, before the first update when a page is needed at once (a game restored in
    // the middle of a search): this thread makes the pages from now on, the pending ones now.
    void TakeOverPages();
    void DrawFlights();

private:
    // No thread counts before the first update.
    bool OnUpdateThread() const { return std::this_thread::get_id() == m_updateThread; }
    void MakePendingPages();
    void MakePage(const std::string& name);
    void DeletePage(const std::string& name);
    void UpdateFlight(FlyingItem& flight, float dt);
    static bool IsOver(const FlyingItem& flight);

    cItemList& m_list;
    const cEffectLibrary& m_effects;
    cSceneObject* m_clipOwner;
    cSceneObject* m_diary;
    std::map<std::string, cSceneObject*> m_pages;
    std::vector<FlyingItem> m_flights;

    std::thread::id m_updateThread;
    // Guards the page map and the requests, which a builder thread may reach.
    mutable std::recursive_mutex m_lock;
    // Requests from other threads, in order: true creates, false removes.
    std::vector<std::pair<std::string, bool>> m_pending;
};
