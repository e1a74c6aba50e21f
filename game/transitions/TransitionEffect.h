#pragma once
// CTransitionEffect: the animation that plays while one screen gives way to
// another. Its "out" phase plays on the screen that is left, its "in" phase
// on the screen that is shown; each phase ends by firing its own list of
// callbacks exactly once. The effect runs the actions of its phases on its
// own worker, which advances only while somebody calls Update.

#include "core/actions/ActionWorker.h"
#include "core/tree/Delegate.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/UI/ScreenBase.h"

class CTransitionEffect : public Core::CRefCount, public Core::CActionWorker {
public:
    using FinishedEvent = Core::CEvent0<void>;

    ~CTransitionEffect() override = default;

    // Advances the actions of the running phase.
    virtual void Update(const float& dt);
    virtual void PlayIn(Core::THolder<Core::UI::CScreenBase> screen) = 0;
    virtual void PlayOut(Core::THolder<Core::UI::CScreenBase> screen) = 0;
    virtual void FireInFinished();
    virtual void FireOutFinished();
    // Drops every action of the phases; no callback fires afterwards.
    virtual void Stop();
    // Called once by the maker, right after construction.
    virtual void Init() {}

    FinishedEvent& GetInFinishedEvent() { return m_inFinished; }
    FinishedEvent& GetOutFinishedEvent() { return m_outFinished; }
    bool IsInEnabled() const { return m_inEnabled; }
    bool IsOutEnabled() const { return m_outEnabled; }

protected:
    CTransitionEffect() = default;

    // The actions that end a phase call back through the effect's own table.
    Core::THolder<Core::CActionBase> MakeFireInFinishedAction();
    Core::THolder<Core::CActionBase> MakeFireOutFinishedAction();

    FinishedEvent m_inFinished;
    FinishedEvent m_outFinished;
    bool m_inEnabled = true;
    bool m_outEnabled = true;
};
