// The cheat keys of a stand-in location: live only in cheat mode, F5 and F6 only on the location
// being played, F2 restarting the location being played whichever location takes the key.
#include "game/location/location_cheats.h"

#include <gtest/gtest.h>

#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "game/location/game_flow.h"
#include "game/location/location_objects.h"
#include "game/location/location_search.h"
#include "game/location/support/location_part_test.h"
#include "game/progress/game_state.h"
#include "game/support/recording_panel.h"
#include "platform/events.h"

namespace {

using location_testing::RecordingLocation;

// Two locations are kept apart on purpose: `location` is the one whose cheats take the key,
// `played` the one the flow finds. Their separate call records show which of them a key acted on.
class LocationCheatsTest : public location_testing::LocationPartTest {
protected:
    LocationCheatsTest() {
        cProfileManager::Instance()->SetCheatMode(true);
        // The constructor's body runs after all members are made, so playedSearch exists by now
        // although it is declared further down.
        played.search = &playedSearch;
    }
    ~LocationCheatsTest() override {
        cProfileManager::Instance()->SetCheatMode(false);
        // Every key up again, and seen so.
        for (int key : m_down) Send(platform::EventType::KeyUp, key);
        // The input manager is shared by all tests; a key still down here would be down for the
        // next one too.
        cInputManager::Instance()->Update(0.0f);
        cInputManager::Instance()->Update(0.0f);
    }

    // The key goes down in this frame.
    void Press(int key) {
        // The event alone is not enough: the Update that follows makes the press count for this
        // frame. The key then stays down until a test or the destructor releases it.
        Send(platform::EventType::KeyDown, key);
        m_down.push_back(key);
        cInputManager::Instance()->Update(0.0f);
    }
    static void Send(platform::EventType type, int key) {
        platform::Event event;
        event.type = type;
        event.key = key;
        cInputManager::Instance()->HandleEvent(event);
    }

    game_testing::RecordingPanel panel;
    // The location being played, which the flow finds.
    RecordingLocation played{"location3"};
    cLocationObjects playedObjects{played};
    cLocationSearch playedSearch{played, playedObjects};
    cGameFlow flow{[this]() -> cPlayedLocation* { return &played; }};
    cLocationObjects objects{location};
    cLocationSearch search{location, objects};
    cLocationCheats cheats{location, search, flow};

private:
    std::vector<int> m_down;
};

TEST_F(LocationCheatsTest, F5AndF6GoToTheNeighbouringLocationOfTheOneBeingPlayed) {
    // An empty call list means that the key is not taken. F5 has nowhere to go from location1 nor
    // F6 from location14, while F6 leads from a name without a number, "yard", to location1. The
    // last row repeats the first with a location that is not the one being played.
    const struct {
        const char* name;
        int key;
        bool current;
        const char* calls;
    } cases[] = {
        {"location1", cLocationCheats::kKeyF6, true, "end flights, next location2"},
        {"location1", cLocationCheats::kKeyF5, true, ""},
        {"location14", cLocationCheats::kKeyF6, true, ""},
        {"location14", cLocationCheats::kKeyF5, true, "end flights, next location13"},
        {"yard", cLocationCheats::kKeyF6, true, "end flights, next location1"},
        {"location1", cLocationCheats::kKeyF6, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.key));
        // A new location and new cheats for each case start with an empty call record; the search
        // and the flow are shared.
        RecordingLocation at(c.name);
        at.current = c.current;
        cLocationCheats keys(at, search, flow);
        // A case that leaves its location turns this on, so it is cleared before the next one is
        // judged.
        Game().quickSwitch = false;
        Press(c.key);
        const bool left = *c.calls != '\0';
        EXPECT_EQ(keys.ProcessInput(), left);
        EXPECT_EQ(at.Calls(), c.calls);
        EXPECT_EQ(Game().quickSwitch, left);
        // Without a release seen by the input manager, the last two cases, both F6, would be one
        // long press.
        Send(platform::EventType::KeyUp, c.key);
        cInputManager::Instance()->Update(0.0f);
    }
}

TEST_F(LocationCheatsTest, F2RestartsTheLocationBeingPlayedAndEndsTheSearch) {
    location.AddObject("shell", {{"ispy", "true"}});
    objects.Sort(search);
    // The search gets a listed group and a running state first, so that the empty list and the
    // cleared flags below are the key's doing.
    search.AddGroup("shell");
    Game().ispyMode = true;
    Game().searchStarted = true;
    played.flyStart = "door";
    Press(cLocationCheats::kKeyF2);
    EXPECT_FALSE(cheats.ProcessInput());  // a zoom's key too: it stays
    // The restart reaches the played location although the other one took the key, while the list
    // emptied is that of the search the cheats were given.
    EXPECT_EQ(played.Calls(), "restart");
    EXPECT_EQ(location.Calls(), "");
    EXPECT_TRUE(search.GetList().empty());
    EXPECT_FALSE(Game().searchStarted);
    EXPECT_FALSE(Game().ispyMode);
    EXPECT_EQ(played.flyStart, "");
    EXPECT_EQ(panel.listClears, 1);
}

TEST_F(LocationCheatsTest, F3EndsTheSearchAndNoKeyCountsOutsideCheatMode) {
    location.AddObject("shell", {{"ispy", "true"}});
    objects.Sort(search);
    search.AddGroup("shell");
    Game().searchStarted = true;
    // F6 works only on the location being played; with this set, cheat mode being off is the one
    // reason left for the key to do nothing.
    location.current = true;

    cProfileManager::Instance()->SetCheatMode(false);
    Press(cLocationCheats::kKeyF3);
    // F3 is handled in Update, whereas F2, F5 and F6 go through ProcessInput.
    cheats.Update();
    EXPECT_TRUE(Game().searchStarted);
    Press(cLocationCheats::kKeyF6);
    EXPECT_FALSE(cheats.ProcessInput());
    EXPECT_EQ(location.Calls(), "");

    cProfileManager::Instance()->SetCheatMode(true);
    // F3 is still down from the press made outside cheat mode, so it must be released and seen up
    // before it can count as pressed again.
    Send(platform::EventType::KeyUp, cLocationCheats::kKeyF3);
    cInputManager::Instance()->Update(0.0f);
    Press(cLocationCheats::kKeyF3);
    cheats.Update();
    EXPECT_FALSE(Game().searchStarted);
    EXPECT_TRUE(search.GetList().empty());
}

}  // namespace
