#pragma once
// CClickPenaltyStrategy: punishes random clicking. Five counted wrong clicks
// within three seconds take the mouse away for four seconds: a blocked-
// cursor figure spirals away towards the middle of the screen, dragging the
// system mouse with it, while board clicks are locked (lock 4). At a won
// level it feeds two trophies: ten levels in a row without a penalty (27)
// and a level without any wrong click (28).

#include <vector>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CClickPenaltyStrategy : public CBoardStrategyBase {
public:
    static constexpr int PenaltyClicks = 5;
    static constexpr float WindowSeconds = 3.0f;
    static constexpr float PenaltySeconds = 4.0f;
    static constexpr float DriftPixels = 200.0f;
    static constexpr int FigureLayer = 400;
    static constexpr float NoPenaltyLevels = 10.0f;
    // The completed-level counter at the last level that had a penalty.
    static constexpr const char* LastPenaltyStatistic = "LastLevelWoClickPenalty";

    std::vector<int> GetEvents() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    // Leaving the level during a penalty gives the cursor back at once.
    void OnDetach() override;
    void Update(float dt) override;
    // Starts a new window: no clicks counted, the timer at 0.
    bool Init() override;

    void StartPenalty();
    void EndPenalty();

    int GetWrongClicks() const { return m_wrongClicks; }
    bool IsPenaltyRunning() const { return m_mover.IsValid(); }
    const Core::THolder<Core::CContainer>& GetFigure() const { return m_figure; }
    const Core::THolder<Core::CContainer>& GetMover() const { return m_mover; }

private:
    void MoveMouseToFigure();
    void OnLevelWon();

    int m_wrongClicks = 0;
    float m_windowTime = 0;
    Core::THolder<Core::CContainer> m_figure;  // the blocked-cursor figure
    Core::THolder<Core::CContainer> m_mover;   // its parent, set while a penalty runs
    bool m_penaltyGiven = false;
    bool m_wrongClickSeen = false;
};

}  // namespace ISpy
