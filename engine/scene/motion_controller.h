// Key-frame motions of an object and its subtree: it owns the object's motion player (none
// until a motion is set). Commands reach the object and every descendant; the playing and
// looping queries look only at what is reached through visible children; the length and time
// queries take the maximum over every descendant. Players are made by the creator that the
// motion types' registration installs, so tests can put their own in.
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

    // Installed once at start-up, before any description is applied.
    static void SetPlayerCreator(PlayerCreator creator);

    // This object only: replaces the player by a new one for the named motion (no player
    // without a creator).
    void SetMotion(const std::string& name);
    void AddClips(const std::vector<MotionClipDesc>& clips);
    cMotionPlayer* GetPlayer() const { return m_player.get(); }

    // Commands on the whole subtree.
    void PlayMotion(const std::string& name);
    void StopMotion();
    // The next ones act where name is the current clip.
    void StopMotionOf(const std::string& name);
    void ResumeMotion(const std::string& name);
    void SetMotionTime(const std::string& name, float seconds);
    void SetMotionForward(const std::string& name, bool forward);
    void SetMotionLoop(const std::string& name, bool loop);
    // Each player takes its object's present local matrix as its base.
    void CaptureMotionBase();

    // Through visible children only.
    bool IsAnyMotionPlaying() const;
    bool IsMotionPlaying(const std::string& name) const;
    // The current clip is name and loops, playing or not.
    bool IsLoopingMotion(const std::string& name) const;
    // Over every descendant: the current clip is name, playing or not.
    bool IsCurrentMotion(const std::string& name) const;

    // Maxima over every descendant. The current clip's length and time count only while it
    // plays.
    float GetMotionLength() const;
    float GetMotionLengthOf(const std::string& name) const;
    float GetMotionTime() const;
    float GetMotionTimeOf(const std::string& name) const;

    // The current clip of this object's player; empty without a player.
    std::string GetCurrentMotionName() const;

private:
    template <class F>
    void ForEachPlayer(F&& action) const;
    template <class F>
    bool AnyVisible(F&& test) const;
    template <class F>
    bool AnyPlayer(F&& test) const;
    template <class F>
    float MaxOver(F&& value) const;

    std::unique_ptr<cMotionPlayer> m_player;  // read by every update
    cSceneObject* m_owner;
};
