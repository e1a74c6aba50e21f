/*
 * Drives a node's position, scale, angle and alpha from four path strategies over a set duration.
 * Each Update adds the elapsed time, turns it into progress t, optionally eases it, and asks each
 * path for a value at t, writing back only the values a path reports. Reaching t = 1 marks the
 * action finished, and Stop releases the node so later updates write nothing. The free helpers
 * build single-channel flights by filling the other three slots with do-nothing paths.
 */
#include "core/paths/FlyAction.h"

#include <algorithm>
#include <cmath>

#include "core/paths/DoNothingStrategy.h"
#include "core/paths/PathConstants.h"

namespace Core {

CFlyAction::CFlyAction(THolder<CTransformParent> node, float duration, PointPath positionPath, PointPath scalePath,
                       ValuePath anglePath, ValuePath alphaPath, bool smooth)
    : m_smooth(smooth), m_duration(duration), m_positionPath(std::move(positionPath)),
      m_scalePath(std::move(scalePath)), m_anglePath(std::move(anglePath)), m_alphaPath(std::move(alphaPath)),
      m_node(std::move(node)) {}

THolder<CFlyAction> CFlyAction::Create(THolder<CTransformParent> node, float duration, PointPath positionPath,
                                       PointPath scalePath, ValuePath anglePath, ValuePath alphaPath, bool smooth) {
    return THolder<CFlyAction>(new CFlyAction(std::move(node), duration, std::move(positionPath),
                                              std::move(scalePath), std::move(anglePath), std::move(alphaPath),
                                              smooth));
}

void CFlyAction::Stop() {
    m_node = nullptr;
}

void CFlyAction::Update(const float& dt) {
    m_elapsed += dt;
    // e.g. duration 2 and elapsed 0.5 give t = 0.25; zero duration with any time passed gives
    // infinity, which the steps below turn into 1 and a finish.
    float t = m_elapsed / m_duration;
    // A zero-length flight before any time has passed (0 / 0): still at its start.
    if (std::isnan(t)) t = 0;
    // Cosine ease: t = 0.5 stays 0.5 and t = 0.25 becomes about 0.146; the min keeps the cosine
    // from turning back past t = 1.
    if (m_smooth) t = (1 - std::cos(kPi * std::min(t, 1.0f))) * 0.5f;
    // Finishing is flagged before the node check, so a flight whose node was dropped still ends on
    // time.
    if (t >= 1) {
        t = 1;
        SetFinished();
    }
    if (!m_node) return;
    // Each channel starts from the node's current value; a path that produces
    // nothing leaves it as it is.
    Vector2 position = m_node->GetPosition();
    if (m_positionPath && m_positionPath->Calculate(position, t)) m_node->SetPosition(position);
    Vector2 scale = m_node->GetScale();
    if (m_scalePath && m_scalePath->Calculate(scale, t)) m_node->SetScale(scale);
    float angle = m_node->GetAngle();
    if (m_anglePath && m_anglePath->Calculate(angle, t)) m_node->SetAngle(angle);
    float alpha = m_node->GetAlpha();
    if (m_alphaPath && m_alphaPath->Calculate(alpha, t)) m_node->SetAlpha(alpha);
}

THolder<CFlyAction> CreateMoveAction(THolder<CTransformParent> node, float duration, CFlyAction::PointPath path,
                                     bool smooth) {
    // Only the position path is live; scale, angle and alpha get do-nothing paths, so those
    // channels stay free for other code.
    return CFlyAction::Create(std::move(node), duration, std::move(path), MakeDoNothingStrategy<Vector2>(),
                              MakeDoNothingStrategy<float>(), MakeDoNothingStrategy<float>(), smooth);
}

THolder<CFlyAction> CreateScaleAction(THolder<CTransformParent> node, float duration, CFlyAction::PointPath path,
                                      bool smooth) {
    return CFlyAction::Create(std::move(node), duration, MakeDoNothingStrategy<Vector2>(), std::move(path),
                              MakeDoNothingStrategy<float>(), MakeDoNothingStrategy<float>(), smooth);
}

THolder<CFlyAction> CreateRotateAction(THolder<CTransformParent> node, float duration, CFlyAction::ValuePath path,
                                       bool smooth) {
    return CFlyAction::Create(std::move(node), duration, MakeDoNothingStrategy<Vector2>(),
                              MakeDoNothingStrategy<Vector2>(), std::move(path), MakeDoNothingStrategy<float>(),
                              smooth);
}

THolder<CFlyAction> CreateFadeAction(THolder<CTransformParent> node, float duration, CFlyAction::ValuePath path,
                                     bool smooth) {
    return CFlyAction::Create(std::move(node), duration, MakeDoNothingStrategy<Vector2>(),
                              MakeDoNothingStrategy<Vector2>(), MakeDoNothingStrategy<float>(), std::move(path),
                              smooth);
}

}  // namespace Core
