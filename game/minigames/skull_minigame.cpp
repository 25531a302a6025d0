/*
 * Runs the beam puzzle in the scene. The constructor looks up emitters, targets, tubes, sockets
 * and stoppers by name and makes one strip object per beam. ProcessInput turns a mouse press into
 * PickUp or Drop and then retraces; between presses Carry moves the held tube. TraceAll zeroes
 * m_hits, TraceLaser adds one for a beam that ends on its own target, and four hits solve the
 * game. m_tubes, m_tubeHomes and m_tubeRules share one index, and m_placement tells which socket a
 * tube sits in.
 */
#include "game/minigames/skull_minigame.h"

#include <algorithm>
#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/profiles/profile_manager.h"
#include "core/resources/xml_resource.h"
#include "graphics/texture_resource.h"
#include "graphics/vertex_buffer.h"
#include "platform/vertex_format.h"
#include "scene/scene_manager.h"
#include "scene/widgets/camera_object.h"
#include "scene/widgets/vertex_buffer_object.h"

namespace {

// Laser is the index into this array and the three after it, so an entry can move only together
// with its fellows in all four. The texts are lookup names: "laser_yello" here and the texture
// "laser_yellow" each keep their own spelling.
constexpr const char* kEmitters[] = {"laser_blue", "laser_red", "laser_green", "laser_yello"};
constexpr const char* kBeams[] = {"blue", "red", "green", "yellow"};
constexpr const char* kBeamTextures[] = {"laser_blue", "laser_red", "laser_green", "laser_yellow"};
constexpr const char* kTargets[] = {"reflector_blue_2", "reflector_red_2", "reflector_green_2",
                                    "reflector_yello_2"};
// The four reflectors of kTargets stand here too, because a beam may end on any of them;
// TraceLaser decides whether that counts by comparing with the laser's own target.
constexpr const char* kStoppers[] = {"skill", "reflector_green_2", "reflector_yello_2",
                                     "reflector_red_2", "reflector_blue_2"};
// Blue, red, yellow, green.
constexpr int kTraceOrder[] = {0, 1, 3, 2};
constexpr float kBeamDepth = -7.0f;
constexpr float kEmitterLift = 10.0f;
// A carried or placed tube lies this far in front of the game.
constexpr float kTubeLift = 500.0f;
constexpr float kPickMargin = 5.0f;

// Flattens by overwriting z after the transform, so objects at different depths can all be met by
// a beam traced at z 0.
BoundingBox WorldBox(const cSceneObject& object, float minZ, float maxZ) {
    BoundingBox box = object.GetLocalBounds();
    box.Transform(object.GetTransform().GetWorld());
    box.min.z = minZ;
    box.max.z = maxZ;
    return box;
}

skull_beam::Piece PieceOf(const cSceneObject& object) {
    return {WorldBox(object, 0.0f, 0.0f), object.GetTransform().GetWorld().Translation(), nullptr};
}

Vec3 BeamDirection(const std::string& ray) {
    if (ray == "up") return {0, skull_beam::kReach, 0};
    if (ray == "down") return {0, -skull_beam::kReach, 0};
    if (ray == "left") return {-skull_beam::kReach, 0, 0};
    return {skull_beam::kReach, 0, 0};
}

bool HitsOwnVisual(cSceneObject& object) {
    Ray ray;
    return object.GetLocalPickRay(ray) && object.HitTestVisual(ray);
}

bool IsCheatKeyPressed(int key) {
    const cProfileManager* profiles = cProfileManager::InstancePointer();
    const cInputManager* input = cInputManager::InstancePointer();
    return profiles && input && profiles->GetCheatMode() && input->IsKeyPressed(key);
}

}  // namespace

