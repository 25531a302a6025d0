/*
 * Polls the cheat keys in two places: Update handles those that act on the hint and search,
 * ProcessInput those that restart or leave a location. Leaving only names the next location and
 * sets the quick switch; the change itself is not made here.
 */
#include "game/location/location_cheats.h"

#include <cstdlib>
#include <string>

#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "game/location/game_flow.h"
#include "game/location/location_access.h"
#include "game/location/location_context.h"
#include "game/location/location_search.h"
#include "game/location/played_location.h"
#include "game/windows/diary_map_form.h"

using location_access::Panel;

namespace {

// Location names of the form "location<N>" reach location 1 to 14 with F5 and F6.
constexpr size_t kLocationPrefixLength = 8;
constexpr int kLastLocationNumber = 14;

// The number after "location" in the name; 0 without one, also for a shorter name.
int LocationNumber(const std::string& name) {
    // The prefix text itself is not compared, only skipped: "location12" gives 12 and "location"
    // gives 0. A shorter name must stop here, as the pointer would start past its end.
    if (name.size() < kLocationPrefixLength) return 0;
    return std::atoi(name.c_str() + kLocationPrefixLength);
}

}  // namespace

bool cLocationCheats::IsPressed(int code) {
    return cProfileManager::Instance()->GetCheatMode() &&
           cInputManager::Instance()->IsKeyPressed(code);
}

void cLocationCheats::Update() {
    if (IsPressed(kKeyF4)) location_access::FillHint();
    if (IsPressed(kKeyF3)) m_search.End();
}

bool cLocationCheats::ProcessInput() {
    if (IsPressed(kKeyF2)) {
        // Search mode, item lists and the search flag are cleared before Restart, which shows the
        // location again.
        m_flow.SetIspyMode(std::string(), false, false);
        if (Panel()) Panel()->ClearItemList();
        m_search.ClearList();
        Game().searchStarted = false;
        if (cPlayedLocation* location = m_flow.GetCurrent()) location->Restart();
    }
    // F2 is handled above this test, so it also works from a location that is not the current one.
    if (!m_location.IsCurrent()) return false;
    const int number = LocationNumber(m_location.GetLocationName());
    std::string next;
    if (IsPressed(kKeyF5) && number >= 2) {
        next = "location" + std::to_string(number - 1);
    }
    // A name without a number counts as 0, so F6 leads to location1. At 14 F6 does nothing, at 1
    // F5 does nothing.
    if (IsPressed(kKeyF6) && number < kLastLocationNumber) {
        next = "location" + std::to_string(number + 1);
    }
    if (next.empty()) return false;
    // Flying found objects draw from this location's objects, so their flights end before it is
    // left.
    m_location.EndFlights();
    if (g_diaryMap) g_diaryMap->Show();
    Game().quickSwitch = true;
    m_location.SetNextLocation(next);
    return true;
}
