/*
 * A fly action that starts with no node and fetches one from a getter delegate when Start runs, so
 * its paths can be built before the node exists. The getter is kept in an event; Start invokes it
 * and hands the result to SetNode, after which the inherited Update drives that node. The helper
 * functions mirror the single-channel helpers of CFlyAction, giving the unused channels do-nothing
 * paths.
 */
#include "core/paths/FlyActionGet.h"

#include "core/paths/DoNothingStrategy.h"

namespace Core {

CFlyActionGet::CFlyActionGet(NodeGetter getter, float duration, PointPath positionPath, PointPath scalePath,
                             ValuePath anglePath, ValuePath alphaPath, bool smooth)
    : CFlyAction(nullptr, duration, std::move(positionPath), std::move(scalePath), std::move(anglePath),
                 std::move(alphaPath), smooth) {
    // A null getter is not added, leaving the event empty so Start keeps the node unset.
    if (getter) m_nodeGetter.Add(std::move(getter));
}

THolder<CFlyActionGet> CFlyActionGet::Create(NodeGetter getter, float duration, PointPath positionPath,
                                             PointPath scalePath, ValuePath anglePath, ValuePath alphaPath,
                                             bool smooth) {
    return THolder<CFlyActionGet>(new CFlyActionGet(std::move(getter), duration, std::move(positionPath),
                                                    std::move(scalePath), std::move(anglePath),
                                                    std::move(alphaPath), smooth));
}

void CFlyActionGet::Start() {
    // Each Start fetches the node afresh, replacing any node set earlier; with no getter the
    // current node stays.
    if (!m_nodeGetter.IsEmpty()) SetNode(m_nodeGetter.Invoke());
}

THolder<CFlyActionGet> CreateMoveActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                           CFlyAction::PointPath path, bool smooth) {
    // Same channel layout as CreateMoveAction: only the position path is live.
    return CFlyActionGet::Create(std::move(getter), duration, std::move(path), MakeDoNothingStrategy<Vector2>(),
                                 MakeDoNothingStrategy<float>(), MakeDoNothingStrategy<float>(), smooth);
}

THolder<CFlyActionGet> CreateScaleActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                            CFlyAction::PointPath path, bool smooth) {
    return CFlyActionGet::Create(std::move(getter), duration, MakeDoNothingStrategy<Vector2>(), std::move(path),
                                 MakeDoNothingStrategy<float>(), MakeDoNothingStrategy<float>(), smooth);
}

THolder<CFlyActionGet> CreateRotateActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                             CFlyAction::ValuePath path, bool smooth) {
    return CFlyActionGet::Create(std::move(getter), duration, MakeDoNothingStrategy<Vector2>(),
                                 MakeDoNothingStrategy<Vector2>(), std::move(path), MakeDoNothingStrategy<float>(),
                                 smooth);
}

THolder<CFlyActionGet> CreateFadeActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                           CFlyAction::ValuePath path, bool smooth) {
    return CFlyActionGet::Create(std::move(getter), duration, MakeDoNothingStrategy<Vector2>(),
                                 MakeDoNothingStrategy<Vector2>(), MakeDoNothingStrategy<float>(), std::move(path),
                                 smooth);
}

}  // namespace Core
