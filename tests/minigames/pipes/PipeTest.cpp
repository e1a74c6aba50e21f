// A pipe piece on its own: the openings of each kind in each turn, the turn
// a new piece is dealt in, and a quarter turn as the pipes game plays it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "minigames/pipes/Pipe.h"
#include "platform/Random.h"
#include "registry/ResourceFolders.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using PipeTest = TestSupport::MiniGameHostTest;

// The open sides, as "L", "T", "R", "B" in that order.
std::string Openings(const CPipe& pipe) {
    std::string sides;
    if (pipe.OpensLeft()) sides += 'L';
    if (pipe.OpensTop()) sides += 'T';
    if (pipe.OpensRight()) sides += 'R';
    if (pipe.OpensBottom()) sides += 'B';
    return sides;
}

TEST_F(PipeTest, EveryKindOpensItsSidesInEveryTurn) {
    const struct {
        const char* name;
        const char* turns[4];
    } kinds[] = {
        {"pipe0", {"LT", "TR", "RB", "LB"}},   {"pipe0_t", {"LT", "TR", "RB", "LB"}},
        {"pipe1", {"LR", "TB", "LR", "TB"}},   {"pipe1_t", {"LR", "TB", "LR", "TB"}},
        {"pipe2", {"LTR", "TRB", "LRB", "LTB"}}, {"pipe2_t", {"LTR", "TRB", "LRB", "LTB"}},
        {"pipe3", {"LTRB", "LTRB", "LTRB", "LTRB"}}, {"pipe3_t", {"LTRB", "LTRB", "LTRB", "LTRB"}},
        {"pipe4", {"", "", "", ""}},            {"pipeBoxAnim", {"", "", "", ""}},
    };
    for (const auto& kind : kinds) {
        CPipe pipe(kind.name, 0);
        for (int turn = 1; turn <= 4; ++turn) {
            pipe.SetOpeningsFromName(kind.name);
            pipe.SetTurn(turn);
            EXPECT_EQ(Openings(pipe), kind.turns[turn - 1]) << kind.name << " turn " << turn;
            if (pipe.GetView()) { EXPECT_FLOAT_EQ(pipe.GetView()->GetAngle(), (turn - 1) * CPipe::kQuarterTurn); }
        }
    }
}

TEST_F(PipeTest, NewPipeIsNeverInTurnFourNorInTheTurnItAvoids) {
    // Scripted: draws giving turns 2 and 2 again are refused for avoid 2.
    Platform::ScriptRandom({1, 4, 2});
    EXPECT_EQ(CPipe("pipe1", 2).GetTurn(), 3);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);

    for (int avoid : {-1, 1, 2, 3, 4}) {
        std::set<int> dealt;
        for (int i = 0; i < 60; ++i) dealt.insert(CPipe("pipe0", avoid).GetTurn());
        std::set<int> expected{1, 2, 3};
        expected.erase(avoid);
        EXPECT_EQ(dealt, expected) << "avoiding " << avoid;
    }
}

TEST_F(PipeTest, QuarterTurnChangesTheOpeningsAtOnceAndPlaysOverHalfASecond) {
    Platform::ScriptRandom({0});  // turn 1
    CPipe pipe("pipe0", 0);
    THolder<CPipeItemBaseAnim> scene = pipe.GetView();
    scene->SetLayer(7);

    pipe.RunAction(pipe.MakeTurnAction());
    EXPECT_EQ(Openings(pipe), "TR");
    EXPECT_EQ(pipe.GetTurn(), 2);
    EXPECT_EQ(scene->GetLayer(), CPipe::kTurningLayer);
    EXPECT_EQ(scene->GetAngle(), 0);

    for (int i = 0; i < 10; ++i) pipe.Update(0.015625f);
    EXPECT_GT(scene->GetScale().x, 1.05f);
    EXPECT_GT(scene->GetAngle(), 0.1f);
    for (int i = 0; i < 24; ++i) pipe.Update(0.015625f);  // 0.53 s in all, a frame per step of the chain
    EXPECT_EQ(scene->GetScale(), Core::Vector2(1, 1));
    EXPECT_FLOAT_EQ(scene->GetAngle(), CPipe::kQuarterTurn);
    EXPECT_EQ(scene->GetLayer(), 7);

    // Four turns in all: the openings come back, the angle keeps growing.
    for (int turn = 0; turn < 3; ++turn) {
        pipe.RunAction(pipe.MakeTurnAction());
        for (int i = 0; i < 36; ++i) pipe.Update(0.015625f);
    }
    EXPECT_EQ(Openings(pipe), "LT");
    EXPECT_EQ(pipe.GetTurn(), 1);
    EXPECT_EQ(pipe.GetTurns(), 4);
    EXPECT_NEAR(scene->GetAngle(), 4 * CPipe::kQuarterTurn, 1e-5f);
}

TEST_F(PipeTest, CrystalRidesOnThePiece) {
    CPipe pipe("pipe2", 0);
    const std::size_t children = pipe.GetView()->GetChildren().size();
    pipe.AddCrystal();
    ASSERT_EQ(pipe.GetView()->GetChildren().size(), children + 1);
    EXPECT_EQ(pipe.GetView()->GetChildren().back()->GetParent().Get(), pipe.GetView().Get());
}

}  // namespace
