#include "core/anim/Animation.h"

#include <algorithm>

#include "core/anim/PlayingAnimations.h"
#include "core/anim/RangeEndRule.h"

namespace Core {

THolder<CAnimation> CAnimation::Create() {
    return THolder<CAnimation>(new CAnimation());
}

CAnimation::~CAnimation() {
    // Animators go before the finished event's handlers and the container part.
    m_animators.clear();
    m_finished = FinishedEvent();
}

void CAnimation::SetPlaying(bool playing) {
    if (playing == m_playing) return;
    m_playing = playing;
    if (playing) {
        if (IsVisible() && m_length > 0) PlayingAnimations::Add(THolder<CAnimation>(this));
    } else {
        // Leaving is unconditional: an animation listed by being shown with
        // no length, or whose length dropped to 0, must not stay listed
        // (and alive) after it stops.
        PlayingAnimations::Remove(this);
    }
}

void CAnimation::Play() {
    m_time = m_speed < 0 ? m_rangeEnd : m_rangeStart;
    SetPlaying(true);
}

void CAnimation::Stop() {
    SetPlaying(false);
    if (m_destroyOnStop) Destroy();
}

void CAnimation::SetProgress(float t) {
    UpdateAnimators(t);
    m_progress = t;
}

void CAnimation::AddAnimator(THolder<IUpdateble> animator) {
    m_animators.push_back(animator);
}

void CAnimation::Destroy() {
    m_finished = FinishedEvent();
    CContainer::Destroy();
    SetPlaying(false);
    m_animators.clear();
}

void CAnimation::SetVisible(bool visible) {
    if (visible != IsVisible() && m_playing) {
        if (visible) PlayingAnimations::Add(THolder<CAnimation>(this));
        else PlayingAnimations::Remove(this);
    }
    CContainer::SetVisible(visible);
}

void CAnimation::Step(const float& dt) {
    if (!m_playing) return;
    m_time = m_time + dt * m_speed;
    if (m_time >= m_rangeEnd || m_time < m_rangeStart) {
        // The holder keeps the animation alive through its handlers.
        m_finished.Invoke(THolder<CAnimation>(this));
        if (m_loopCount != 0) {
            if (m_pingPong) m_speed = -m_speed;
            --m_loopCount;
            Play();  // the overshoot is dropped
        } else {
            Stop();
            m_time = RangeEndRule::TimeAtStop(m_time, m_rangeStart, m_rangeEnd, m_length);
        }
    }
    float p = 0;
    if (m_length > 0) {
        p = m_time / m_length;
        m_progress = p;
    }
    UpdateAnimators(std::clamp(p, 0.0f, 1.0f));
}

void CAnimation::UpdateAnimators(float t) {
    // By index: an animator may end the animation and clear the list.
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        THolder<IUpdateble> animator = m_animators[i];
        animator->Update(t);
    }
}

}  // namespace Core
