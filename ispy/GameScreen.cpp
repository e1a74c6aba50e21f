/*
 * Loads a hidden-object level, runs it on a board with a fixed set of rules, and moves the player
 * on when it ends. LoadLevel takes the level name from the command line or the player's next
 * level, builds the scene and board, adds the rules, and attaches the room and board root. Each
 * frame Update sends cursor moves to the board and advances it. Once the board has no actions
 * left, Update finishes a won level or opens the lose screen. Each dialog is kept in a member, and
 * OnDialogResult compares the closed control against those members to choose what follows.
 * OnCreated must run LoadLevel before Build, which starts music only if m_board is set; OnClose
 * and the destructor release the board's rules and scene.
 */
#include "ispy/GameScreen.h"

#include <cctype>
#include <exception>
#include <vector>

#include "core/actions/ExecuteAction.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "core/UI/CreateScreen.h"
#include "anims/gamehud/LevelWon.h"
#include "game/data/GameData.h"
#include "game/debug/CheatClass.h"
#include "game/profile/MansionRooms.h"
#include "game/profile/ProfileManager.h"
#include "game/rooms/ImagesRooms.h"
#include "game/save/FlagLists.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "hub/quests/QuestsData.h"
#include "ispy/ActionOnBoardValue.h"
#include "ispy/BoardEvent.h"
#include "ispy/strategies/BonusStrategy.h"
#include "ispy/strategies/CatalogStrategy.h"
#include "ispy/strategies/ClickPenaltyStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/DiamondStrategy.h"
#include "ispy/strategies/DoNothingHintStrategy.h"
#include "ispy/strategies/FairyHintStrategy.h"
#include "ispy/strategies/HintStrategy.h"
#include "ispy/strategies/InteractiveZoneStrategy.h"
#include "ispy/strategies/LevelStatisticStrategy.h"
#include "ispy/strategies/PlacementGroupStrategy.h"
#include "ispy/strategies/RainbowFishStrategy.h"
#include "ispy/strategies/ShopperCardsStrategy.h"
#include "ispy/strategies/SpecialShopperCardsStrategy.h"
#include "ispy/strategies/TrophyUnlockStrategy.h"
#include "core/Xml/XmlException.h"
#include "platform/ContentReport.h"
#include "platform/Random.h"
#include "registry/ContainerRImplement.h"
#include "screens/DialogRules.h"
#include "game/Navigation.h"
#include "platform/ScreenSize.h"
#include "game/sound/MusicTracks.h"

