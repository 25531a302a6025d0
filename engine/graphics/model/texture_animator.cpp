/*
 * Turns the time within a named range into a frame number and shows that frame by shifting the
 * owner's texture offset. Play loads the range and shows its start through SetTime; Update then
 * moves the time on, and both go through FrameAt and ShowFrame.
 */
#include "graphics/model/texture_animator.h"

#include <algorithm>
#include <cmath>

#include "graphics/model/model_controller_base.h"

void cTextureAnimator::Play(int /*track*/, const AnimationParams& params) {
    const auto found = m_desc->ranges.find(params.name);
    if (found == m_desc->ranges.end()) return;
    const AnimationRange& range = found->second;
    m_first = range.first;
    m_last = range.last;
    m_duration = range.duration;
    m_loop = range.loop;
    m_playing = true;
    FindLoop(params.name, m_loop);
    FindDuration(params.name, m_duration);
    // Windows time their clips by the name and length of what plays.
    m_currentName = params.name;
    m_length = m_duration;
    SetTime(0.0f);
}

void cTextureAnimator::SetTime(float seconds) {
    m_time = seconds;
    // The time wraps whether or not the range loops.
    ShowFrame(FrameAt(PassFraction(WrapTime(seconds, m_duration), m_duration)));
}

void cTextureAnimator::Update(float dt) {
    if (!m_playing) return;
    m_time += dt;
    if (m_time > m_duration) {
        if (m_loop) {
            m_time = WrapTime(m_time, m_duration);
        } else {
            // The time is held at the end, and the call goes on to show the range's last frame.
            m_playing = false;
            m_time = std::max(m_duration, 0.0f);
        }
    }
    ShowFrame(FrameAt(PassFraction(m_time, m_duration)));
}

int cTextureAnimator::FrameAt(float fraction) const {
    // The cast below drops the fraction: a range from 0 to 4 shows frame 3 at 0.9 and reaches 4
    // only at 1.
    const float frame = m_first + (m_last - m_first) * fraction;
    // Casting NaN to int is undefined, and clamp would let it through.
    if (std::isnan(frame)) return 0;
    // Clamped in float before the cast: the largest float below 2^31 still fits an int.
    const float largest = std::nextafter(2147483648.0f, 0.0f);
    const float lastFrame = std::min(float(m_desc->frameCount) - 1.0f, largest);
    // The inner max keeps clamp's upper bound from falling below 0 when the sheet has no frames.
    return int(std::clamp(frame, 0.0f, std::max(lastFrame, 0.0f)));
}

void cTextureAnimator::ShowFrame(int frame) {
    m_frame = frame;
    // At least one column, as the divisions below need. With 4 columns, frame 6 is column 2 of row
    // 1.
    const uint32_t columns = std::max(m_desc->columns, 1u);
    const uint32_t n = uint32_t(frame);
    m_owner->SetTextureOffset(float(n % columns) * m_desc->frameWidth,
                              float(n / columns) * m_desc->frameHeight);
}

std::unique_ptr<cAnimator> cTextureAnimator::Clone(cModelControllerBase* owner) const {
    std::unique_ptr<cTextureAnimator> copy(new cTextureAnimator(*this));
    // Without this the copy would move the old owner's texture.
    copy->m_owner = owner;
    return copy;
}
