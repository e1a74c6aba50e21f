#pragma once
// CPipe: one pipe piece in play. It holds the piece's scene (registered under
// its name in the folder PipesPuzzle: "pipe0" .. "pipe3" for the pieces dealt
// into slots, "pipe0_t" .. "pipe3_t" for the loose ones), which sides of its
// cell it opens to in its present turn, and the turn itself. Turn 1 is the
// piece as drawn; each further turn is a quarter turn clockwise more, and
// after 4 comes 1.

#include <cstdint>
#include <string>

#include "anims/minigames2/PipeItemBaseAnim.h"
#include "core/actions/ActionBase.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"

class CPipe : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr float kQuarterTurn = 1.5707964f;
    // The turn's first phase (growing while it turns) and its scale-back.
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kScaleBackSeconds = 0.2f;
    static constexpr int kTurningLayer = 500;

    // A piece of the kind of `name` in a random turn 1 to 3 other than
    // `avoidTurn`. A name the folder lacks gives a pipe without a scene.
    CPipe(const std::string& name, int32_t avoidTurn);
    // Takes the scene off the board.
    ~CPipe() override;

    Core::THolder<CPipeItemBaseAnim> GetView() const { return m_scene; }
    // Used once, by the constructor: the scene's angle and the openings
    // follow the turn.
    void SetTurn(int32_t turn);
    // Quarter turns clockwise: top takes left's opening, right top's, ...
    void RotateOpenings(int32_t quarterTurns);
    // The openings of the name's kind as drawn; none for an unknown name.
    void SetOpeningsFromName(const std::string& name);
    // One quarter turn: the openings change at once and the scene goes to
    // the turning layer; the returned (unstarted) action turns the scene
    // while it grows to 1.1 in 0.3 s, its follow-up shrinks it back in
    // 0.2 s, and then the scene gets its layer of the moment back.
    // Follow-ups a caller adds start with the scale-back.
    Core::THolder<Core::CActionBase> MakeTurnAction();
    // One of the four crystals, at random, rides on the piece.
    void AddCrystal();

    bool OpensLeft() const { return m_left != 0; }
    bool OpensTop() const { return m_top != 0; }
    bool OpensBottom() const { return m_bottom != 0; }
    bool OpensRight() const { return m_right != 0; }
    int32_t GetTurn() const { return m_turn; }
    float GetTurns() const { return m_turns; }
    const std::string& GetName() const { return m_name; }

private:
    Core::THolder<CPipeItemBaseAnim> m_scene;
    float m_turns = 0;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_bottom = 0;
    int32_t m_right = 0;
    int32_t m_turn = 1;
    std::string m_name;
};
