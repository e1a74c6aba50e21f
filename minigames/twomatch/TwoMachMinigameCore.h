#pragma once
// The two-match game: a board of 5 x 7 chips of three
// kinds and two orders beside it. Two neighbouring chips of the ordered
// kinds complete an order and vanish; a row with all five chips gone is
// removed, the rows above drop and new chips fall in from the top, and two
// new orders are drawn. The level is won when its orders are done and lost
// two seconds after no matching pair is left on the board.

#include <array>
#include <cstdint>
#include <vector>

#include "anims/minigames1/TwoMatch.h"
#include "game/data/minigames/TwoMachLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/twomatch/TwoMachSlot.h"

class CTwoMachMinigameCore : public CMiniGameCoreBase {
public:
    using Slot = Core::THolder<CTwoMachSlot>;
    static constexpr int32_t kColumns = 5;
    static constexpr int32_t kRows = 7;
    static constexpr float kColumnStep = 92;
    static constexpr float kRowStep = 90;
    static constexpr int32_t kKinds = 3;
    // The second order stands this far below the first.
    static constexpr float kOrderStep = 110;

    explicit CTwoMachMinigameCore(int32_t level);

    // Polls the left button: a click picks or completes, a press dragged
    // onto a matching neighbour completes on release.
    void Update(float dt) override;
    // Builds a new board; a failure already on its way still comes.
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // Input is polled in Update.
    void OnClick(Core::Vector2) override {}
    void OnComplete() override {}
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CTwoMachLevelInfo* GetLevelInfo();
    // n > 0 fills rows 0 .. n - 1 in place; n < 0 makes -n new top rows
    // standing -n rows above the board, for DropRows to fly down.
    void FillRows(int32_t n);
    Slot FindCellAt(Core::Vector2 window) const;
    bool CheckPair(const Slot& hit) const;
    void CompleteOrder(const Slot& item);
    void RemoveFullRows();
    void ShiftDown(int32_t row);
    void DropRows(int32_t lowest, int32_t count);
    void NewOrders();
    bool HasMove() const;
    void OutOfMoves();
    void SetFailed() { SetState(Lost); }

    Slot GetSlot(int32_t column, int32_t row) const { return m_board[static_cast<std::size_t>(column * kRows + row)]; }
    Slot GetOrder(int i) const { return m_orders[static_cast<std::size_t>(i)]; }
    Slot GetSelected() const { return m_selected; }
    Slot GetPartner() const { return m_partner; }
    int32_t GetOrdersLeft() const { return m_ordersLeft; }
    const std::vector<int32_t>& GetOrderPool() const { return m_orderPool; }
    Core::THolder<Anims::CTwoMachWallpaper> GetWallpaper() const { return m_wallpaper; }

private:
    static void SelectSlot(const Slot& slot);
    static void DeselectSlot(const Slot& slot);
    void ShowOrdersLeft();

    Core::Vector2 m_boardOrigin;
    Core::THolder<Anims::CTwoMachWallpaper> m_wallpaper;
    int32_t m_ordersLeft = 0;
    Slot m_selected;
    Slot m_partner;
    std::array<Slot, 2> m_orders;
    std::array<Slot, kColumns * kRows> m_board;
    std::vector<int32_t> m_orderPool;
    bool m_buttonWasDown = false;
};
