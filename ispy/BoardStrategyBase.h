#pragma once
// CBoardStrategyBase: the base of the level's rules. The board calls Init
// once when it starts (through SetBoard); a rule that declines (false) gets
// OnDetach and nothing more. Otherwise it is subscribed to the codes of
// GetEvents, gets OnEvent for each event of those codes, Update each frame
// while the level plays, and OnDetach when the board drops its rules.
// The board holds its rules; a rule only borrows the board.

#include <vector>

#include "core/tree/RefCount.h"
#include "ispy/BoardValueData.h"

namespace ISpy {

class CISpyBoard;

class CBoardStrategyBase : public Core::CRefCount {
public:
    ~CBoardStrategyBase() override { m_board = nullptr; }

    virtual std::vector<int> GetEvents() { return {}; }
    virtual void OnEvent(int code, const CBoardValueData& value) {}
    virtual void OnDetach() {}
    virtual void Update(float dt) {}
    virtual bool Init() { return true; }

    // Keeps the board and returns Init's answer.
    bool SetBoard(CISpyBoard* board) {
        m_board = board;
        return Init();
    }
    CISpyBoard* GetBoard() const { return m_board; }

private:
    CISpyBoard* m_board = nullptr;
};

}  // namespace ISpy
