#pragma once
// Where a timeline rests when a play stops on leaving its range. A play of a
// part of the timeline (a control's look, a panel's opening, a hint's
// appearance) ends on the part's own edge whatever the frame time: a long
// frame would otherwise carry it past the edge into the next part, whose pose
// shows a state the object is not in (a checked box drawn greyed out, a
// panel left half-shown). A play of the whole timeline keeps where the step
// took it; its progress is clamped to the timeline's ends anyway. Preferred
// to capping the frame time, which would still overshoot by up to the cap
// and put timelines behind the actions and fades that run on the whole frame
// time.

namespace Core::RangeEndRule {

// The time a stopped play keeps, given where its last step took it.
float TimeAtStop(float time, float rangeStart, float rangeEnd, float length);

// Switches the rule off while it lives, so that a test can plant the
// overshoot it prevents and see its check fail; the rule's state before is
// restored at the end.
class Suspension {
public:
    Suspension();
    ~Suspension();
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

private:
    bool m_wasOn;
};

}  // namespace Core::RangeEndRule
