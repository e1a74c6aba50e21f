#pragma once
// The tangram: five to seven flat pieces lie scattered in
// bands along the edges of the play rectangle, and the player drags them
// into the square box in the middle. Pieces never turn. A piece dropped
// wholly inside the box close to an edge of the square snaps flush with
// it; one dropped outside the play rectangle flies back to where its drag
// began. Every piece inside the box and no two overlapping: won.
//
// It keeps the jigsaw core's drag handling, slots, puzzle list and Reset.

#include <cstdint>

#include "anims/minigames1/Tangram.h"
#include "core/tree/Rect.h"
#include "minigames/jigsaw/JigsawMiniGameCore.h"

class CTanagramMiniGameCore : public CJigsawMiniGameCore {
public:
    // A piece whose edge comes nearer than this to the square's edge snaps flush.
    static constexpr float kEdgeSnapDistance = 21;
    static constexpr float kCheckDelay = 0.15f;
    // Two pieces overlap when a point of this grid lies in both shapes.
    static constexpr int kOverlapGrid = 3;
    // How far inside a piece's corners a cover must reach to hide it.
    static constexpr float kCoverInset = 20;

    explicit CTanagramMiniGameCore(int32_t level);

    void Start() override;
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CJigsawLevelInfo* GetLevelInfo();
    // The scene of the current level, or empty past the last level.
    Core::THolder<CLelevAnim> CreateLevel();
    void OnPieceDragStart(CDragable* piece) override;
    void OnPieceDragEnd(CDragable* piece) override;
    // Lifts every other piece whose inner corners the dropped piece hides.
    void RaiseCoveredPieces(const Puzzle& dropped);
    // Won when every piece lies in the box and no two shapes share a grid point.
    void CheckComplete();
    // Both corners of the piece's bounds lie in the box, edges included.
    bool IsPieceInside(const Puzzle& puzzle) const;

    Core::THolder<Anims::CTanagramBackAnim> GetBackground() const { return m_background; }
    const Core::Rect& GetFigureRect() const { return m_figureRect; }

private:
    // The shift that brings the piece's nearer edge onto the frame's, on one axis.
    static float SnapShift(float frameMin, float frameMax, float pieceMin, float pieceMax);

    Core::THolder<Anims::CTanagramBackAnim> m_background;
    Core::Rect m_figureRect;  // root coordinates
};
