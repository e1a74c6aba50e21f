#pragma once
// The jigsaw game: a torn object's pieces start scattered in
// bands along the edges of the play rectangle. A piece released inside the
// rectangle within the snap distance of its own place flies there and stays
// for good; one released outside flies back to where its drag began; any
// other release leaves it where it fell. Every place filled: won.
//
// It is also the base of the tangram core, which builds its own level and
// pieces and keeps the drag handling, the slots and the puzzle list below.

#include <cstdint>
#include <vector>

#include "anims/jigsaw/LelevAnim.h"
#include "game/data/minigames/JigsawLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/jigsaw/JigsawPuzzle.h"
#include "minigames/jigsaw/JigsawSlot.h"

class CJigsawMiniGameCore : public CMiniGameCoreBase {
public:
    using Puzzle = Core::THolder<CJigsawPuzzle>;
    using Slot = Core::THolder<CJigsawSlot>;

    static constexpr int32_t kLevelScenes = 8;
    static constexpr float kSnapDistance = 15;
    static constexpr int32_t kLooseLayer = 35;  // piece i lies at 35 + 2i
    static constexpr int32_t kHeldLayer = 200;
    static constexpr int32_t kDroppedLayer = 198;
    static constexpr float kSnapSeconds = 0.15f;
    static constexpr float kReturnSeconds = 0.2f;

    explicit CJigsawMiniGameCore(int32_t level);

    // Moves the shadows, then drags the pieces from the top of the list down,
    // so a press goes to the piece drawn on top.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // The pieces take all input themselves.
    void OnClick(Core::Vector2) override {}
    void OnComplete() override {}
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CJigsawLevelInfo* GetLevelInfo();
    // The scene of the current level, or empty past the last level.
    Core::THolder<CLelevAnim> MakeLevelScene();
    // One slot per part of the level scene, at the part's place as built.
    void BuildSlots();
    // Scatters the pieces into the bands of the level record.
    void BuildPuzzles(const CJigsawLevelInfo& level);
    Puzzle FindPuzzle(CDragable* piece) const;
    Slot FindSlotOf(const Puzzle& puzzle) const;
    void MovePuzzleToEnd(Puzzle puzzle);
    // State 1 once every slot holds its piece.
    void CheckComplete();
    // The pieces' drag listeners; the tangram has rules of its own.
    virtual void OnPieceDragStart(CDragable* piece);
    virtual void OnPieceDragEnd(CDragable* piece);

    const std::vector<Slot>& GetSlots() const { return m_slots; }
    const std::vector<Puzzle>& GetPuzzles() const { return m_puzzles; }
    Core::THolder<CLelevAnim> GetLevelScene() const { return m_levelScene; }
    float GetSnapDistance() const { return m_snapDistance; }

protected:
    // Puts the level scene under the root. False (reported once, the core
    // refused) when a part is no drag piece.
    bool SetLevelScene(Core::THolder<CLelevAnim> scene, const std::string& gameName);
    // Makes the puzzle of piece `id` at `position`, listening to its drags.
    Puzzle AddPuzzle(int32_t id, Core::Vector2 position);
    // Ascending by the pieces' layers; equal layers keep their order.
    void SortPuzzlesByLayer();

    float m_snapDistance = kSnapDistance;
    std::vector<Slot> m_slots;  // index = id of the piece that belongs there
    std::vector<Puzzle> m_puzzles;  // the order pieces are updated in
    Core::THolder<CLelevAnim> m_levelScene;
};
