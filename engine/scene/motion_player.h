// The part of a motion player that the scene object drives: the per-frame advance, the
// clips a description adds, and the state the subtree queries read. The key-frame player
// derives from it.
#pragma once

#include <string>
#include <vector>

struct MotionClipDesc;

class cMotionPlayer {
public:
    virtual ~cMotionPlayer() = default;

    virtual void Update(float dt) = 0;
    virtual void AddClips(const std::vector<MotionClipDesc>& clips) = 0;
    virtual bool IsPlaying() const = 0;
    // The current clip's name; empty while no clip was played.
    virtual const std::string& GetCurrentName() const = 0;
};
