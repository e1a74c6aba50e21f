#pragma once
// A container with a timeline: plays a range of it at a speed, once, a
// number of further times, endlessly or back and forth, and hands the
// progress (time / length) to its animators on every step.

#include <vector>

#include "core/tree/Container.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/anim/Updateble.h"

namespace Core {

class CAnimation : public CContainer {
public:
    using FinishedEvent = CEvent1<void, THolder<CAnimation>>;

    static THolder<CAnimation> Create();

    CAnimation() = default;
    ~CAnimation() override;

    // Setters store their value only: no list membership, time or progress change.
    void SetLength(float length) { m_length = length; }
    void SetRangeStart(float start) { m_rangeStart = start; }
    void SetRangeEnd(float end) { m_rangeEnd = end; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetLoopCount(int count) { m_loopCount = count; }
    void SetPingPong(bool pingPong) { m_pingPong = pingPong; }
    void SetDestroyOnStop(bool destroy) { m_destroyOnStop = destroy; }

    float GetLength() const { return m_length; }
    float GetRangeStart() const { return m_rangeStart; }
    float GetRangeEnd() const { return m_rangeEnd; }
    float GetSpeed() const { return m_speed; }
    int GetLoopCount() const { return m_loopCount; }
    bool IsPingPong() const { return m_pingPong; }
    bool IsDestroyOnStop() const { return m_destroyOnStop; }
    bool IsPlaying() const { return m_playing; }
    float GetTime() const { return m_time; }
    float GetProgress() const { return m_progress; }
    FinishedEvent& GetFinishedEvent() { return m_finished; }
    const std::vector<THolder<IUpdateble>>& GetAnimators() const { return m_animators; }

    void SetPlaying(bool playing);
    // Starts the range from its beginning in the direction of the speed.
    void Play();
    void Stop();
    // Poses the animators at t without touching the time or the playing state.
    void SetProgress(float t);
    void AddAnimator(THolder<IUpdateble> animator);

    void Destroy() override;
    void SetVisible(bool visible) override;
    // One frame of the timeline. A play of a part of it that stops rests on
    // the part's edge (core/anim/RangeEndRule.h).
    virtual void Step(const float& dt);

protected:
    FinishedEvent m_finished;
    bool m_destroyOnStop = false;
    std::vector<THolder<IUpdateble>> m_animators;
    bool m_pingPong = false;
    float m_speed = 1.0f;
    bool m_playing = false;
    float m_rangeStart = 0;
    float m_rangeEnd = 0;
    float m_length = 0;
    float m_time = 0;
    int m_loopCount = 0;  // restarts still to come; negative = endless
    float m_progress = 0;

private:
    void UpdateAnimators(float t);
};

}  // namespace Core