namespace ISpy {

namespace {

// Kind passed with the in-game track list to MakePlayCurrentSoundAction; the ambient loop uses
// AmbientKind instead.
constexpr int32_t MusicKind = 2;
// The level's end.
constexpr const char* WinSound = "hogame_win";
constexpr int32_t AmbientKind = 3;
// Set as the confirmation dialog's text wrap width before its text is set, so the text is laid out
// at that width.
constexpr float ConfirmWrapWidth = 377.0f;

// Three "_"-separated pieces, each of letters and digits only.
bool IsLevelName(const std::vector<std::string>& pieces) {
    // Example: "forest_hall_3" splits into three pieces and passes, "forest_hall" gives two and
    // fails, and a piece containing "-" or a space fails the character test.
    if (pieces.size() != 3) return false;
    for (const std::string& piece : pieces) {
        if (piece.empty()) return false;
        // Each char is read as unsigned char so std::isalnum never gets a negative value, which
        // the standard leaves undefined.
        for (unsigned char c : piece)
            if (!std::isalnum(c)) return false;
    }
    return true;
}

// A whole decimal number, without sign or anything after it.
bool ParseNumber(const std::string& text, int& value) {
    // An empty text is refused before the loop, which would otherwise accept it. Nine digits at
    // most keeps std::stoi inside a 32-bit int, since 999999999 fits.
    if (text.empty() || text.size() > 9) return false;
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    value = std::stoi(text);
    return true;
}

}  // namespace

CGameScreen::CGameScreen() = default;

Core::THolder<CGameScreen> CGameScreen::Create() { return Core::THolder<CGameScreen>(new CGameScreen()); }

CGameScreen::~CGameScreen() {
    // The rules are detached here too, so each gets OnDetach even when this holder is the last to
    // let the board go.
    if (m_board) m_board->DetachStrategies();
    m_fader = nullptr;
}

// ---- Set-up ---------------------------------------------------------------------

void CGameScreen::OnCreated() {
    Anims::CGameScreen::OnCreate();
    // LoadLevel returns true only when the board has started and been attached; each false path
    // has already reported why.
    if (LoadLevel()) return;
    // Nothing of a half-built level stays.
    ShutDownBoard();
    // ShutDownBoard leaves the holders set. Clearing them here is what Build, Update and the input
    // handlers test through m_board to treat the level as refused.
    m_board = nullptr;
    m_boardHelp = nullptr;
    LeaveTo(Navigation::FactoryOf(Navigation::Screen::MainMenu));
}

namespace {

// A level that cannot be opened is named on its own line, in the log too,
// once per file at fault however often the level is built (the loading
// screen builds it before it is played): the file and what is wrong with it.
void ReportLevelFault(const std::string& file, const std::string& reason) { Platform::ReportContentFile(file, reason); }

}  // namespace

bool CGameScreen::LoadLevel() {
    CProfileManager& store = CProfileManager::Instance();
    // The command line wins: with a command line of "forest_hall_3", that level opens whatever the
    // saved next level is.
    m_levelName = !store.GetCommandLine().empty() ? store.GetCommandLine() : CurrentPlayer().NextLevel;
    const std::vector<std::string> pieces = Core::Split(m_levelName, "_", -1);
    if (!IsLevelName(pieces)) {
        // A name, not a file: the command line's or the saved next level.
        Platform::ReportContentLine(m_levelName, "The level '" + m_levelName +
                                                     "' cannot be opened: a level name is location_picture_level.");
        return false;
    }
    const std::string& location = pieces[0];
    // For "forest_hall_3": folder ".\Scenes\forest\", scene ".\Scenes\forest\forest_hall.xml",
    // data ".\Scenes\forest\forest_hall(data).xml", level ".\Scenes\forest\forest_hall_3.xml".
    // Scene and data are shared by every level of one picture; the level file is per level.
    const std::string folder = ".\\Scenes\\" + location + "\\";
    const std::string stem = folder + location + "_" + pieces[1];
    const std::string sceneFile = stem + ".xml";
    const std::string dataFile = stem + "(data).xml";
    const std::string levelFile = folder + m_levelName + ".xml";

    // Ambience is skipped while sound is suppressed, but the win sound is still preloaded.
    if (!Core::CGameSound::Instance().IsSuppressed()) ApplyAmbience(location);
    // Decoded with the level, not when it is won.
    Core::CGameSound::Instance().Preload(WinSound);

    // The loader reports a file it cannot read.
    Core::THolder<CLevelScene> scene = Core::Xml::LoadScene<CISpyGameObject>(sceneFile, dataFile, false, 1);
    // A null scene has already been reported by the loader, so nothing more is reported here.
    if (!scene) return false;
    if (scene->GetObjects().empty()) {
        ReportLevelFault(sceneFile, "it places no objects; the level '" + m_levelName + "' cannot be opened");
        // No board owns this scene yet, so it is destroyed here before leaving.
        scene->Destroy();
        return false;
    }
    // Build moves the screen to the screen centre, so the scene is shifted back by the centre. The
    // diamond target in AddStrategies uses the same offset.
    scene->SetPosition(-Platform::ScreenCentreX, -Platform::ScreenCentreY);

    try {
        // The board reads the data and level files. Rules are added before Start because the board
        // calls each rule's Init, through SetBoard, when it starts.
        m_board = Core::THolder<CISpyBoard>(new CISpyBoard(dataFile, levelFile));
        AddStrategies(location);
        m_board->Start(scene);
    } catch (const Core::Xml::CXmlException& error) {
        ReportLevelFault(error.File(), error.Reason() + "; the level '" + m_levelName + "' cannot be opened");
        // Once Start has taken the scene, GetScene is set and ShutDownBoard destroys it. Only a
        // scene the board never took is destroyed here, so it is not destroyed twice.
        if (!m_board || !m_board->GetScene()) scene->Destroy();
        return false;
    } catch (const std::exception& error) {
        // An exception that is not an XML fault has no file of its own, so it is reported against
        // the level file.
        ReportLevelFault(levelFile, std::string(error.what()) + "; the level '" + m_levelName + "' cannot be opened");
        if (!m_board || !m_board->GetScene()) scene->Destroy();
        return false;
    }

    const std::string background = m_board->GetBackground();
    Core::THolder<Core::IContainerR> room = ImagesRooms::Get(background);
    // A background with no known room is only reported; the level still plays, without its room
    // image.
    if (room) {
        AddChild(room->Create());
    } else {
        ReportLevelFault(dataFile, "it names the unknown room '" + background + "'; the level '" + m_levelName +
                                       "' is shown without its room");
    }
    AddChild(m_board->GetRoot());
    // Both handlers below are subscribed after this SetState, so this first change to Playing
    // reaches neither of them.
    m_board->SetState(BS_Playing);
    m_board->GetLockChangedEvent().Add(Core::MakeDelegate(this, &CGameScreen::OnBoardLockChanged));
    m_board->GetStateChangedEvent().Add(Core::MakeDelegate(this, &CGameScreen::OnBoardStateChanged));
    m_board->SetClickFilter(GetHud());

    // Queued in order: the start delay, then OnLevelShown (a possible story dialog), then
    // BE_LevelStarted to the board. The rules hear that the level started only after the dialog
    // check.
    QueueAction(Core::CWaitAction::Create(LevelStartDelay));
    QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CGameScreen::OnLevelShown)));
    QueueAction(MakeActionOnBoardValue(m_board.Get(), BE_LevelStarted, CBoardValueData()));
    return true;
}

