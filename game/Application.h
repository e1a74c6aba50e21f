#pragma once
// The application object: the one object the engine drives. So far it
// loads the game's data at start-up and carries the transition rules' side:
// it matches a trigger against the rules of the game data, applies the
// rules that fire to the current player's variables and dumps a rule for
// debugging.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/tree/Holder.h"
#include "game/data/TransitionInfo.h"

namespace Core::UI {
class CButton;
}

class CGameData;
class CPlayerProfile;

class Application {
public:
    static Application& Instance();

    // Start-up: "gamedata.bin" from the working folder into the global game
    // data, then the saved profiles. False when the profiles report a
    // content error (the profile store keeps its message).
    bool LoadData();
    // Fills the game data from the file when it can be opened; a missing or
    // damaged file leaves the data empty.
    void ReadGameData(CGameData& data, const std::wstring& path);

    // Fires every enabled rule that matches the trigger: the pointed number
    // when it is given and not 0, else the pressing button's user value
    // (0 without a button). Returns whether any rule fired.
    bool ProcessTransitions(Core::THolder<Core::UI::CButton> button, const int32_t* trigger);
    // Runs the rule's actions on the current player; the button is the one
    // that pressed for it, possibly none.
    void ApplyTransition(Core::THolder<Core::UI::CButton> button, const CTransitionInfo& rule);
    // Writes the rule's number and name with the stage and level variables
    // to the debug output.
    void DumpTransition(int32_t number, std::string name);

    // The comparisons of simple conditions: variable on the left.
    static bool CompareNumber(int32_t op, float variable, float value);
    static bool CompareText(int32_t op, const std::string& variable, const std::string& value);

    // The last fired rule with a keep flag.
    const std::optional<CTransitionInfo>& GetCurrentTransition() const { return m_currentTransition; }
    int32_t GetTransitionState() const { return m_transitionState; }

private:
    // Whether the rule's conditions hold for the player; creates the
    // variables that simple clauses name. textCut is set when a text had to
    // be cut to the rules' limit.
    static bool ConditionsHold(const CTransitionInfo& rule, CPlayerProfile& player, bool& textCut);
    // A rule whose texts outgrow the limit is reported once, by its number.
    void ReportCutText(const CTransitionInfo& rule);
    static CPlayerProfile& CurrentPlayer();

    // A copy, so reloading the game data never leaves it dangling.
    std::optional<CTransitionInfo> m_currentTransition;
    int32_t m_transitionState = 0;
    int32_t m_transitionScreenNumber = 0;
    std::unordered_set<int32_t> m_rulesWithCutText;
};
