/*
 * Lets the player swap pieces within a ring and solves the game once each piece lies on the place
 * with its own index. ProcessInput turns the first click into a selection and the second into a
 * swap, in which the two places fly and carry the pieces as their children. Update waits for the
 * flight to end, hands the pieces back to the game, returns the places to their start pose and
 * then checks the result. The selected and second pieces together mark a swap in progress, and
 * input is ignored until both are cleared.
 */
#include "game/minigames/picture_minigame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"

using minigame_hits::IsHit;

namespace {

constexpr Color kPlainColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSelectedColor{1.0f, 0.7f, 0.7f, 0.7f};

// Counts from 1 to match the numbers in the clip names; an object that is not in the list gives
// size + 1.
int PositionOf(const std::vector<cSceneObject*>& list, const cSceneObject* object) {
    return int(std::find(list.begin(), list.end(), object) - list.begin()) + 1;
}

}  // namespace

cPictureMinigame::cPictureMinigame(cSceneObject* parent) : cMinigame("picture", parent) {
    for (int r = 0; r < kRings; ++r) {
        const std::string ring = std::to_string(r + 1) + "_";
        // Pieces and places are paired by their index in these two lists, which is what
        // CheckSolved compares, so both have to be numbered alike.
        FindNumberedChildren(m_pieces[size_t(r)], "ring_" + ring, 1);
        FindNumberedChildren(m_places[size_t(r)], "dummy_" + ring, 1);
    }
    AddSound("switch", "wood_take");
    AddSound("error", "error");
}

void cPictureMinigame::Show() {
    // A game closed during a flight lands the two tiles first, so none stays on a hidden place.
    if (IsSwapping()) FinishFlights();
    cMinigame::Show();
    m_wrong.End();
    for (auto& ring : m_pieces) {
        for (cSceneObject* piece : ring) piece->SetColor(kPlainColor);
    }
    for (auto& ring : m_places) {
        for (cSceneObject* place : ring) minigame_hits::HideObject(place);
    }
    m_firstPlace = m_secondPlace = nullptr;
    m_selected = m_second = nullptr;
    m_swapStarting = false;
}

bool cPictureMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    // Input stays shut during a flight because EndSwap still needs the selected pieces and both
    // places as Swap left them.
    if (IsSolved() || IsSwapping() || !input) return false;
    if (input->IsKeyPressed(kKeyCheck)) CheckSolved();
    if (!input->IsMousePressed(0)) return false;
    m_wrong.End();
    if (m_selected) {
        Swap();
    } else {
        Select();
    }
    return false;
}

cSceneObject* cPictureMinigame::PlaceUnderCursor(int ring) const {
    for (cSceneObject* place : m_places[size_t(ring)]) {
        if (IsHit(place)) return place;
    }
    return nullptr;
}

void cPictureMinigame::Select() {
    for (int r = 0; r < kRings; ++r) {
        for (cSceneObject* piece : m_pieces[size_t(r)]) {
            if (!IsHit(piece)) continue;
            // The place is looked for only in the piece's own ring, since a swap never crosses
            // rings.
            cSceneObject* place = PlaceUnderCursor(r);
            // A piece off every place of its ring could not fly anywhere.
            if (!place) return;
            m_selected = piece;
            m_selectedRing = r;
            m_firstPlace = place;
            piece->SetColor(kSelectedColor);
            return;
        }
    }
}

void cPictureMinigame::Swap() {
    const auto& pieces = m_pieces[size_t(m_selectedRing)];
    // The selected piece is passed over, so clicking it again finds no second piece and ends in
    // Deselect.
    auto second = std::find_if(pieces.begin(), pieces.end(), [&](cSceneObject* piece) {
        return piece != m_selected && IsHit(piece);
    });
    cSceneObject* secondPlace = second == pieces.end() ? nullptr : PlaceUnderCursor(m_selectedRing);
    // Without a place under the cursor the piece would be carried by nothing: no swap.
    if (!secondPlace || secondPlace == m_firstPlace) {
        // The error is only for a click that hit no other piece of the selected ring.
        // AnswerOtherRing reads m_selectedRing and stays silent when nothing was hit, so a click
        // on empty ground just drops the selection.
        if (second == pieces.end()) AnswerOtherRing();
        Deselect();
        return;
    }
    m_second = *second;
    m_secondPlace = secondPlace;
    const auto& places = m_places[size_t(m_selectedRing)];
    // Each place flies to the other's number: with the first piece on place 2 and the second on
    // place 5, place 2 plays "fly_to_5" and place 5 plays "fly_to_2".
    const int a = PositionOf(places, m_firstPlace);
    const int b = PositionOf(places, m_secondPlace);
    // The places carry the pieces only while they take part in the frame's update.
    minigame_hits::ShowObject(m_firstPlace);
    minigame_hits::ShowObject(m_secondPlace);
    m_selected->SetParent(m_firstPlace, true);
    m_second->SetParent(m_secondPlace, true);
    m_firstPlace->GetMotionController().PlayMotion("fly_to_" + std::to_string(b));
    m_secondPlace->GetMotionController().PlayMotion("fly_to_" + std::to_string(a));
    PlaySound("switch", false, true);
    // Makes the next Update skip its end test once, so the swap cannot be ended by the first
    // update after the clips were started.
    m_swapStarting = true;
    m_selected->SetColor(kPlainColor);
}

