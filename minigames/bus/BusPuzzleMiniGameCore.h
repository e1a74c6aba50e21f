#pragma once
// The bus lines game: stops joined by lines over a map; the
// player traces the whole figure in one stroke, clicking from stop to stop
// so that every line is travelled once. Clicking the path's end takes the
// last step back. A path that ends where no free line leads on while free
// lines remain elsewhere is stuck: a message, and the level starts again
// 2 s later. Every line used: won.

#include <cstdint>
#include <vector>

#include "anims/minigames3/BusLines.h"
#include "game/data/minigames/PuzzlePointsLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/lines/PuzzleLine.h"
#include "minigames/lines/PuzzlePoint.h"

class CBusPuzzleMiniGameCore : public CMiniGameCoreBase {
public:
    using Point = Core::THolder<CPuzzlePoint>;
    using Line = Core::THolder<CPuzzleLine>;

    static constexpr float kStuckSeconds = 2.0f;

    explicit CBusPuzzleMiniGameCore(int32_t level);

    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2 position) override;
    void OnComplete() override {}
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CBusPuzzleLevelInfo* GetLevelInfo();
    // The first point whose scene is hit at the window position, or none.
    Point FindPointAt(Core::Vector2 position) const;
    // The first line between the two points, or none.
    Line FindLine(const Point& p, const Point& q) const;

    const std::vector<Line>& GetLines() const { return m_lines; }
    const std::vector<Point>& GetPoints() const { return m_points; }
    const std::vector<Point>& GetPath() const { return m_path; }
    Core::THolder<Anims::CBusLineAnim> GetPicture() const { return m_picture; }

private:
    void AddLine(const Point& from, const Point& to);
    void StepForward(const Point& point, const Line& line);
    void StepBack();
    // After a forward move: won, stuck, or neither.
    void TestEnd();

    std::vector<Line> m_lines;   // in creation order
    std::vector<Point> m_points;  // in the level record's order
    std::vector<Point> m_path;    // first point to current end
    Core::THolder<Anims::CBusLineAnim> m_picture;
};
