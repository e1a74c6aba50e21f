#pragma once
// A fly action that takes its node only when it starts, from a getter: for
// flights built before the thing that will fly exists.

#include "core/tree/Delegate.h"
#include "core/tree/Event.h"
#include "core/paths/FlyAction.h"

namespace Core {

class CFlyActionGet : public CFlyAction {
public:
    using NodeGetter = THolder<IDelegate0<THolder<CTransformParent>>>;

    static THolder<CFlyActionGet> Create(NodeGetter getter, float duration, PointPath positionPath,
                                         PointPath scalePath, ValuePath anglePath, ValuePath alphaPath, bool smooth);

    // Takes the node the getters give (the last one's result) when there are any.
    void Start() override;

protected:
    CFlyActionGet(NodeGetter getter, float duration, PointPath positionPath, PointPath scalePath,
                  ValuePath anglePath, ValuePath alphaPath, bool smooth);

private:
    CEvent0<THolder<CTransformParent>> m_nodeGetter;
};

THolder<CFlyActionGet> CreateMoveActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                           CFlyAction::PointPath path, bool smooth);
THolder<CFlyActionGet> CreateScaleActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                            CFlyAction::PointPath path, bool smooth);
THolder<CFlyActionGet> CreateRotateActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                             CFlyAction::ValuePath path, bool smooth);
THolder<CFlyActionGet> CreateFadeActionGet(CFlyActionGet::NodeGetter getter, float duration,
                                           CFlyAction::ValuePath path, bool smooth);

}  // namespace Core
