#pragma once
// CLeafGenerator: an ambient effect. At a fixed interval it makes a leaf
// (a scene object from one of its factories, chosen at random), places it
// at the start point and flies it to the end point along curved paths of
// the game data (the named point lists prefix + "0", prefix + "1", ...),
// shrinking and turning it on the way; a leaf leaves the root when its
// flight ends. The owner adds the root to its tree and calls Update once
// per frame.

#include <string>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "core/tree/ContainerR.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CLeafGenerator : public Core::CActionWorker, public Core::CRefCount {
public:
    using FactoryList = std::vector<Core::THolder<Core::IContainerR>>;

    // `third` and `extra` are kept but not used by the generator.
    static Core::THolder<CLeafGenerator> Create(const FactoryList& factories, const std::string& prefix,
                                                const Core::Vector2& start, const Core::Vector2& end,
                                                const Core::Vector2& third, float interval, float extra,
                                                float flightTime);
    CLeafGenerator(const FactoryList& factories, const std::string& prefix, const Core::Vector2& start,
                   const Core::Vector2& end, const Core::Vector2& third, float interval, float extra,
                   float flightTime);
    // The leaves in flight go with the generator.
    ~CLeafGenerator() override;

    // A new holder of the container the leaves are added to.
    Core::THolder<Core::CContainer> GetRoot() const { return m_root; }
    // Moves the leaves in flight; a new leaf once the interval has passed
    // (the first at the first update), the time beyond it not carried over.
    void Update(const float& dt);

    // Gathers the unbroken run of path names prefix + 0, 1, 2, ... (at most 101).
    void CollectPathNames(const std::string& prefix);
    // Makes one leaf and starts its flight; nothing (said once) without
    // factories or path names.
    void SpawnLeaf();

    const std::vector<std::string>& GetPathNames() const { return m_pathNames; }

private:
    const std::vector<Core::Vector2>& PickPath();
    void ReportCannotSpawn(const std::string& why);

    FactoryList m_factories;
    Core::THolder<Core::CContainer> m_root;
    std::vector<std::string> m_pathNames;
    Core::Vector2 m_start;
    Core::Vector2 m_end;
    Core::Vector2 m_third;
    float m_interval = 0;
    float m_extra = 0;
    float m_timer = 0;
    float m_flightTime = 0;
    bool m_reported = false;
};
