#pragma once
// The squid tentacles game: points joined by tentacle lines
// over a squid. The player drags points about; every line at a dragged
// point follows it, and lines that cross another are drawn dark. The game
// is won the moment no two lines cross, even with a point still held. The
// squid's eyes follow the mouse across the window.

#include <cstdint>
#include <vector>

#include "anims/minigames2/Squid.h"
#include "game/data/minigames/PuzzlePointsLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/lines/PuzzleLine.h"
#include "minigames/lines/PuzzlePoint.h"

class CSquidTentaclesMiniGameCore : public CMiniGameCoreBase {
public:
    using Point = Core::THolder<CPuzzlePoint>;
    using Line = Core::THolder<CPuzzleLine>;

    explicit CSquidTentaclesMiniGameCore(int32_t level);

    // Polls the mouse: the eyes, the press that picks a point, the drag
    // and the release.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // Input is polled in Update.
    void OnClick(Core::Vector2) override {}
    void OnComplete() override { SetState(Won); }
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CSquidTentaclesLevelInfo* GetLevelInfo();
    void CreatePoints(const CSquidTentaclesLevelInfo& level);
    // One line per link entry, a link listed at both ends twice.
    void CreateLines(const CSquidTentaclesLevelInfo& level);
    // The held point to p (root coordinates), its lines drawn from their other ends.
    void MoveHeldPoint(Core::Vector2 p);
    // Marks every crossing line; with none the game is won.
    void CheckCrossings();
    // A proper crossing: segments meeting at an end, touching or lying on
    // one line do not cross.
    static bool SegmentsCross(Core::Vector2 a1, Core::Vector2 b1, Core::Vector2 a2, Core::Vector2 b2);
    void UpdateEyes(float mouseX);

    const std::vector<Line>& GetLines() const { return m_lines; }
    const std::vector<Point>& GetPoints() const { return m_points; }
    Point GetHeldPoint() const { return m_held; }
    Core::THolder<Anims::CSquidTentaclesAnim> GetScene() const { return m_scene; }

private:
    // Draws the line's scene from `from` towards `to`.
    static void Stretch(const Line& line, Core::Vector2 from, Core::Vector2 to);

    std::vector<Line> m_lines;
    std::vector<Point> m_points;  // in the level record's order
    bool m_buttonWasDown = false;
    Point m_held;
    Core::Vector2 m_lastMouse;
    Core::THolder<Anims::CSquidTentaclesAnim> m_scene;
};