cSkullMinigame::cSkullMinigame(cSceneObject* parent) : cMinigame("skull", parent) {
    // The world matrices must be current before WorldBox reads the background's.
    UpdateWorldTree();
    m_background = FindChild("background");
    if (m_background) {
        m_playBox = WorldBox(*m_background, 0.0f, 1.0f);
    } else {
        LOG_WARNING("Minigame 'skull' has no 'background'; it draws unclipped");
    }
    for (size_t i = 0; i < kLaserCount; ++i) {
        // A target or emitter that is not found stays null and the game goes on, but its beam can
        // then add no hit, so m_hits cannot reach four.
        m_targets[i] = FindChild(kTargets[i]);
        m_emitters[i] = FindChild(kEmitters[i]);
        if (!m_emitters[i]) LOG_WARNING("Minigame 'skull' has no '%s'", kEmitters[i]);
        if (!m_targets[i]) LOG_WARNING("Minigame 'skull' has no '%s'", kTargets[i]);
        auto* beam = new cVertexBufferObject(kBeams[i], this);
        beam->SetTexture(ResourceHandle<cTextureResource>(kBeamTextures[i]));
        beam->GetVertexBuffer().SetFormat(platform::kFvfXyz | platform::kFvfTex1);
        Matrix place;
        MakeTranslationMatrix(place, Vec3(0, 0, kBeamDepth));
        beam->GetTransform().SetLocal(place);
        m_beams[i] = beam;
    }
    UpdateWorldTree();
    FindNumberedChildren(m_tubes, "tube_", 1);
    FindNumberedChildren(m_sockets, "point_", 1);
    for (const char* name : kStoppers) m_stoppers.push_back(FindChild(name));
    for (cSceneObject* tube : m_tubes) m_tubeHomes.push_back(tube->GetTransform().GetLocal());
    m_tubeRules.assign(m_tubes.size(), {});
    ReadConfig();
    if (m_background) GetCamera()->GetCamera().SetClipRect(true, m_playBox);
    AddSound("insert", "connect");
    AddSound("remove", "connect");
}

// Appends to the lists that are there; a caller that wants to replace the rules empties them
// first.
void cSkullMinigame::ReadConfig() {
    const ResourceHandle<cXmlResource> config("skull_config");
    if (!config) {
        LOG_WARNING("Minigame 'skull' has no 'skull_config'; every tube stops the beams");
        return;
    }
    std::vector<std::string> names;
    for (cSceneObject* tube : m_tubes) names.push_back(tube->GetName());
    const auto rules = skull_beam::ReadRules(config->GetDocument().GetRoot(), names);
    for (size_t i = 0; i < rules.size() && i < m_tubeRules.size(); ++i) {
        m_tubeRules[i].insert(m_tubeRules[i].end(), rules[i].begin(), rules[i].end());
    }
}

// Null covers two cases: a tube not placed since Show, and one picked up again, whose entry PickUp
// leaves in the map as null.
cSceneObject* cSkullMinigame::GetSocketOf(cSceneObject* tube) const {
    const auto found = m_placement.find(tube);
    return found == m_placement.end() ? nullptr : found->second;
}

void cSkullMinigame::Show() {
    cMinigame::Show();
    for (size_t i = 0; i < m_tubes.size(); ++i) m_tubes[i]->GetTransform().SetLocal(m_tubeHomes[i]);
    UpdateWorldTree();
    // An enabled socket is a free one; Drop and PickUp keep this in step with m_placement.
    for (cSceneObject* socket : m_sockets) socket->SetEnabled(true);
    m_placement.clear();
    TraceAll();
    m_held = nullptr;
}

bool cSkullMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (IsSolved() || !input || !manager) return false;
    // A debugging aid: the configuration read again over the old rules (not added to them).
    if (IsCheatKeyPressed(kKeyReload)) {
        for (std::vector<MirrorRule>& rules : m_tubeRules) rules.clear();
        ReadConfig();
        TraceAll();
    }
    if (input->IsMousePressed(0)) {
        if (m_held)
            Drop();
        else
            PickUp();
        // A press may have changed m_placement, and with it the tubes the beams meet. Carrying
        // needs no retrace, since a held tube has no socket.
        TraceAll();
    } else if (m_held) {
        Carry(manager->GetPickRay());
    }
    return false;
}

void cSkullMinigame::Drop() {
    const size_t index =
        size_t(std::find(m_tubes.begin(), m_tubes.end(), m_held) - m_tubes.begin());
    if (index < m_tubeHomes.size()) m_held->GetTransform().SetLocal(m_tubeHomes[index]);
    for (cSceneObject* socket : m_sockets) {
        if (!socket->IsEnabled() || !HitsOwnVisual(*socket)) continue;
        m_placement[m_held] = socket;
        socket->SetEnabled(false);
        const Vec3 at = socket->GetTransform().GetWorld().Translation();
        Matrix place;
        // PickUp has put the game's z into m_heldMatrix, so with the game at z 0 the tube ends at
        // -500, over the socket's x and y.
        MakeTranslationMatrix(place, Vec3(at.x, at.y, m_heldMatrix._43 - kTubeLift));
        m_held->GetTransform().SetWorldMatrix(place);
        PlaySound("insert", false, true);
        break;
    }
    // The retrace that follows in ProcessInput reads the tube's world matrix, so it is brought up
    // to date here.
    m_held->UpdateWorldTree();
    m_held = nullptr;
}

