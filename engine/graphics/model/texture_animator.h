// Sprite-sheet animation: named frame ranges shown by moving the instance's texture offset.
#pragma once

#include "graphics/model/animator.h"
#include "graphics/model/model_records.h"

class cTextureAnimator : public cAnimator {
public:
    cTextureAnimator(cModelControllerBase* owner, const TextureAnimationDesc& desc)
        : cAnimator(owner), m_desc(&desc) {}

    bool IsLooping() const override { return m_loop; }
    void SetTime(float seconds) override;
    void Update(float dt) override;
    void Play(int track, const AnimationParams& params) override;
    void SetLoop(bool loop) override { m_loop = loop; }
    void Stop(int /*track*/) override { m_playing = false; }
    std::unique_ptr<cAnimator> Clone(cModelControllerBase* owner) const override;

    int GetFrame() const { return m_frame; }

private:
    cTextureAnimator(const cTextureAnimator&) = default;

    // The frame at this fraction of the range, inside the sheet.
    int FrameAt(float fraction) const;
    void ShowFrame(int frame);

    const TextureAnimationDesc* m_desc;
    float m_first = 0.0f;
    float m_last = 0.0f;
    float m_duration = 0.0f;
    bool m_loop = false;
    int m_frame = 0;
};