void CGameScreen::ApplyAmbience(const std::string& location) {
    const auto& table = CGameData::Instance().Ambience;
    const auto found = table.find(location);
    // An unknown location gets a default record. No loop starts when its Loop is empty, but the
    // random player is still built from the record's sounds and delay.
    const CAmbienceInfo record = found == table.end() ? CAmbienceInfo() : found->second;
    if (!record.Loop.empty())
        Core::CGameSound::Instance().RunAction(
            MakePlayCurrentSoundAction(m_currentAmbience, "Ambient\\" + record.Loop, AmbientKind));
    m_randomAmbience = CRandomAmbientPlayer::Create(record.RandomSounds, static_cast<float>(record.Delay));
}

void CGameScreen::AddStrategies(const std::string& location) {
    const Core::THolder<Anims::CGameScreenAnim> hud = GetHud();
    const Core::Vector2 sceneOffset(-Platform::ScreenCentreX, -Platform::ScreenCentreY);
    CISpyBoard& board = *m_board;

    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CPlacementGroupStrategy(m_levelName)));
    // The help rule is also kept in m_boardHelp because Update and OnMouseDown ask it whether the
    // cursor is over the tutorial.
    m_boardHelp = Core::THolder<CBoardHelpStrategy>(new CBoardHelpStrategy(
        hud->GetCentrePlace()->GetPosition(), hud->GetHintButton()->GetPosition(),
        Core::THolder<Core::UI::CControlBase>(this)));
    board.AddStrategy(m_boardHelp);
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CDoNothingHintStrategy()));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CLevelStatisticStrategy(hud->GetClock(), hud->GetMoney())));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CFairyHintStrategy()));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(
        new CHintStrategy(hud->GetHintButton(), hud->GetChooseItemLight(), hud->GetMoney())));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CClickPenaltyStrategy()));
    // Taking away the scene offset adds the screen centre, which moves the HUD money position into
    // scene coordinates. With centre (512,384) and money at (-400,-350), the target is (112,34).
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CDiamondStrategy(hud->GetMoney()->GetPosition() - sceneOffset)));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CBonusStrategy()));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CRainbowFishStrategy(location)));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CCatalogStrategy(
        [screen = Core::THolder<CGameScreen>(this)] { screen->ShowCatalogUnlock(); })));
    // Level type 0 gets shopper cards in the HUD card places with the item counter. Any other type
    // uses the centre place and hides the counter.
    if (board.GetLevelType() != 0) {
        board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CSpecialShopperCardsStrategy(hud->GetCentrePlace())));
        hud->GetItemsCount()->SetVisible(false);
    } else {
        board.AddStrategy(Core::THolder<CBoardStrategyBase>(
            new CShopperCardsStrategy(hud->GetCardPlaces(), hud->GetItemsCount())));
    }
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CCollectItemStrategy()));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CInteractiveZoneStrategy()));
    board.AddStrategy(Core::THolder<CBoardStrategyBase>(new CTrophyUnlockStrategy()));
}

void CGameScreen::OnLevelShown() {
    // Runs after LevelStartDelay. Without a board, or with no unseen before-dialog for this level,
    // nothing happens.
    if (!m_board || !HasUnseenStoryDialog(m_levelName, true)) return;
    // The board's cursor is sent to FarAway, as Update does while the cursor is over the tutorial,
    // before the dialog covers the board.
    m_board->SendMouseMove(FarAway);
    ShowStoryDialog(true, true);
}

// ---- HUD, frame and input -----------------------------------------------------------

void CGameScreen::Build() {
    Anims::CGameScreen::Init();
    // This centring is what the scene offset in LoadLevel and AddStrategies undoes.
    SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);
    const Core::THolder<Anims::CGameScreenAnim> hud = GetHud();
    hud->GetMenuButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CGameScreen::OnMenuButton));
    hud->GetMenuButton()->GetCaptionLabel()->SetText(Core::GetText(L"BtnMenu", L"UI"));
    hud->GetHintButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CGameScreen::OnHintButton));
    hud->GetHintButton()->GetCaptionLabel()->SetText(Core::GetText(L"BtnHint", L"UI"));
    const auto market = hud->GetMarketWindow();
    market->GetSoldEvent().Add(Core::MakeDelegate(this, &CGameScreen::SendGoodSold));
    market->SetHoverLocked(true);
    market->MuteSounds();

    // Autoplay starts after AutoplayDelay through RunAutoplay, which feeds debug keys to OnChar.
    if (*CCheatClass::Instance().AutoplayFlag()) {
        QueueAction(Core::CWaitAction::Create(AutoplayDelay));
        QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CGameScreen::RunAutoplay)));
    }
    // The menu music stops even for a refused level; the in-game track starts only when a board
    // exists.
    Core::StopMusic(MusicTracks::Menu, MenuMusicFadeOut);
    // A refused level is already on its way out.
    if (m_board) StartMusic();
    // A level opened from the command line skips the intro, which would stop the
    // track the splash started; left playing it is heard under the level's own.
    if (m_currentMusic.Name != IntroMusic) Core::StopMusic(IntroMusic, MenuMusicFadeOut);
}

