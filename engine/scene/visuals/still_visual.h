// A visual without animations: every animation command does nothing and every query answers
// 0 or false. Text and vertex-buffer visuals are of this sort.
#pragma once

#include "scene/object_visual.h"

class cStillVisual : public cObjectVisual {
public:
    using cObjectVisual::cObjectVisual;

    float AnimLength() const override { return 0.0f; }
    float AnimTime() const override { return 0.0f; }
    void Play(const std::string&) override {}
    void SetLoop(const std::string&, bool) override {}
    void Seek(float) override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    bool IsPlaying(const std::string&) const override { return false; }
    bool IsCurrent(const std::string&) const override { return false; }
    bool IsLooping() const override { return false; }
    void SetAnimSpeed(const std::string&, float) override {}
};
