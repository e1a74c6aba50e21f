/*
 * Spawns leaves on a timer and flies each along game-data paths. The constructor collects the path
 * names once. Update first advances the flights already running on the worker, then counts the
 * interval. SpawnLeaf picks a factory at random, adds the leaf to m_root at m_start, and runs a
 * fly action that follows three independently picked paths. A removal action is chained after the
 * flight, so the leaf leaves m_root when the flight ends.
 */
#include "game/effects/LeafGenerator.h"

#include "core/actions/ExecuteAction.h"
#include "core/paths/DoLineSplineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/tree/Delegate.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"

namespace {

constexpr int MaxPathNumber = 100;
// A leaf starts at half its size and lands at three tenths.
const Core::Vector2 StartScale(0.5f, 0.5f);
const Core::Vector2 EndScale(0.3f, 0.3f);

}  // namespace

Core::THolder<CLeafGenerator> CLeafGenerator::Create(const FactoryList& factories, const std::string& prefix,
                                                     const Core::Vector2& start, const Core::Vector2& end,
                                                     const Core::Vector2& third, float interval, float extra,
                                                     float flightTime) {
    return Core::THolder<CLeafGenerator>(
        new CLeafGenerator(factories, prefix, start, end, third, interval, extra, flightTime));
}

// m_timer starts equal to m_interval, so the very first Update reaches the interval with any dt of
// zero or more and spawns a leaf at once.
CLeafGenerator::CLeafGenerator(const FactoryList& factories, const std::string& prefix, const Core::Vector2& start,
                               const Core::Vector2& end, const Core::Vector2& third, float interval, float extra,
                               float flightTime)
    : m_factories(factories),
      m_root(Core::CContainer::Create()),
      m_start(start),
      m_end(end),
      m_third(third),
      m_interval(interval),
      m_extra(extra),
      m_timer(interval),
      m_flightTime(flightTime) {
    CollectPathNames(prefix);
}

CLeafGenerator::~CLeafGenerator() {
    Clear();
    m_root->Destroy();
}

// The run stops at the first missing number, so a gap ends it: with prefix "leaf" and paths leaf0,
// leaf1 and leaf3, only two names are kept. Clearing first means a repeated call replaces the
// names instead of appending to them.
void CLeafGenerator::CollectPathNames(const std::string& prefix) {
    m_pathNames.clear();
    const auto& paths = CGameData::Instance().FlyPaths;
    for (int i = 0; i <= MaxPathNumber; ++i) {
        std::string name = prefix + std::to_string(i);
        if (paths.find(name) == paths.end()) break;
        m_pathNames.push_back(std::move(name));
    }
}

void CLeafGenerator::Update(const float& dt) {
    Core::CActionWorker::Update(dt);
    m_timer += dt;
    // Resetting to zero drops the overshoot. With an interval of 2, a timer at 1.9 and a dt of
    // 0.3, the total of 2.2 spawns a leaf, and the next leaf comes 2 s later, not 1.8 s. However
    // large dt is, an update spawns at most one leaf.
    if (m_timer >= m_interval) {
        SpawnLeaf();
        m_timer = 0;
    }
}

// Callers must ensure m_pathNames is not empty, because the modulo would divide by zero; SpawnLeaf
// checks this first. The name is looked up again at call time, and a name no longer present yields
// the static empty list, so the returned reference stays valid.
const std::vector<Core::Vector2>& CLeafGenerator::PickPath() {
    static const std::vector<Core::Vector2> none;
    const std::string& name = m_pathNames[Platform::Rand() % m_pathNames.size()];
    const auto& paths = CGameData::Instance().FlyPaths;
    auto it = paths.find(name);
    return it != paths.end() ? it->second.Points : none;
}

void CLeafGenerator::SpawnLeaf() {
    if (m_factories.empty()) return ReportCannotSpawn("it has no leaf factories");
    if (m_pathNames.empty()) return ReportCannotSpawn("the game data has no path named by its prefix and 0");
    const auto& factory = m_factories[Platform::Rand() % m_factories.size()];
    // A null entry in the factory list is treated like a factory that made nothing.
    Core::THolder<Core::CComponent> leaf = factory ? factory->Create() : Core::THolder<Core::CContainer>();
    if (!leaf) return ReportCannotSpawn("a leaf factory made nothing");

    leaf->SetPosition(m_start);
    m_root->AddChild(leaf);
    auto removal = Core::CreateExecuteAction<Core::THolder<Core::CComponent>>(
        Core::MakeDelegate(m_root.Get(), &Core::CContainer::RemoveChild), leaf);

    auto alphaPath = Core::MakeDoNothingStrategy<float>();
    // Each PickPath call draws its own random name, so the angle, scale and position of one leaf
    // may follow different curves.
    auto anglePath = Core::MakeLineSplineStrategy<float>(m_start, m_end, PickPath());
    auto scalePath = Core::MakeLineSplineStrategy(StartScale, EndScale, PickPath());
    auto positionPath = Core::MakeLineSplineStrategy(m_start, m_end, PickPath());
    auto flight = Core::CFlyAction::Create(leaf, m_flightTime, positionPath, scalePath, anglePath, alphaPath, false);
    RunAction(flight);
    // The removal runs only after the flight completes, and it takes the leaf out of m_root.
    flight->AddNext(removal);
}

void CLeafGenerator::ReportCannotSpawn(const std::string& why) {
    // There is one flag for every reason, so after the first message later failures of any kind
    // stay silent for the generator's lifetime.
    if (m_reported) return;
    m_reported = true;
    Platform::DebugOutput("Leaf generator spawns no leaves: " + why + ".\n");
}