void CGameScreen::StartMusic() {
    std::string& lastTrack = CProfileManager::Instance().GetLevelRequest().MusicList;
    // Example: if InGame is "a;b;c" and the last track was "b", the list becomes "a;b;c;", then
    // "a;c;", then "a;c" after trimming, so the previous level's track is left out.
    std::string list = std::string(MusicTracks::InGame) + ";";
    if (!lastTrack.empty()) list = Core::ReplaceAll(list, lastTrack + ";", "");
    list = Core::Trim(list, ";", Core::TrimBoth);
    // Nothing is played or remembered while sound is suppressed, so the last track stays as it
    // was.
    if (Core::CGameSound::Instance().IsSuppressed()) return;
    Core::CGameSound::Instance().RunAction(MakePlayCurrentSoundAction(m_currentMusic, list, MusicKind));
    // The chosen name is written back into the level request, and the next level's list leaves it
    // out.
    if (!m_currentMusic.Name.empty()) lastTrack = m_currentMusic.Name;
}

void CGameScreen::Update(const float& dt) {
    Anims::CGameScreen::Update(dt);
    // After FinishLevel, or without a board, only the base part updates.
    if (m_levelFinished || !m_board) return;

    const Core::Vector2 cursor = Core::CInputManager::Instance().GetMousePos();
    // The board hears only real cursor moves. While the cursor is over the tutorial the board gets
    // FarAway instead, so nothing under the tutorial reacts.
    if (cursor.x != m_lastCursor.x || cursor.y != m_lastCursor.y) {
        m_lastCursor = cursor;
        const bool covered = m_boardHelp && m_boardHelp->IsOverTutorial(cursor);
        m_board->SendMouseMove(covered ? FarAway : cursor);
    }
    // The board may end the level, and the screen with it, inside its update.
    Core::THolder<CISpyBoard> board = m_board;
    // The local holder keeps the board alive if its update clears m_board. m_timeScale is the
    // debug speed that the '+' and '-' keys change.
    board->Update(dt * m_timeScale);
    // The level ends only after the board's actions have emptied, such as the win sound queued in
    // OnBoardStateChanged. A cleared m_board also stops here.
    if (!m_board || !board->GetActions().empty()) return;
    if (board->GetState() == BS_Won) {
        m_levelFinished = true;
        FinishLevel();
    } else if (board->GetState() == BS_Lost && !m_loseShown) {
        // The state stays Lost on later frames; m_loseShown makes the lose screen open only once.
        m_loseShown = true;
        OpenLoseScreen();
    }
}

void CGameScreen::OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CGameScreen::OnMouseDown(mouse, key);
    // Clicks are dropped while board input is locked (BL_LevelWon includes that bit) or when they
    // land on the tutorial. The board gets the input manager's position, not the passed one.
    if (!m_board || m_board->IsLocked(BL_BoardInput)) return;
    if (m_boardHelp && m_boardHelp->IsOverTutorial(mouse)) return;
    m_board->OnClick(Core::CInputManager::Instance().GetMousePos());
}

void CGameScreen::OnMouseUp(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CGameScreen::OnMouseUp(mouse, key);
    // The release always reaches the board, even while input is locked, so a press begun earlier
    // is cleared.
    if (m_board) m_board->ClearClick(Core::CInputManager::Instance().GetMousePos());
}

// While a confirmation is open the screen stays disabled, whatever the caller asks.
void CGameScreen::SetEnabled(bool enabled) { Anims::CGameScreen::SetEnabled(m_confirmation ? false : enabled); }

void CGameScreen::UpdateTree(const float& dt) {
    // The effects worker, which runs the fader fades, updates with the raw dt, so m_timeScale
    // never speeds the fader.
    m_effectsWorker.Update(dt);
    Anims::CGameScreen::UpdateTree(dt);
    if (m_randomAmbience) m_randomAmbience->Update(&dt);
}

void CGameScreen::SendEmpty(int code) {
    // The event value keeps its defaults: number 0, no object and point (0,0).
    if (m_board) m_board->SendEvent(code, CBoardValueData());
}

void CGameScreen::OnChar(wchar_t c) {
    Anims::CGameScreen::OnChar(c);
    // Debug keys work only while the screen is enabled, the cheat class accepts the key, and a
    // board exists.
    if (!IsEnabled() || !CCheatClass::Instance().AcceptsDebugKey(c) || !m_board) return;
    switch (c) {
        case L'z': SendEmpty(BE_FindRandomItem); break;
        case L'u':
            // The event is sent first and the state set after; m_board is tested again in case
            // that event cleared it.
            SendEmpty(BE_LevelComplete);
            if (m_board) m_board->SetState(BS_Won);
            break;
        case L'h': SendEmpty(BE_HintRequested); break;
        // Each '+' multiplies the board's speed by ten (1, 10, 100) and each '-' divides it by
        // ten.
        case L'+': m_timeScale *= 10.0f; break;
        case L'-': m_timeScale /= 10.0f; break;
        case L'a':
            for (int i = 0; i < 2; ++i) {
                CInventoryItem item;
                item.Name = L"Violin";
                // Rand() % 150 gives each test item a value from 0 to 149; two are added per key
                // press.
                item.Value = static_cast<int32_t>(Platform::Rand() % 150);
                m_board->GetLevelStats().push_back(item);
            }
            break;
        default: break;
    }
}

