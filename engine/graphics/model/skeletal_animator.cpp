/*
 * Poses a private copy of the model's frame tree from the sets on the tracks and skins the
 * vertices with the result. The constructor ties bones and tracks to frames by address, and each
 * set shares those bindings. Play puts a set on a track; Update then advances the sets, applies
 * them in track order, combines the tree from the roots down and derives one skinning matrix per
 * bone. Skin runs last, and only when the owner has no effect.
 */
#include "graphics/model/skeletal_animator.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "graphics/model/model_controller_base.h"
#include "graphics/vertex_buffer.h"
#include "platform/vertex_format.h"

namespace {

// Matrices are not taken from the description; they start as identity.
std::vector<SkeletonFrame> CopyFrames(const std::vector<ModelFrameDesc>& frames) {
    std::vector<SkeletonFrame> copy(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        copy[i].name = frames[i].name;
        copy[i].boneIndex = frames[i].boneIndex;
        copy[i].children = CopyFrames(frames[i].children);
    }
    return copy;
}

// Each name maps to its first frame depth first, in child order.
void MapFrames(std::vector<SkeletonFrame>& frames,
               std::unordered_map<std::string, SkeletonFrame*>& byName) {
    for (SkeletonFrame& frame : frames) {
        // emplace keeps an existing entry, which is what makes the first frame of a name win.
        byName.emplace(frame.name, &frame);
        MapFrames(frame.children, byName);
    }
}

void ClearChanged(std::vector<SkeletonFrame>& frames) {
    for (SkeletonFrame& frame : frames) {
        frame.changed = false;
        ClearChanged(frame.children);
    }
}

}  // namespace

cSkeletalAnimator::cSkeletalAnimator(cModelControllerBase* owner, const ModelData& model)
    : cAnimator(owner),
      m_model(&model),
      m_frames(CopyFrames(model.frames)),
      m_skinning(model.bones.size(), kIdentityMatrix),
      m_drivers(model.bones.size(), nullptr),
      m_vertices(model.vertexData),
      m_stride(platform::VertexSize(model.vertexFormat)) {
    // From here on m_frames must not be resized or reassigned: m_drivers and m_bindings hold the
    // addresses of its frames.
    FindDrivers(m_frames);
    BindTracks();
    for (const auto& [key, desc] : model.animationSets) {
        // Each set keeps the address of m_bindings, so the vector must stay with this animator.
        m_sets.emplace(key, std::make_unique<cSkeletalAnimationSet>(desc, model, m_bindings));
    }
    Combine(m_frames, nullptr);
    const size_t vertexCount = m_stride ? model.vertexData.size() / m_stride : 0;
    m_storedPositions.resize(vertexCount);
    m_sums.resize(vertexCount);
    std::vector<bool> influenced(vertexCount, false);
    for (size_t v = 0; v < vertexCount; ++v) {
        // Reads the position from the start of each vertex. It is kept apart because Skin
        // overwrites the positions in m_vertices, and skinning those again would pile one frame's
        // deformation on the last.
        std::memcpy(&m_storedPositions[v], model.vertexData.data() + v * m_stride, sizeof(Vec3));
    }
    for (const ModelBone& bone : model.bones) {
        // Flags are gathered before the list is built, so a vertex shared by several bones enters
        // m_skinned once.
        for (const BoneInfluence& influence : bone.influences) influenced[influence.vertex] = true;
    }
    for (size_t v = 0; v < vertexCount; ++v) {
        if (influenced[v]) m_skinned.push_back(uint32_t(v));
    }
}

cSkeletalAnimator::~cSkeletalAnimator() = default;

void cSkeletalAnimator::FindDrivers(std::vector<SkeletonFrame>& frames) {
    for (SkeletonFrame& frame : frames) {
        // An index past the last bone means the frame drives none; if two frames name the same
        // bone, the one visited later drives it.
        if (frame.boneIndex < m_drivers.size()) m_drivers[frame.boneIndex] = &frame;
        FindDrivers(frame.children);
    }
}

void cSkeletalAnimator::BindTracks() {
    std::unordered_map<std::string, SkeletonFrame*> byName;
    MapFrames(m_frames, byName);
    for (const SkeletonTrack& track : m_model->tracks) {
        const auto found = byName.find(track.frameName);
        // A track whose frame is not in the tree is dropped, so every binding has a valid frame.
        if (found != byName.end()) m_bindings.push_back({found->second, &track});
    }
}

void cSkeletalAnimator::Combine(std::vector<SkeletonFrame>& frames, const Matrix* parent) {
    for (SkeletonFrame& frame : frames) {
        // The parent's combined matrix must be final before its children use it. A child moved 2
        // along x under a parent moved 3 ends up at 5.
        frame.combined = parent ? frame.local * *parent : frame.local;
        frame.changed = true;
        Combine(frame.children, &frame.combined);
    }
}

const cSkeletalAnimationSet* cSkeletalAnimator::FindSet(const std::string& name) const {
    const auto found = m_sets.find(name);
    return found == m_sets.end() ? nullptr : found->second.get();
}

cSkeletalAnimationSet* cSkeletalAnimator::TrackSet(int track) const {
    return track >= 0 && track < kTrackCount ? m_tracks[size_t(track)] : nullptr;
}

