// The survey of the drawn picture over the sample content: every screen of
// the road and all twenty mini-games pass it, and each kind of fault it
// looks for, planted by a switch in the test (never in the content), fails
// it by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DrawnSurvey.h"
#include "SelfCheck.h"
#include "anims/hud/RewardWindow.h"
#include "anims/menus/Dialogs.h"
#include "core/anim/RangeEndRule.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/tree/Container.h"
#include "minigames/jigsaw/JigsawMiniGameCore.h"
#include "minigames/party/PartyPuzzleMiniGameCore.h"
#include "registry/TextureCatalogue.h"
#include "support/TestSupport.h"

namespace {

using ContentMaker::CheckReport;
using ContentMaker::DrawnSurveyOptions;

// VT_DRAWN_SHOTS=<folder> keeps each screen and game as the survey saw it.
std::vector<std::string> Survey(DrawnSurveyOptions options) {
    if (const char* shots = std::getenv("VT_DRAWN_SHOTS"); shots && *shots) options.shots = shots;
    CheckReport report;
    ContentMaker::SurveyDrawnPicture(report, TestSupport::ContentDir(), options);
    return report.Errors();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(DrawnSurveyTest, EveryScreenOfTheRoadPasses) {
    DrawnSurveyOptions options;
    options.surveyGames = false;
    const std::vector<std::string> errors = Survey(options);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
}

TEST(DrawnSurveyTest, EveryMiniGameAtItsFirstLevelPasses) {
    DrawnSurveyOptions options;
    options.surveyScreens = false;
    const std::vector<std::string> errors = Survey(options);
    EXPECT_TRUE(errors.empty()) << Lines(errors);
}

// ---- Planted faults ------------------------------------------------------------

template <class T>
void ForEach(Core::CComponent& node, const std::function<void(T&)>& act) {
    if (auto* t = dynamic_cast<T*>(&node)) act(*t);
    if (auto* container = dynamic_cast<Core::CContainer*>(&node))
        for (const auto& child : container->GetChildren()) ForEach<T>(*child, act);
}

bool Names(const std::vector<std::string>& errors, const std::string& where, const std::string& what) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
        return line.find(where) != std::string::npos && line.find(what) != std::string::npos;
    });
}

DrawnSurveyOptions OnScreen(const std::string& screen, std::function<void(Core::CComponent&)> plant) {
    DrawnSurveyOptions options;
    options.surveyGames = false;
    options.screens = {screen};
    options.plantOnScreen = [plant](const std::string&, Core::CComponent& root) { plant(root); };
    return options;
}

DrawnSurveyOptions InParty(std::function<void(CPartyPuzzleMiniGameCore&)> plant) {
    DrawnSurveyOptions options;
    options.surveyScreens = false;
    options.games = {9};
    options.plantInGame = [plant](CMiniGameCoreBase& core) {
        if (auto* party = dynamic_cast<CPartyPuzzleMiniGameCore*>(&core)) plant(*party);
    };
    return options;
}

TEST(DrawnSurveyTest, ChipsDrawnWithoutTheirEdgeColoursAreNamed) {
    // Needs a first level that deals chips of different edges.
    const auto errors = Survey(InParty([](CPartyPuzzleMiniGameCore& party) {
        // Every chip painted as the first one is, the same picture at the
        // same size: the edges no longer tell them apart.
        Core::CSprite* model = nullptr;
        for (const auto& chip : party.GetChips())
            ForEach<Core::CSprite>(*chip->GetScene(), [&](Core::CSprite& sprite) {
                if (!model) model = &sprite;
                sprite.SetTexture(model->GetTexture());
                sprite.SetScale(model->GetScale().x, model->GetScale().y);
            });
    }));
    EXPECT_TRUE(Names(errors, "the mini-game Party", "are drawn alike")) << Lines(errors);
}

TEST(DrawnSurveyTest, APieceHalfOutsideThePlayAreaIsNamed) {
    const auto errors = Survey(InParty([](CPartyPuzzleMiniGameCore& party) {
        const auto chip = party.GetChips().front()->GetScene();
        chip->SetPosition(party.GetPlayRect().minX, chip->GetPosition().y);
    }));
    EXPECT_TRUE(Names(errors, "the mini-game Party", "lies partly outside the play area")) << Lines(errors);
}

DrawnSurveyOptions InJigsaw(std::function<void(CJigsawMiniGameCore&)> plant) {
    DrawnSurveyOptions options;
    options.surveyScreens = false;
    options.games = {2};
    options.plantInGame = [plant](CMiniGameCoreBase& core) {
        if (auto* jigsaw = dynamic_cast<CJigsawMiniGameCore*>(&core)) plant(*jigsaw);
    };
    return options;
}

