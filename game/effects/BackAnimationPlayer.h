#pragma once
// CBackAnimationPlayer: runs background flip-books by name. For every name
// added it keeps a countdown; each time one runs out it looks the
// definition up in the game data and sends a group of CFramedAnimations on
// straight flights from random start points to random end points, removing
// each one when its flight ends. The owner adds it to its tree and calls
// Update once per frame.

#include <list>
#include <set>
#include <string>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "game/data/RainbowFishInfo.h"
#include "game/effects/FramedAnimation.h"

struct CBackAnimationEntry {
    std::string name;        // the definition's name in the game data
    float countdown = 0;     // seconds to the next play; 0 plays at the next update
    bool fixedLayer = false; // every animation on the definition's layer - 1
};

class CBackAnimationPlayer : public Core::CContainer, public Core::CActionWorker {
public:
    static Core::THolder<CBackAnimationPlayer> Create();
    ~CBackAnimationPlayer() override;

    // A name the game data does not define is ignored.
    void Add(const std::string& name, bool fixedLayer);
    // Counts the entries down and plays those that ran out, advances the
    // flip-books in flight, then their flights.
    void Update(const float& dt);
    // Starts one group of the definition's animations.
    void Play(const CRainbowFishInfo& definition, bool fixedLayer);
    // Takes the animation out of the running list and destroys it.
    void RemoveAnimation(Core::THolder<CFramedAnimation> animation);

    const std::vector<CBackAnimationEntry>& GetEntries() const { return m_entries; }
    const std::list<Core::THolder<CFramedAnimation>>& GetRunning() const { return m_running; }

private:
    CBackAnimationPlayer() = default;
    int FreeLayerFrom(int layer) const;
    // Says once per definition which of its divisors is 0.
    void ReportZeroDivisors(const CRainbowFishInfo& definition, int scaleSteps, int flightSteps);

    std::vector<CBackAnimationEntry> m_entries;
    std::list<Core::THolder<CFramedAnimation>> m_running;
    std::set<std::string> m_reported;
};