void cSkullMinigame::PickUp() {
    for (cSceneObject* tube : m_tubes) {
        Ray ray;
        BoundingBox box = tube->GetLocalBounds();
        box.min += Vec3(kPickMargin, kPickMargin, 0);
        box.max += Vec3(kPickMargin, kPickMargin, 0);
        if (!tube->GetLocalPickRay(ray) || !box.IntersectsRay(ray)) continue;
        m_held = tube;
        if (cSceneObject* socket = GetSocketOf(tube)) {
            socket->SetEnabled(true);
            PlaySound("remove", false, true);
        }
        // Cleared after GetSocketOf has read the entry; from here on PlacedTubes passes the tube
        // over.
        m_placement[tube] = nullptr;
        m_heldMatrix = tube->GetTransform().GetWorld();
        // The game's z replaces the tube's own, so lifting a tube that already lies at -500 for a
        // game at 0 gives -500 again and not -1000.
        m_heldMatrix._43 = GetTransform().GetWorld()._43;
        return;
    }
}

void cSkullMinigame::Carry(const Ray& pickRay) {
    const Vec3 centre = m_held->GetLocalBounds().Center();
    Matrix place = m_heldMatrix;
    // The tube's origin is set off by its local centre to bring the centre under the pointer:
    // pointer x 300 and centre x 20 give x 280. The other rows stay as they were at pick-up.
    place.SetRow(3, Vec3(pickRay.origin.x - centre.x, pickRay.origin.y - centre.y,
                         m_heldMatrix._43 - kTubeLift));
    m_held->GetTransform().SetWorldMatrix(place);
}

void cSkullMinigame::TraceAll() {
    m_hits = 0;
    for (int laser : kTraceOrder) TraceLaser(laser);
    if (m_hits == kLaserCount) SetSolved(PlaySound("victory", false, true));
}

std::vector<skull_beam::Piece> cSkullMinigame::PlacedTubes(
    std::vector<cSceneObject*>& objects) const {
    std::vector<skull_beam::Piece> pieces;
    for (size_t i = 0; i < m_tubes.size(); ++i) {
        if (!GetSocketOf(m_tubes[i])) continue;
        skull_beam::Piece piece = PieceOf(*m_tubes[i]);
        // A borrowed pointer: it holds as long as m_tubeRules is not resized, and the pieces live
        // no longer than one TraceLaser call.
        piece.rules = &m_tubeRules[i];
        pieces.push_back(piece);
        objects.push_back(m_tubes[i]);
    }
    return pieces;
}

void cSkullMinigame::TraceLaser(int laser) {
    cSceneObject* emitter = m_emitters[size_t(laser)];
    if (!emitter) return;
    Ray ray;
    TransformPoint(ray.origin, emitter->GetLocalBounds().Center(),
                   emitter->GetTransform().GetWorld());
    ray.origin.z = 0.0f;
    ray.direction = BeamDirection(emitter->GetProperty("ray"));
    std::vector<cSceneObject*> tubes;
    const std::vector<skull_beam::Piece> tubePieces = PlacedTubes(tubes);
    std::vector<skull_beam::Piece> stoppers;
    std::vector<cSceneObject*> stopperObjects;
    for (cSceneObject* stopper : m_stoppers) {
        if (!stopper) continue;
        // Missing stoppers are left out of both lists together, so trace.stopper indexes
        // stopperObjects and not m_stoppers: with "skill" missing, index 0 is "reflector_green_2".
        stoppers.push_back(PieceOf(*stopper));
        stopperObjects.push_back(stopper);
    }
    const skull_beam::Trace trace = skull_beam::TraceBeam(ray, tubePieces, stoppers);
    if (trace.cut)
        LOG_WARNING("Minigame 'skull': the %s beam turns for ever; it is cut short", kBeams[laser]);
    if (trace.stopper >= 0 && stopperObjects[size_t(trace.stopper)] == m_targets[size_t(laser)])
        ++m_hits;

    Matrix place = emitter->GetTransform().GetWorld();
    // Set from the game's z and not from the emitter's, so repeated traces do not move it further
    // forward.
    place._43 = GetTransform().GetWorld()._43 - kEmitterLift;
    emitter->GetTransform().SetWorldMatrix(place);

    const std::vector<float> vertices = skull_beam::BeamStrip(trace.points);
    if (!vertices.empty()) {
        m_beams[size_t(laser)]->GetVertexBuffer().SetVertices(vertices.data(),
                                                              unsigned(vertices.size() / 5));
    }
}
