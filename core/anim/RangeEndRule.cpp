#include "core/anim/RangeEndRule.h"

namespace Core::RangeEndRule {

namespace {
bool s_on = true;
}  // namespace

float TimeAtStop(float time, float rangeStart, float rangeEnd, float length) {
    const bool wholeTimeline = rangeStart <= 0 && rangeEnd >= length;
    if (!s_on || wholeTimeline) return time;
    if (time >= rangeEnd) return rangeEnd;
    if (time < rangeStart) return rangeStart;
    return time;  // a handler of the finished event started another part
}

Suspension::Suspension() : m_wasOn(s_on) { s_on = false; }

Suspension::~Suspension() { s_on = m_wasOn; }

}  // namespace Core::RangeEndRule
