/*
 * Runs the hint button as a small state machine. While Idle, Update refills the charge.
 * BE_HintRequested with a full charge moves to Choosing, locks the buttons and plays the choice
 * light. During the choice, BE_Code15 spends the hint on the chosen item with stars, a glow and a
 * sound, while any other click event ends the choice and keeps the charge. Both paths return to
 * Idle, unlock the buttons and call EndChoice, which restores the cursor, fades the light and
 * sends BE_Code32. On BE_LevelComplete, whether a hint was used decides between recording
 * statistics and queueing the no-hints bonus.
 */
#include "ispy/strategies/HintStrategy.h"

#include <utility>

#include "anims/hud/BonusPopups.h"
#include "anims/menus/Cursors.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/Label.h"
#include "core/input/InputManager.h"
#include "core/particles/FlyParticle2Action.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/paths/DoLineSplineStrategy.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Device.h"
#include "core/render/Sprite.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "game/actions/ChangeColorAction.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "ispy/ActionOnBoardValue.h"
#include "ispy/BoardEvent.h"
#include "ispy/BoardState.h"
#include "ispy/ISpyBoard.h"
#include "ispy/MoneyRewardFlight.h"
#include "registry/TextureCatalogue.h"
#include "core/render/FirstChildSprite.h"

namespace ISpy {

namespace {

// An object that shows only while its interactive zone is switched on.
constexpr const char* ShownWhenInteractiveOn = "InteractiveON";

// Decoded with the level, not at the first hint.
constexpr const char* HintSounds[] = {"hint_renewed", "hint_used"};

}  // namespace

CHintStrategy::CHintStrategy(Core::THolder<Anims::CHintButtonClass> button,
                             Core::THolder<Anims::CChooseItemLightAnim> light, Core::THolder<Anims::CMoneyAnim> money)
    : m_button(std::move(button)), m_light(std::move(light)), m_money(std::move(money)) {}

std::vector<int> CHintStrategy::GetEvents() {
    return {BE_HintRequested, BE_HintFound, BE_HintCollected,    BE_Code15,       BE_WrongClick,
            BE_ItemClicked,   BE_Code21,    BE_FoundItemClicked, BE_LevelComplete};
}

bool CHintStrategy::Init() {
    // Any command line at all turns on test mode, where choosing an item does not empty the
    // charge.
    m_testMode = !CProfileManager::Instance().GetCommandLine().empty();
    for (const char* sound : HintSounds) Core::CGameSound::Instance().Preload(sound);
    // Idle also re-enables the button.
    SetState(Idle);
    UpdateButtonLook();
    return true;
}

void CHintStrategy::OnDetach() { EndChoice(); }

void CHintStrategy::OnEvent(int code, const CBoardValueData& value) {
    switch (code) {
    case BE_HintRequested:
        OnHintRequested();
        break;
    case BE_Code15:
        // A card pick counts only while choosing; at any other time it is ignored.
        if (m_state == Choosing) OnItemChosen(value.object);
        break;
    case BE_ItemClicked:
    case BE_HintFound:
    case BE_WrongClick:
    case BE_Code21:
    case BE_FoundItemClicked:
        // A click elsewhere during the choice cancels it, and the full charge is kept.
        if (m_state == Choosing) EndChoiceWithoutHint();
        break;
    case BE_LevelComplete:
        OnLevelWon();
        break;
    default:
        break;  // a collected hint pick-up changes nothing here
    }
}

void CHintStrategy::Update(float dt) {
    // The charge starts full and m_rechargeTime starts at 0, so no refill runs until a spent hint
    // has added 50 s to the refill time.
    if (m_state != Idle || m_charge >= FullCharge) return;
    // The charge fills 100 over m_rechargeTime seconds. With 100 s (after two hints), a 0.05 s
    // frame adds 0.05 × 100 / 100 = 0.05.
    m_charge += dt * FullCharge / m_rechargeTime;
    if (m_charge >= FullCharge) {
        m_charge = FullCharge;
        Core::PlaySoundOnce("hint_renewed");
        GetBoard()->RunAction(Core::CPlayParticle2Action::Create(m_button, "hintFull", Core::Vector2(0, 0), 100, 1.0f));
        // UpdateButtonLook only dims the caption and never brightens it, so full opacity is
        // restored here.
        m_button->GetCaptionLabel()->SetAlpha(1);
    }
    UpdateButtonLook();
}

void CHintStrategy::SetState(int state) {
    m_state = state;
    // Choosing installs the cursor and sends BE_Code31 through StartChoice; only Idle touches the
    // button.
    if (state == Idle) m_button->SetEnabled(true);
    else if (state == Choosing) StartChoice();
}

void CHintStrategy::UpdateButtonLook() {
    // The gauge shows the missing share of the charge: a charge of 25 gives a progress of 0.75.
    m_button->GetFiller()->SetProgress(1 - m_charge / FullCharge);
    if (m_charge < FullCharge) m_button->GetCaptionLabel()->SetAlpha(0.5f);
}

void CHintStrategy::OnHintRequested() {
    if (m_charge < FullCharge) return;
    SetState(Choosing);
    GetBoard()->AddLock(BL_Buttons);
    // A fade left from the last choice is aborted so it cannot pull the fresh light, just set to
    // alpha 1, back down.
    if (m_lightFade && !m_lightFade->IsFinished()) m_lightFade->Abort();
    m_light->SetProgress(0);
    m_light->SetAlpha(1);
    m_light->Play();
}

void CHintStrategy::StartChoice() {
    // The hint cursor stands in for the game's cursor. The option reads off
    // until the choice ends, so no zone puts its hand over the hint cursor.
    CProfileManager& profiles = CProfileManager::Instance();
    // Only a player using the custom cursor gets the hint cursor; m_hintCursorSet tells EndChoice
    // to undo it.
    if (profiles.GetCurrentPlayer().CustomCursor) {
        m_hintCursorSet = true;
        profiles.SuspendCustomCursor();
        m_hintCursor = Anims::CHintCursor::Create();
        Core::CInputManager::Instance().SetCursor(m_hintCursor);
        if (Platform::IEngine* engine = Core::CDevice::CurrentEngine())
            engine->SetState(Platform::BoolState::HideCursor, true);
    }
    GetBoard()->SendEvent(BE_Code31, CBoardValueData());
}

void CHintStrategy::EndChoice() {
    if (m_hintCursorSet) {
        // Another rule may have put up its own cursor meanwhile: that one
        // stays, and puts the game's cursor back itself.
        Core::CInputManager& input = Core::CInputManager::Instance();
        // The cursor is cleared only if the hint cursor is still the one shown, and
        // ResumeCustomCursor is told whether that happened.
        const bool hintCursorUp = m_hintCursor && input.GetCursor() == m_hintCursor;
        if (hintCursorUp) input.SetCursor({});
        CProfileManager::Instance().ResumeCustomCursor(hintCursorUp);
        m_hintCursor = nullptr;
        m_hintCursorSet = false;
    }

    m_light->Stop();
    if (m_lightFade && !m_lightFade->IsFinished()) m_lightFade->Abort();
    const auto& band = m_light->GetChildren();
    // The fade starts from the alpha currently showing, read from the light's first child when it
    // has one, rather than from a fixed value.
    const float from = band.empty() ? m_light->GetAlpha() : band.front()->GetAlpha();
    m_lightFade = GetBoard()->RunAction(
        Core::CreateFadeAction(m_light, LightFadeSeconds, Core::MakeLineStrategy(from, 0.0f), false));

    GetBoard()->SendEvent(BE_Code32, CBoardValueData());
}

void CHintStrategy::EndChoiceWithoutHint() {
    SetState(Idle);
    EndChoice();
    GetBoard()->RemoveLock(BL_Buttons);
}

void CHintStrategy::OnItemChosen(const ObjectHolder& object) {
    // In test mode the charge stays full, so hints can be used back to back.
    if (!m_testMode) m_charge = 0;
    GetBoard()->RemoveLock(BL_Buttons);
    SetState(Idle);
    UpdateButtonLook();
    // A null choice still spends the charge, but it adds no refill time and does not mark a hint
    // as used.
    if (object) {
        // An item in a switched-off zone: the zone switches so that it shows.
        if (!object->IsVisible())
            GetBoard()->SendEvent(object->HasAttribute(ShownWhenInteractiveOn) ? BE_InteractiveOn : BE_InteractiveOff,
                                  CBoardValueData());
        ShowHintStars(object);
        Glow(object);
        Core::PlaySoundOnce("hint_used");
        m_hintUsed = true;
        // Each hint lengthens the next refill: 50 s after the first hint, 100 s after the second.
        m_rechargeTime += RechargeStepSeconds;
    }
    EndChoice();
}

void CHintStrategy::Glow(const ObjectHolder& object) {
    Core::THolder<Core::CContainer> view = object->GetView();
    auto picture = Core::FirstChildSprite(view);
    if (!picture) return;
    // Added to the picture's colours; at colour 0 it looks as before.
    picture->SetBlendMode(3);
    picture->SetColor(0);
    auto brighten = Core::ChangeColor(picture, GlowSeconds, Core::MakeLineStrategy(0.0f, 100.0f), false);
    brighten->AddNext(Core::ChangeColor(picture, GlowSeconds, Core::MakeLineStrategy(100.0f, 0.0f), false));
    GetBoard()->RunAction(brighten);
}

void CHintStrategy::ShowHintStars(const ObjectHolder& object) {
    CISpyBoard* board = GetBoard();
    Core::THolder<Core::CContainer> view = object->GetView();
    // Without a view only the timed BE_Code24 below is sent.
    if (view) {
        auto stars = Anims::ChintStarsAnim::Create();
        stars->SetAlpha(0);
        stars->SetLayer(StarsLayer);
        view->AddChild(stars);
        // Over 1.5 s the ring shrinks from full size to nothing while turning by 1.5, and during
        // the first second it fades in from 0.2 to 1.
        board->RunAction(Core::CreateScaleAction(
            stars, StarsSeconds, Core::MakeLineStrategy(Core::Vector2(1, 1), Core::Vector2(0, 0)), false));
        board->RunAction(Core::CreateRotateAction(stars, StarsSeconds, Core::MakeLineStrategy(0.0f, 1.5f), false));
        board->RunAction(Core::CreateFadeAction(stars, 1.0f, Core::MakeLineStrategy(0.2f, 1.0f), false));

        auto sparkles = Core::CContainer::Create();
        view->AddChild(sparkles);
        board->RunAction(Core::CPlayParticle2Action::Create(sparkles, "hintStars", Core::Vector2(0, 0), StarsLayer, 0.8f));
        board->RunAction(Core::CreateScaleAction(
            sparkles, 1.3f, Core::MakeLineStrategy(Core::Vector2(1, 1), Core::Vector2(0.2f, 0.2f)), false));
    }
    // BE_Code24 comes 1.6 s after the choice, just after the 1.5 s ring ends, whether or not stars
    // were shown.
    auto wait = Core::CWaitAction::Create(StarsDoneSeconds);
    wait->AddNext(MakeActionOnBoardValue(board, BE_Code24, CBoardValueData()));
    board->RunAction(wait);
}

void CHintStrategy::OnLevelWon() {
    CPlayerProfile& player = CProfileManager::Instance().GetCurrentPlayer();
    const int32_t levels = player.LevelsPlayed;
    // A hint in this level breaks the streak and stores the current LevelsPlayed as the last level
    // with a hint.
    if (m_hintUsed) {
        player.LevelsWithoutHint = 0;
        player.Statistic(LastLevelHintUsed).Value = static_cast<float>(levels);
        return;
    }
    CISpyBoard* board = GetBoard();
    auto wait = Core::CWaitAction::Create(BonusWaitSeconds);
    wait->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CHintStrategy::ShowNoHintsBonus),
                                            CGameData::Instance().Gameplay.NoHintsBonus));
    // The bonus starts one second after the win, and ShowNoHintsBonus receives the amount from the
    // game data.
    board->QueueAction(wait);

    player.LevelsWithoutHint += 1;
    if (player.LevelsWithoutHint >= NoHintsLevelsForTrophy) CTrophies::Instance().Increment(Trophy::LevelsWithoutHint);
    const auto last = player.Statistics.find(LastLevelHintUsed);
    const float lastLevel = last == player.Statistics.end() ? 0.0f : last->second.Value;
    // Either test can feed the trophy, and both can fire on the same win. With LevelsPlayed 10 and
    // the last hint at level 6, 10 − 6 = 4 ≥ 3. A player with no stored statistic counts from
    // level 0.
    if (levels - lastLevel >= LevelsSinceHintForTrophy) CTrophies::Instance().Increment(Trophy::LevelsWithoutHint);
}

void CHintStrategy::ShowNoHintsBonus(int bonus) {
    CISpyBoard* board = GetBoard();
    // The gauge empties and fills once.
    Core::THolder<Core::CAnimation> filler = m_button->GetFiller();
    filler->SetPingPong(true);
    board->QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(filler.Get(), &Core::CAnimation::Play)));
    board->QueueAction(Core::CWaitAction::Create(BonusWaitSeconds));

    // The coin starts at the button's position and carries the formatted NoHintsBonus text.
    FlyMoneyReward(*board, m_button->GetPosition(), m_money,
                   Core::Format(Core::GetText(L"NoHintsBonus", L"UI"), bonus));

    // The money is added through a queued BE_AddMoney action, not at once.
    board->QueueAction(MakeActionOnBoardValue(board, BE_AddMoney, CBoardValueData(static_cast<float>(bonus))));
}

}  // namespace ISpy