TEST(DrawnSurveyTest, AScatteredPieceOutsideTheBandsOrOffThePlayAreaIsNamed) {
    // The first piece laid in the middle of the play area, the second with
    // its centre past the left edge.
    const auto errors = Survey(InJigsaw([](CJigsawMiniGameCore& jigsaw) {
        const Core::Rect& play = jigsaw.GetPlayRect();
        jigsaw.GetPuzzles().at(0)->GetPiece()->SetPosition((play.minX + play.maxX) / 2, (play.minY + play.maxY) / 2);
        jigsaw.GetPuzzles().at(1)->GetPiece()->SetPosition(play.minX - 10, (play.minY + play.maxY) / 2);
    }));
    EXPECT_TRUE(Names(errors, "the mini-game Jigsaw", "lies outside the scatter's bands")) << Lines(errors);
    EXPECT_TRUE(Names(errors, "the mini-game Jigsaw", "has its centre off the play area")) << Lines(errors);
}

TEST(DrawnSurveyTest, AScatteredPieceHiddenUnderAThickFrameIsNamed) {
    // Opaque bands from the window's edges to the play area's, as a frame
    // drawn round the play area would lay them over the game.
    const auto errors = Survey(InJigsaw([](CJigsawMiniGameCore& jigsaw) {
        const Core::THolder<Core::CContainer> screen = jigsaw.GetRoot()->GetParent();
        const Core::Rect& play = jigsaw.GetPlayRect();
        const Core::Rect bands[] = {{-512, -384, play.minX, 384}, {play.maxX, -384, 512, 384},
                                    {-512, -384, 512, play.minY}, {-512, play.maxY, 512, 384}};
        for (const Core::Rect& band : bands) {
            const auto sprite = Core::CSprite::Create(Textures::Ui_black_hole, 2, 0xFFFFFFFF);
            sprite->SetPosition((band.minX + band.maxX) / 2, (band.minY + band.maxY) / 2);
            sprite->SetScale(band.GetWidth(), band.GetHeight());
            screen->AddChild(sprite);
            sprite->SetLayer(1201);
        }
    }));
    EXPECT_TRUE(Names(errors, "the mini-game Jigsaw", "is hidden under the frame")) << Lines(errors);
}

TEST(DrawnSurveyTest, ADisabledLookWithoutItsCaptionIsNamed) {
    DrawnSurveyOptions options = OnScreen("question", [](Core::CComponent&) {});
    // The buttons' captions go out with their disabled look alone.
    options.plantOnLook = [](Core::CComponent& button, const std::string& look) {
        ForEach<Core::CLabel>(button, [&](Core::CLabel& caption) { caption.SetAlpha(look == "disabled" ? 0.0f : 1.0f); });
    };
    const auto errors = Survey(options);
    EXPECT_TRUE(Names(errors, "the question screen", "disabled look does not show its caption")) << Lines(errors);
    EXPECT_FALSE(Names(errors, "the question screen", "normal look does not show its caption")) << Lines(errors);
}

TEST(DrawnSurveyTest, AFlatColourIconIsNamed) {
    const auto errors = Survey(OnScreen("reward window, money", [](Core::CComponent& root) {
        dynamic_cast<Anims::CRewardWindow&>(root).GetMoneyIcon()->SetColor(0xFF000000);
    }));
    EXPECT_TRUE(Names(errors, "reward window, money", "RewardMoneyIcon.png is drawn as one flat colour")) << Lines(errors);
}

TEST(DrawnSurveyTest, TwoUpgradeStagesDrawnAlikeAreNamed) {
    // Each stage of the bath shown without its own picture: the two look the same.
    const auto errors = Survey(OnScreen("mansion, GardenBath", [](Core::CComponent& root) {
        ForEach<Core::CSprite>(root, [](Core::CSprite& sprite) {
            for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
                if (*entry.holder && entry.holder->Get() == sprite.GetTexture().Get() &&
                    std::string(entry.path).find("GardenBath") != std::string::npos)
                    sprite.SetVisible(false);
        });
    }));
    EXPECT_TRUE(Names(errors, "the mansion screen", "of GardenBath are drawn alike")) << Lines(errors);
}

TEST(DrawnSurveyTest, ALabelPushedOutsideTheWindowIsNamed) {
    const auto errors = Survey(OnScreen("question", [](Core::CComponent& root) {
        const auto text = dynamic_cast<Anims::CConfirmScreen&>(root).GetTextLabel();
        text->SetPosition(-600, text->GetPosition().y);
    }));
    EXPECT_TRUE(Names(errors, "the question screen", "the label \"Are you sure?\" runs off the window")) << Lines(errors);
}

TEST(DrawnSurveyTest, ARangePlayOvershootingIntoTheNextRangeIsNamed) {
    // Every timeline keeps a long frame's overshoot past its range's end.
    const Core::RangeEndRule::Suspension overshoot;
    const auto errors = Survey(OnScreen("question", [](Core::CComponent&) {}));
    EXPECT_TRUE(Names(errors, "the question screen", "its play ran into another look")) << Lines(errors);
}

}  // namespace
