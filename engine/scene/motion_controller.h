// Key-frame motions of an object: it owns the object's motion player (none until a motion is
// set) and answers the motion queries the object itself needs. Players are made by the creator
// the motion code installs, so the scene tree does not depend on motion resources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/motion_player.h"

class cSceneObject;

class cMotionController {
public:
    // Builds the player of a named motion for an object; may return null.
    using PlayerCreator = std::unique_ptr<cMotionPlayer> (*)(const std::string& motion,
                                                             cSceneObject& owner);

    explicit cMotionController(cSceneObject* owner) : m_owner(owner) {}
    virtual ~cMotionController() = default;

    // Installed once at start-up, before any description is applied.
    static void SetPlayerCreator(PlayerCreator creator);

    // Replaces the player by a new one for the named motion (no player without a creator).
    void SetMotion(const std::string& name);
    void AddClips(const std::vector<MotionClipDesc>& clips);
    cMotionPlayer* GetPlayer() const { return m_player.get(); }
    // Any player playing in this object or a descendant reached through visible children.
    bool IsAnyMotionPlaying() const;
    // The current clip of this object's player; empty without a player.
    std::string GetCurrentMotionName() const;

private:
    cSceneObject* m_owner;
    std::unique_ptr<cMotionPlayer> m_player;
};