void CGameScreen::RunAutoplay() {
    if (!m_board) return;
    // Any level type other than 0 is won at once through 'u'. Type 0 gets AutoplayFinds presses of
    // 'z', each after AutoplayStep, and each still passes OnChar's checks.
    if (m_board->GetLevelType() != 0) {
        QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CGameScreen::OnChar), L'u'));
        return;
    }
    for (int i = 0; i < AutoplayFinds; ++i) {
        QueueAction(Core::CWaitAction::Create(AutoplayStep));
        QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CGameScreen::OnChar), L'z'));
    }
}

void CGameScreen::OnHintButton(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // The hint button has no disabled state here; the BL_Buttons lock alone blocks it.
    if (m_board && !m_board->IsLocked(BL_Buttons)) SendEmpty(BE_HintRequested);
}

void CGameScreen::SendGoodSold(int amount) {
    // The sold amount travels as the event value's number, converted to float.
    if (m_board) m_board->SendEvent(BE_GoodSold, CBoardValueData(static_cast<float>(amount)));
}

void CGameScreen::UpdateMoneyLabel(int amount) {
    CPlayerProfile& player = CurrentPlayer();
    player.Money += static_cast<float>(amount);
    // A reward the statistics pay as the level closes is credited only: the label may be gone.
    if (IsClosing()) return;
    // The label shows the new total of the profile through the "UIMoney" text format.
    GetHud()->GetMoney()->GetMoneyLabel()->SetText(Core::Format(Core::GetText(L"UIMoney", L"UI"), player.Money));
}

void CGameScreen::OnBoardLockChanged(CISpyBoard* board) {
    // The menu button follows the BL_Buttons bit. BL_LevelWon carries that bit, so winning
    // disables the button.
    GetHud()->GetMenuButton()->SetEnabled(!board->IsLocked(BL_Buttons));
}

void CGameScreen::OnBoardStateChanged(BoardState state) {
    // Only the change to Won is handled here. The lose screen is opened from Update instead.
    if (state != BS_Won) return;
    Core::CGameSound::Instance().RunAction(MakeStopCurrentSoundAction(m_currentMusic));
    // The win sound runs as a board action, so Update waits for it to finish before FinishLevel.
    m_board->RunAction(Core::CActionsPlaySound::Create(Core::CGameSound::SoundGroup, WinSound, false, WinSoundFadeIn));
    AddChild(Anims::CIspyWinAnim::Create());
    // Locks buttons and board input together, so no clicks, hints or menu reach a won level.
    m_board->AddLock(BL_LevelWon);
    GetHud()->GetMarketWindow()->CloseMarket();
}

// ---- End of level and dialogs ----------------------------------------------------------

void CGameScreen::LeaveTo(Core::THolder<Core::IContainerR> factory) {
    // Replaces this screen with the one the factory builds, behind a fade.
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this), std::move(factory),
                                                CFadeEffect::Create(), true);
}

void CGameScreen::PopIn(Core::THolder<Core::UI::CScreenBase> dialog) {
    // Subscribes to the dialog's destroy before showing it, so its close is not missed.
    dialog->GetDestroyEvent().Add(Core::MakeDelegate(this, &CGameScreen::OnScreenClosed));
    PopInDialog(Core::THolder<Core::UI::CScreenBase>(this), dialog);
}

void CGameScreen::OpenLoseScreen() {
    StopLevelSounds();
    // Level sounds stop first; the lose screen's answer is handled in OnDialogResult.
    m_loseScreen = Core::UI::CreateChildScreen<CLooseScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    PopIn(m_loseScreen);
}

