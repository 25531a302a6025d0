// Skeletal animation: a copy of the model's frame tree posed by named animation sets on up to 8
// tracks, skinned in software into the instance's own vertices. Only vertices with influences
// are skinned. The animator plays while a set on a track plays (see
// cSkeletalAnimationSet::IsPlaying), so windows waiting for a clip of a set's name see it end.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "graphics/model/animator.h"
#include "graphics/model/skeletal_animation_set.h"

class cSkeletalAnimator : public cAnimator {
public:
    static constexpr int kTrackCount = 8;

    // The model's data is checked at load: influences name existing vertices and every track
    // has a key per key time.
    cSkeletalAnimator(cModelControllerBase* owner, const ModelData& model);
    ~cSkeletalAnimator() override;

    bool NeedsOwnVertices() const override { return true; }
    bool IsLooping() const override { return true; }
    bool IsPlaying(const std::string& name) const override;
    bool IsTrackPlaying(int track) const override;
    float GetTrackSpeed(int track) const override;
    const Matrix& GetBoneMatrix(const std::string& name) const override;
    void SetTime(float /*seconds*/) override {}
    void Update(float dt) override;
    void Play(int track, const AnimationParams& params) override;
    void Stop(int track) override;
    std::unique_ptr<cAnimator> Clone(cModelControllerBase* owner) const override;

    const std::vector<Matrix>& GetSkinningMatrices() const { return m_skinning; }
    // The named set, null when the model has none of that name.
    const cSkeletalAnimationSet* FindSet(const std::string& name) const;

private:
    void FindDrivers(std::vector<SkeletonFrame>& frames);
    void BindTracks();
    void Combine(std::vector<SkeletonFrame>& frames, const Matrix* parent);
    void Skin();
    cSkeletalAnimationSet* TrackSet(int track) const;

    const ModelData* m_model;
    std::vector<SkeletonFrame> m_frames;
    std::vector<Matrix> m_skinning;
    std::vector<const SkeletonFrame*> m_drivers;  // per bone; null when no frame drives it
    // Every track whose frame name names a frame of the tree (the first depth first, in child
    // order), bound once and shared by all sets.
    std::vector<SkeletonBinding> m_bindings;
    std::map<std::string, std::unique_ptr<cSkeletalAnimationSet>> m_sets;
    std::array<cSkeletalAnimationSet*, kTrackCount> m_tracks{};
    // The vertices with influences (influence indices are checked at load), the model's
    // positions and the sums of a frame's skinning.
    std::vector<uint32_t> m_skinned;
    std::vector<Vec3> m_storedPositions;
    // Four floats, of which the first three are a position; the compiler keeps them in vector
    // registers.
    typedef float Float4 __attribute__((vector_size(16)));
    std::vector<Float4> m_sums;
    std::vector<uint8_t> m_vertices;
    unsigned m_stride = 0;
};
