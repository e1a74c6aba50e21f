#include "core/anim/PlayingAnimations.h"

#include <cstdint>
#include <iterator>
#include <list>

#include "core/anim/Animation.h"

namespace Core {

namespace {

struct Entry {
    THolder<CAnimation> animation;
    bool live = true;
    std::uint32_t steppedIn = 0;  // the walk that last stepped it, 0 = none
};

// While a walk runs, removed entries are only marked dead (keeping their
// reference) so the walk's position stays valid whatever a step removes;
// they are erased when the walk ends.
struct List {
    std::list<Entry> entries;
    int walking = 0;
    std::uint32_t walk = 0;
};

List& TheList() {
    static List list;
    return list;
}

void EraseDead(List& list) {
    std::list<Entry> dead;
    for (auto it = list.entries.begin(); it != list.entries.end();) {
        auto next = std::next(it);
        if (!it->live) dead.splice(dead.end(), list.entries, it);
        it = next;
    }
    // `dead` releases its references here, after the list is consistent.
}

}  // namespace

void PlayingAnimations::Add(THolder<CAnimation> animation) {
    if (!animation.IsValid()) return;
    List& list = TheList();
    std::uint32_t stepped = 0;
    for (const Entry& e : list.entries) {
        if (e.animation.Get() != animation.Get()) continue;
        if (e.live) return;
        // Left and came back during this walk: it keeps its step of this frame.
        if (list.walking > 0 && e.steppedIn == list.walk) stepped = list.walk;
    }
    list.entries.push_back(Entry{animation, true, stepped});
}

void PlayingAnimations::Remove(THolder<CAnimation> animation) {
    Remove(animation.Get());
}

void PlayingAnimations::Remove(const CAnimation* animation) {
    List& list = TheList();
    std::list<Entry> removed;
    for (auto it = list.entries.begin(); it != list.entries.end();) {
        auto next = std::next(it);
        if (it->animation.Get() == animation) {
            if (list.walking > 0) it->live = false;
            else removed.splice(removed.end(), list.entries, it);
        }
        it = next;
    }
}

void PlayingAnimations::Clear() {
    List& list = TheList();
    if (list.walking > 0) {
        for (Entry& e : list.entries) e.live = false;
        return;
    }
    std::list<Entry> all;
    all.swap(list.entries);
}

bool PlayingAnimations::Contains(const CAnimation* animation) {
    for (const Entry& e : TheList().entries)
        if (e.live && e.animation.Get() == animation) return true;
    return false;
}

std::size_t PlayingAnimations::Count() {
    std::size_t n = 0;
    for (const Entry& e : TheList().entries)
        if (e.live) ++n;
    return n;
}

void UpdatePlayingAnimations(const float& dt, const CComponent* within) {
    List& list = TheList();
    ++list.walking;
    if (++list.walk == 0) list.walk = 1;
    const std::uint32_t walk = list.walk;
    for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
        // Entries appended by the step of the entry that was last when the
        // step began wait for the next frame.
        const bool wasLast = std::next(it) == list.entries.end();
        if (it->live && it->steppedIn != walk && (!within || it->animation->IsWithin(within))) {
            it->steppedIn = walk;
            THolder<CAnimation> animation = it->animation;
            animation->Step(dt);
        }
        if (wasLast) break;
    }
    if (--list.walking == 0) EraseDead(list);
}

}  // namespace Core