void CGameScreen::FinishLevel() {
    CProfileManager& store = CProfileManager::Instance();
    // A level opened from the command line records no result and returns to the main menu.
    if (!store.GetCommandLine().empty()) {
        LeaveTo(Navigation::FactoryOf(Navigation::Screen::MainMenu));
        return;
    }
    CLevelRequest& request = store.GetLevelRequest();
    CLevelResult result;
    result.Kind = m_board->GetLevelType();
    // The result's money sums four request values: 10, 20, 0 and 5 give 35.
    result.Money = static_cast<float>(request.SecondValue + request.ThirdValue + request.FourthValue + request.FifthValue);
    result.Key = m_levelName;
    store.AddLevelResult(result);
    CurrentPlayer().PlayedScenes.push_back(m_levelName);
    // Money carried in from a mini-game is paid with this level only.
    request.FifthValue = 0;

    // A special task marks its dialog seen only now, since ShowStoryDialog held that back. It then
    // shows an unseen after-dialog, or else the reward, and never the stats screen.
    if (m_board->GetLevelType() == SpecialTaskLevel) {
        MarkStoryDialogSeen(GetCurrentDialogKey(), true);
        if (HasUnseenStoryDialog(m_levelName, false))
            ShowStoryDialog(false, true);
        else
            ShowLevelReward();
        return;
    }
    // Only the ambience stops here; the music already stopped when the level was won.
    Core::CGameSound::Instance().RunAction(MakeStopCurrentSoundAction(m_currentAmbience));
    ShowFader();
    m_levelStats = Core::UI::CreateChildScreen<CLevelStatsScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    const auto stats = m_levelStats;
    PopIn(stats);
    stats->GetMoneyEarnedEvent().Add(Core::MakeDelegate(this, &CGameScreen::UpdateMoneyLabel));
    // The trophy is counted each time a level finishes while every room is completed.
    if (AreAllRoomsCompleted()) CTrophies::Instance().Increment(Trophy::AllRoomsCompleted);
}

void CGameScreen::ShowLevelReward() {
    m_rewardWindow = Core::UI::CreateChildScreen<CRewardScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    const auto& rewards = CGameData::Instance().LevelRewards;
    const auto found = rewards.find(m_levelName);
    // A level missing from the reward table shows a default reward.
    m_rewardWindow->ShowReward(found == rewards.end() ? CRewardInfo() : found->second);
    m_rewardWindow->GetCaptionLabel()->SetText(Core::GetText(L"RewardLevelCompletedCaption", L"UI"));
    PopIn(m_rewardWindow);
}

bool CGameScreen::HasUnseenStoryDialog(const std::string& key, bool before) {
    // True only when StartStoryDialog accepts the key for that moment and the current dialog key
    // is not yet marked seen for it.
    return StartStoryDialog(key, before) && !WasStoryDialogSeen(GetCurrentDialogKey(), before);
}

void CGameScreen::ShowStoryDialog(bool before, bool releaseOnClose) {
    // A special task's before dialog is marked seen only when the task is done.
    const bool special = m_board && m_board->GetLevelType() == SpecialTaskLevel;
    if (!(special && before)) MarkStoryDialogSeen(GetCurrentDialogKey(), before);
    SetEnabled(false);
    // The story window is put on StoryLayer, with its place, and its close reaches OnScreenClosed
    // like the other dialogs.
    m_storyWindow = ShowFitzScreen(Core::THolder<Core::UI::CScreenBase>(this));
    m_storyWindow->SetCloseOnEnd(releaseOnClose);
    m_storyWindow->SetLayer(StoryLayer);
    m_storyWindow->GetPlace()->SetLayer(StoryLayer);
    m_storyWindow->GetDestroyEvent().Add(Core::MakeDelegate(this, &CGameScreen::OnScreenClosed));
    // Any fader is destroyed at once rather than faded, and the holder is cleared so HideFader
    // does nothing for it.
    if (m_fader) {
        m_fader->Destroy();
        m_fader = nullptr;
    }
}

void CGameScreen::OnMenuButton(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // A locked or missing board ignores the menu button, even if the button still looks enabled.
    if (!m_board || m_board->IsLocked(BL_Buttons)) return;
    ShowFader();
    m_ingameMenu = Core::UI::CreateChildScreen<CIngameMenuScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    PopIn(m_ingameMenu);
}

void CGameScreen::ShowCatalogUnlock() {
    // The board's cursor goes to FarAway first, so the dialog does not leave the board reacting to
    // the cursor.
    if (m_board) m_board->SendMouseMove(FarAway);
    ShowFader();
    m_catalogDialog = Core::UI::CreateChildScreen<CCatalogUnlockScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    PopIn(m_catalogDialog);
}

void CGameScreen::ShowFader() {
    // Each call makes a new fader on the HUD. It fades on the effects worker from 0 to FaderAlpha
    // over FaderSeconds.
    m_fader = Anims::CfaderAnim::Create();
    m_fader->SetLayer(FaderLayer);
    m_fader->SetAlpha(0);
    GetHud()->AddChild(m_fader);
    m_effectsWorker.QueueAction(Core::CreateFadeAction(m_fader, FaderSeconds, Core::MakeLineStrategy(0.0f, FaderAlpha), false));
}

void CGameScreen::HideFader() {
    if (!m_fader) return;
    // The fade starts from the current alpha, so a fade-in still running is reversed from where it
    // stands. The deletion is queued after the fade, and m_fader is cleared at once, so the next
    // ShowFader makes a fresh one.
    m_effectsWorker.QueueAction(
        Core::CreateFadeAction(m_fader, FaderSeconds, Core::MakeLineStrategy(m_fader->GetAlpha(), 0.0f), false));
    m_effectsWorker.QueueAction(Core::CreateDeleteAction(m_fader));
    m_fader = nullptr;
}