// Needs a selected piece. m_second is not touched, because Swap sets it only after the last point
// where it can still give up.
void cPictureMinigame::Deselect() {
    m_selected->SetColor(kPlainColor);
    m_selected = nullptr;
    m_firstPlace = nullptr;
}

void cPictureMinigame::AnswerOtherRing() {
    for (int r = 0; r < kRings; ++r) {
        if (r == m_selectedRing) continue;
        for (cSceneObject* piece : m_pieces[size_t(r)]) {
            if (!IsHit(piece)) continue;
            PlaySound("error", false, true);
            m_wrong.Start(piece);
            return;
        }
    }
}

void cPictureMinigame::Update(float dt) {
    cMinigame::Update(dt);
    m_wrong.Update(dt);
    if (m_swapStarting) {
        m_swapStarting = false;
        return;
    }
    // EndSwap has to come before the check: in flight a place travels with its piece, and only
    // back in its start pose does it show where a piece belongs.
    if (m_firstPlace && m_secondPlace && !IsAnimating()) EndSwap();
    if (!IsSolved()) CheckSolved();
}

// Moves both clips to their last moment, so that EndSwap finds the pieces where the full flight
// would have left them. Both places must be set, which holds whenever IsSwapping is true.
void cPictureMinigame::FinishFlights() {
    for (cSceneObject* place : {m_firstPlace, m_secondPlace}) {
        cMotionController& motion = place->GetMotionController();
        const std::string clip = motion.GetCurrentMotionName();
        motion.SetMotionTime(clip, motion.GetMotionLengthOf(clip));
    }
    EndSwap();
}

void cPictureMinigame::EndSwap() {
    // The flight's last pose was set in this update; the tiles leave the places where it put them.
    UpdateWorldTree();
    // The pieces are detached before "start" is played; as children of the places they would be
    // carried back with them.
    m_selected->SetParent(this, true);
    m_second->SetParent(this, true);
    for (cSceneObject* place : {m_firstPlace, m_secondPlace}) {
        place->GetMotionController().PlayMotion("start");
        // The start pose is applied now instead of at a later update, because CheckSolved may
        // measure the places in this same Update.
        if (cMotionPlayer* player = place->GetMotionController().GetPlayer()) player->Update(0.0f);
        place->UpdateWorldTree();
        minigame_hits::HideObject(place);
    }
    m_firstPlace = m_secondPlace = nullptr;
    m_selected = m_second = nullptr;
}

// Gives up at the first piece that is off every place or on the wrong one. With a place at (100,
// 50), a piece centred at (106, 57) is about 9.2 away and lies on it, while one at (106, 58) is
// exactly 10 away and does not. If two places are in reach, the one with the lower index counts.
void cPictureMinigame::CheckSolved() {
    for (int r = 0; r < kRings; ++r) {
        const auto& places = m_places[size_t(r)];
        const auto& pieces = m_pieces[size_t(r)];
        for (size_t j = 0; j < pieces.size(); ++j) {
            const Vec3 centre = minigame_hits::WorldCentre(pieces[j]);
            auto on = std::find_if(places.begin(), places.end(), [&](cSceneObject* place) {
                const Vec3 p = minigame_hits::WorldCentre(place);
                return std::hypot(p.x - centre.x, p.y - centre.y) < kOnPlace;
            });
            if (on == places.end() || size_t(on - places.begin()) != j) return;
        }
    }
    SetSolved(PlaySound("victory", false, true));
}
