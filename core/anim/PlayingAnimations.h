#pragma once
// The animations that are playing and visible, stepped once per frame.
// Membership is unique: adding a listed animation does nothing, and an
// animation is stepped at most once per frame even when it leaves the
// list and comes back during the walk.

#include <cstddef>

#include "core/tree/Holder.h"

namespace Core {

class CAnimation;
class CComponent;

class PlayingAnimations {
public:
    // Appends at the end unless the animation is already listed.
    static void Add(THolder<CAnimation> animation);
    // Takes the animation out of the list.
    static void Remove(THolder<CAnimation> animation);
    // The same by address, for an animation that may not be held yet
    // (one that plays or stops inside its own constructor).
    static void Remove(const CAnimation* animation);
    // Empties the list (shutdown, and the reset between tests).
    static void Clear();

    static bool Contains(const CAnimation* animation);
    static std::size_t Count();

private:
    friend void UpdatePlayingAnimations(const float& dt, const CComponent* within);
};

// One frame of every listed animation, in list order; given `within`, of
// those in that subtree only (the others stand still, keeping their place).
void UpdatePlayingAnimations(const float& dt, const CComponent* within = nullptr);

}  // namespace Core