void CGameScreen::OnDialogResult(Core::THolder<Core::UI::CControlBase> closed) {
    Core::UI::CControlBase* dialog = closed.Get();
    if (!dialog) return;
    // The closed control is matched against each dialog member by its address; a control matching
    // none is ignored.
    if (m_ingameMenu && dialog == m_ingameMenu.Get()) {
        const Core::UI::DialogResult result = m_ingameMenu->GetResult();
        // Cleared before handling, because OnIngameMenuClosed may open the confirmation in its
        // place.
        m_ingameMenu = nullptr;
        OnIngameMenuClosed(result);
    } else if (m_confirmation && dialog == m_confirmation.Get()) {
        const Core::UI::DialogResult result = m_confirmation->GetResult();
        // m_confirmation is cleared inside OnConfirmationClosed, before it chooses where to go.
        OnConfirmationClosed(result);
    } else if (m_loseScreen && dialog == m_loseScreen.Get()) {
        const Core::UI::DialogResult result = m_loseScreen->GetResult();
        m_loseScreen = nullptr;
        // Yes replays the level through a new Level screen. Any other answer records a result
        // without money and leaves the level.
        if (result == Core::UI::ResultYes) {
            LeaveTo(Navigation::FactoryOf(Navigation::Screen::Level));
        } else {
            CLevelResult skipped;
            skipped.Kind = m_board ? m_board->GetLevelType() : 0;
            skipped.Key = m_levelName;
            CProfileManager::Instance().AddLevelResult(skipped);
            CurrentPlayer().PlayedScenes.push_back(m_levelName);
            // A skipped level counts like any other: the mansion offers quests after it.
            CurrentPlayer().OfferQuestsPending = true;
            LeaveLevel();
        }
    } else if (m_levelStats && dialog == m_levelStats.Get()) {
        m_levelStats = nullptr;
        CPlayerProfile& player = CurrentPlayer();
        if (m_board) {
            // The items found in the level join the inventory before the quest items are updated.
            const auto& found = m_board->GetLevelStats();
            player.Inventory.insert(player.Inventory.end(), found.begin(), found.end());
        }
        CQuestsData::Instance().UpdateQuestItems();
        player.OfferQuestsPending = true;
        LeaveLevel();
    } else if (m_rewardWindow && dialog == m_rewardWindow.Get()) {
        LeaveTo(Navigation::FactoryOf(Navigation::Screen::Mansion));
    } else if (m_catalogDialog && dialog == m_catalogDialog.Get()) {
        HideFader();
        m_catalogDialog = nullptr;
    } else if (m_storyWindow && dialog == m_storyWindow.Get()) {
        // During play, closing the story window re-enables the screen. After the end it leads to
        // the reward for "_add" levels, then to a due mini-game, and otherwise to the mansion.
        const bool ended = m_board && (m_board->GetState() == BS_Won || m_board->GetState() == BS_Lost);
        const bool release = m_storyWindow->IsCloseOnEnd();
        if (!ended) {
            SetEnabled(true);
        } else if (Core::StringEndsWith(m_levelName, "_add", false)) {
            ShowLevelReward();
        } else if (IsMiniGameDue()) {
            OpenNextMiniGame();
        } else {
            LeaveTo(Navigation::FactoryOf(Navigation::Screen::Mansion));
        }
        // A released window is forgotten. A kept one is subscribed again after removing any
        // existing subscription.
        if (release)
            m_storyWindow = nullptr;
        else if (m_storyWindow) {
            // A kept window fires its event again when it ends next; one subscription, never two.
            auto& ended = m_storyWindow->GetDestroyEvent();
            ended.Remove(Core::MakeDelegate(this, &CGameScreen::OnScreenClosed));
            ended.Add(Core::MakeDelegate(this, &CGameScreen::OnScreenClosed));
        }
    }
}

void CGameScreen::OnIngameMenuClosed(Core::UI::DialogResult result) {
    if (result == CIngameMenuScreen::ResultResume) {
        HideFader();
        return;
    }
    // Answers other than resume, quit and restart leave the fader and the screen as they are.
    if (result != CIngameMenuScreen::ResultQuit && result != CIngameMenuScreen::ResultRestart) return;
    // Remembered for OnConfirmationClosed, and used to pick the confirmation's text.
    m_quitRequested = result == CIngameMenuScreen::ResultQuit;
    m_confirmation = ShowConfirmScreen(Core::THolder<Core::UI::CScreenBase>(this));
    m_confirmation->GetDestroyEvent().Add(Core::MakeDelegate(this, &CGameScreen::OnScreenClosed));
    m_confirmation->GetTextLabel()->SetWrapWidth(ConfirmWrapWidth);
    m_confirmation->GetTextLabel()->SetText(Core::GetText(m_quitRequested ? L"ConfirmToMainMenu" : L"ConfirmRestart", L"UI"));
    PopInDialog(Core::THolder<Core::UI::CScreenBase>(this), m_confirmation);
}