void cSkeletalAnimator::Play(int track, const AnimationParams& params) {
    if (track < 0 || track >= kTrackCount) return;
    const auto found = m_sets.find(params.name);
    if (found == m_sets.end()) return;
    cSkeletalAnimationSet* set = found->second.get();
    m_tracks[size_t(track)] = set;
    // Length of a pass in seconds when no other is found for the set's name.
    float duration = 1.0f;
    FindDuration(set->GetDesc().name, duration);
    AnimationParams started = params;
    FindLoop(params.name, started.loop);
    set->Start(started, duration);
    // Windows time their clips by the name and length of what plays.
    m_currentName = params.name;
    // Read back from the set, since Start ignores a set that is still running and that set keeps
    // its earlier length.
    m_length = set->GetDuration();
    m_playing = m_playing || set->IsPlaying();
}

void cSkeletalAnimator::Stop(int track) {
    // The set stays on its track, where Update carries the fade through to kStopped.
    if (cSkeletalAnimationSet* set = TrackSet(track)) set->FadeOut();
}

bool cSkeletalAnimator::IsPlaying(const std::string& name) const {
    const cSkeletalAnimationSet* named = FindSet(name);
    // Being in a playing state is not enough; the set must also still be on a track.
    if (named == nullptr || !named->IsPlaying()) return false;
    for (const cSkeletalAnimationSet* set : m_tracks) {
        if (set == named) return true;
    }
    return false;
}

bool cSkeletalAnimator::IsTrackPlaying(int track) const {
    const cSkeletalAnimationSet* set = TrackSet(track);
    // Looks at the state alone, so a set past its single pass still counts here, unlike in
    // IsPlaying.
    return set && set->GetState() != cSkeletalAnimationSet::kStopped;
}

float cSkeletalAnimator::GetTrackSpeed(int track) const {
    const cSkeletalAnimationSet* set = TrackSet(track);
    // The value is the length of one pass in seconds, or 0 for an empty or invalid track.
    return set ? set->GetDuration() : 0.0f;
}

const Matrix& cSkeletalAnimator::GetBoneMatrix(const std::string& name) const {
    for (size_t i = 0; i < m_model->boneNames.size() && i < m_skinning.size(); ++i) {
        if (m_model->boneNames[i] == name) return m_skinning[i];
    }
    // An unknown bone gets the identity, so the caller can use the result without a check.
    return kIdentityMatrix;
}

void cSkeletalAnimator::Update(float dt) {
    ClearChanged(m_frames);
    m_playing = false;
    for (cSkeletalAnimationSet* set : m_tracks) {
        if (set == nullptr) continue;
        set->Update(dt);
        m_playing = m_playing || set->IsPlaying();
    }
    // Later tracks overwrite the frames an earlier one posed.
    for (cSkeletalAnimationSet* set : m_tracks) {
        if (set) set->Apply();
    }
    if (const auto found = m_sets.find(m_currentName); found != m_sets.end()) {
        // Taken after Apply, so it is the time within the pass, already wrapped.
        m_time = found->second->GetTime();
    }
    Combine(m_frames, nullptr);
    for (size_t b = 0; b < m_drivers.size(); ++b) {
        // The offset comes first: it takes a model-space vertex into the bone's space, and the
        // combined matrix takes it to the posed place. A bone without a driver keeps the matrix it
        // had.
        if (m_drivers[b]) m_skinning[b] = m_model->bones[b].offset * m_drivers[b]->combined;
    }
    if (!m_owner->HasEffect()) Skin();
}

void cSkeletalAnimator::Skin() {
    cVertexBuffer* target = m_owner->GetPrivateVertices();
    if (target == nullptr || m_stride == 0) return;
    // Bone by bone, so each skinning matrix stays in registers across its influences, with
    // the matrix's rows as four-float vectors.
    Float4* sum = m_sums.data();
    const Vec3* stored = m_storedPositions.data();
    // Sums of vertices without influences are never read, so they need no clearing.
    for (uint32_t v : m_skinned) sum[v] = Float4{0, 0, 0, 0};
    for (size_t b = 0; b < m_skinning.size(); ++b) {
        Float4 rows[4];
        // Relies on Matrix being sixteen floats stored row by row.
        std::memcpy(rows, &m_skinning[b], sizeof(rows));
        for (const BoneInfluence& influence : m_model->bones[b].influences) {
            const Vec3& p = stored[influence.vertex];
            // Adds each bone's weighted result; rows[3] is the translation. If a bone of weight
            // 0.75 moves a vertex by 4 and one of 0.25 leaves it in place, it moves by 3. Weights
            // are used as given, so a total below 1 pulls the vertex towards the origin.
            sum[influence.vertex] +=
                influence.weight * (p.x * rows[0] + p.y * rows[1] + p.z * rows[2] + rows[3]);
        }
    }
    uint8_t* vertices = m_vertices.data();
    const size_t stride = m_stride;
    // Writes three floats at the start of the vertex; its other fields, normals included, keep the
    // model's values.
    for (uint32_t v : m_skinned) std::memcpy(vertices + v * stride, &sum[v], sizeof(Vec3));
    // The whole copy goes up: vertices without influences keep the model's values rather than
    // whatever a discarded buffer would hold.
    target->Overwrite(m_vertices.data(), unsigned(m_vertices.size() / m_stride));
}

std::unique_ptr<cAnimator> cSkeletalAnimator::Clone(cModelControllerBase* owner) const {
    // Built anew rather than copied, because bindings, drivers and tracks point into this
    // animator's own frames and sets. The clone starts with empty tracks and keeps the current
    // skinning matrices until its first Update.
    auto copy = std::make_unique<cSkeletalAnimator>(owner, *m_model);
    copy->m_durations = m_durations;
    copy->m_loops = m_loops;
    copy->m_skinning = m_skinning;
    return copy;
}
