// The skull: four laser beams (blue, red, green, yellow) leave fixed emitters in straight
// lines. The player carries mirror tubes into sockets; a placed tube turns a beam that meets
// it by the rules "skull_config" gives it. The game is won when every beam ends on the
// reflector of its own colour. The beams are drawn as textured strips, rebuilt after every
// move.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/minigames/minigame.h"
#include "game/minigames/skull_beam.h"
#include "graphics/math/bounding_box.h"
#include "graphics/math/matrix.h"

class cVertexBufferObject;

class cSkullMinigame : public cMinigame {
public:
    // Laser order of every per-laser array.
    enum Laser { kBlue = 0, kRed = 1, kGreen = 2, kYellow = 3, kLaserCount = 4 };
    // The key that reads the configuration again in cheat mode (F5).
    static constexpr int kKeyReload = 0x3F;

    explicit cSkullMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;

    int GetHits() const { return m_hits; }
    cSceneObject* GetHeld() const { return m_held; }
    // The socket the tube sits in, or null.
    cSceneObject* GetSocketOf(cSceneObject* tube) const;
    const std::vector<std::vector<MirrorRule>>& GetTubeRules() const { return m_tubeRules; }
    cVertexBufferObject* GetBeam(int laser) const { return m_beams[size_t(laser)]; }

private:
    void ReadConfig();
    void TraceAll();
    void TraceLaser(int laser);
    void Drop();
    void PickUp();
    void Carry(const Ray& pickRay);
    std::vector<skull_beam::Piece> PlacedTubes(std::vector<cSceneObject*>& objects) const;

    std::array<cSceneObject*, kLaserCount> m_emitters{};
    std::array<cVertexBufferObject*, kLaserCount> m_beams{};
    std::array<cSceneObject*, kLaserCount> m_targets{};
    cSceneObject* m_background = nullptr;
    BoundingBox m_playBox;
    std::map<cSceneObject*, cSceneObject*> m_placement;
    int m_hits = 0;
    std::vector<std::vector<MirrorRule>> m_tubeRules;
    std::vector<cSceneObject*> m_sockets;
    std::vector<cSceneObject*> m_stoppers;
    std::vector<Matrix> m_tubeHomes;
    std::vector<cSceneObject*> m_tubes;
    cSceneObject* m_held = nullptr;
    Matrix m_heldMatrix = kIdentityMatrix;
};