void CGameScreen::ResetQuitFlags() {
    CPlayerProfile& player = CurrentPlayer();
    // Quitting undoes the first pending upgrade unlock by setting its state to 0, then empties the
    // whole pending list.
    std::vector<std::wstring>& pending = player.FlagLists[FlagList::UnlockedUpgradeItem];
    if (!pending.empty()) {
        // An item that no longer exists is left alone, never written out of range.
        const CUpgradeItemInfo item = CProfileManager::Instance().FindUpgradeItemByName(pending.front());
        if (!item.Name.empty())
            if (int16_t* state = player.UpgradeState(item.Index)) *state = 0;
        pending.clear();
    }
    const std::wstring& key = GetCurrentDialogKey();
    // For a special task whose dialog key starts with "EHO", TestFlag is called with true on the
    // key's "_before" entry in the seen-dialog list.
    if (m_board && m_board->GetLevelType() == SpecialTaskLevel && key.rfind(L"EHO", 0) == 0)
        CProfileManager::Instance().TestFlag(FlagList::SeenStoryDialogs, key + L"_before", true);
}

void CGameScreen::OnConfirmationClosed(Core::UI::DialogResult result) {
    m_confirmation = nullptr;
    // Yes after quit resets the quit flags and goes to the main menu. Yes after restart reloads
    // the level, and any other answer resumes play.
    if (result == Core::UI::ResultYes && m_quitRequested) {
        ResetQuitFlags();
        LeaveTo(Navigation::FactoryOf(Navigation::Screen::MainMenu));
    } else if (result == Core::UI::ResultYes) {
        LeaveTo(Navigation::FactoryOf(Navigation::Screen::Level));
    } else {
        HideFader();
        SetEnabled(true);
    }
}

void CGameScreen::LeaveLevel() {
    // Without a due mini-game the player goes straight to the mansion.
    if (!IsMiniGameDue()) {
        LeaveTo(Navigation::FactoryOf(Navigation::Screen::Mansion));
        return;
    }
    const std::string next = CProfileManager::Instance().GetNextMiniGame();
    const std::vector<std::string> pieces = Core::Split(next, "_", -1);
    int number = 0;
    // A key of another shape has no story dialog before it.
    if (pieces.size() == 3 && ParseNumber(pieces[2], number)) {
        const std::string storyKey = Core::Format(std::string("{0}_{1}_{2}"), pieces[0], pieces[1], number + 1);
        if (HasUnseenStoryDialog(storyKey, true)) {
            // The window is kept (not released on close); OnDialogResult then opens the mini-game,
            // since the level has ended.
            ShowStoryDialog(true, false);
            return;
        }
    }
    OpenNextMiniGame();
}

bool CGameScreen::IsMiniGameDue() {
    // Never after an "_add" level. Otherwise a next mini-game is needed and more than one played
    // scene, so the first level played is never followed by one.
    return !Core::StringEndsWith(m_levelName, "_add", false) && !CProfileManager::Instance().GetNextMiniGame().empty() &&
           CurrentPlayer().PlayedScenes.size() > 1;
}

void CGameScreen::OpenNextMiniGame() {
    Core::THolder<Core::UI::CScreenBase> game =
        Navigation::Open(Navigation::Screen::MiniGame, CProfileManager::Instance().GetNextMiniGame());
    CTransitionQueue::Instance().SwitchTo(Core::THolder<Core::UI::CScreenBase>(this), game, CFadeEffect::Create(), true,
                                          true);
}

bool CGameScreen::AreAllRoomsCompleted() {
    const std::vector<std::string>& rooms = CurrentPlayer().OpenedRooms;
    // All rooms count as completed only when exactly MansionRoomCount rooms are open and each has
    // a result state.
    if (rooms.size() != MansionRoomCount) return false;
    for (const std::string& room : rooms)
        if (!CProfileManager::Instance().GetSceneResultState(room)) return false;
    return true;
}

void CGameScreen::StopLevelSounds() {
    Core::CGameSound::Instance().RunAction(MakeStopCurrentSoundAction(m_currentMusic));
    Core::CGameSound::Instance().RunAction(MakeStopCurrentSoundAction(m_currentAmbience));
}

void CGameScreen::OnClose() {
    if (m_storyWindow) {
        // Unsubscribed before being destroyed, so its destroy event does not call back into this
        // closing screen.
        m_storyWindow->GetDestroyEvent().Remove(Core::MakeDelegate(this, &CGameScreen::OnScreenClosed));
        m_storyWindow->Destroy();
        m_storyWindow = nullptr;
    }
    StopLevelSounds();
    // Clearing the command line makes the next level use the player's saved next level.
    CProfileManager::Instance().GetCommandLine().clear();
    ShutDownBoard();
    Anims::CGameScreen::OnDestroy();
}

void CGameScreen::ShutDownBoard() {
    // The scene is destroyed only when the board took it in Start; otherwise LoadLevel has already
    // destroyed it.
    if (!m_board) return;
    m_board->Shutdown();
    if (m_board->GetScene()) m_board->GetScene()->Destroy();
}

}  // namespace ISpy
