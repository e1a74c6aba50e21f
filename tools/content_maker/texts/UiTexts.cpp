// Document "UI": captions, prompts and messages of every screen. The code
// asks for it as "UI" and as "Ui"; one file serves both.
#include "TextDocuments.h"

#include <string>
#include <utility>
#include <vector>

namespace ContentMaker {

namespace {

// The credits roll two texts past each other at their own speeds and
// sizes: the names in Boris_17W (22 pixels a line) rise 1748 pixels a
// pass, their captions in Boris_18 drawn at 0.917 (21 x 0.917 = 19.26
// pixels a line) 1740, starting 2 pixels lower. Seven lines of names are as
// tall as eight of captions (154 pixels), so a caption on line 8k + 4 of
// its text keeps 31 pixels above names on line 7k + 5 of theirs, drifting
// 8 pixels nearer over a pass: every caption stays just above its own names
// from the first block to the last. Nine blocks and the farewell all rise
// into view within the 48 seconds the credits stay.
struct CreditsBlock {
    const char* caption;
    std::vector<const char*> names;  // one a line, at most the block's lines less a caption's
};

const std::vector<CreditsBlock>& CreditsBlocks() {
    static const std::vector<CreditsBlock> blocks = {
        {"Game design", {"The Vantorelle design team"}},
        {"Story", {"The Vantorelle writers"}},
        {"Programming", {"The Vantorelle engine crew"}},
        {"Pictures", {"The Vantorelle artists"}},
        {"Animation", {"The Vantorelle animators"}},
        {"Music and sound", {"The Vantorelle band", "The Vantorelle sound room"}},
        {"Puzzles", {"The Vantorelle puzzle makers"}},
        {"Testing", {"The Vantorelle testers"}},
        {"Production", {"The Vantorelle studio"}},
    };
    return blocks;
}

constexpr int kNamesLinesPerBlock = 7, kCaptionLinesPerBlock = 8;
constexpr int kFirstNamesLine = 5, kFirstCaptionLine = 4;
// The farewell stands alone, a little below the last names.
constexpr int kFarewellCaptionLine = 74;

// Lines joined by line breaks, each text on its line; the first line holds
// a blank, as the label drops line breaks that lead a text.
std::string OnLines(const std::vector<std::pair<int, std::string>>& lines) {
    std::string text = " ";
    int line = 0;
    for (const auto& [at, words] : lines) {
        for (; line < at; ++line) text += "\n";
        text += words;
    }
    return text;
}

std::string CreditsNames() {
    std::vector<std::pair<int, std::string>> lines;
    int block = 0;
    for (const CreditsBlock& b : CreditsBlocks()) {
        int line = kFirstNamesLine + kNamesLinesPerBlock * block++;
        for (const char* names : b.names) lines.push_back({line++, names});
    }
    return OnLines(lines);
}

std::string CreditsCaptions() {
    std::vector<std::pair<int, std::string>> lines;
    int block = 0;
    for (const CreditsBlock& b : CreditsBlocks())
        lines.push_back({kFirstCaptionLine + kCaptionLinesPerBlock * block++, b.caption});
    lines.push_back({kFarewellCaptionLine, "Thank you for playing!"});
    return OnLines(lines);
}

}  // namespace

TextDocument UiTexts() {
    return {"UI",
            {
                // Confirmations and dialog buttons.
                {"ExitGameConfirm", "Really leave the mansion?"},
                {"BtnYes", "Yes"},
                {"BtnNo", "No"},
                {"BtnOk", "OK"},
                {"BtnCancel", "Cancel"},
                {"BtnClose", "Close"},
                // Loading and the main menu.
                {"LoadingText", "Loading…"},
                {"GreatingsText", "Welcome back, {0}!"},
                {"TelegraphBonus", "Bonus"},
                {"TelegraphPuzzles", "Puzzles"},
                {"TelegraphPlay", "Play"},
                {"TelegraphOptions", "Options"},
                {"TelegraphCredits", "Credits"},
                {"TelegraphExit", "Exit"},
                // Players.
                {"Profiles", "Players"},
                {"EnterYourName", "Enter your name"},
                {"BtnNew", "New"},
                {"BtnRename", "Rename"},
                {"BtnDelete", "Delete"},
                {"DeleteProfileConfirm", "Delete this player and all of their progress?"},
                {"ProfileExists", "The name {0} is already taken"},
                {"RelaxedModeText", "Relaxed"},
                {"TimedModeText", "Timed"},
                // Intro and pause.
                {"BtnSkipIntro", "Skip intro"},
                {"Pause", "Paused"},
                {"BtnResume", "Resume"},
                // The mansion, quests, market and inventory.
                {"BtnPlay", "Play"},
                {"BtnMenu", "Menu"},
                {"UIMoney", "{0}"},
                {"BtnQuests", "Quests"},
                {"BtnAccept", "Accept"},
                {"QuestAcceptPopUp", "Quest accepted!"},
                // Rises from the handed-in row over the rows above it: short enough to
                // stay between their names and prices.
                {"QuestCompetePopUp", "+{0}"},
                {"QuestItemText", "{0} of {1} found"},
                {"PageNumberText", "Page {0} of {1}"},
                {"BtnExit", "Exit"},
                {"ForSaleBtn", "For sale"},
                {"QuestItemsBtn", "Quest items"},
                {"BtnSkip", "Skip"},
                {"BtnNext", "Next"},
                {"NewQuest", "New!"},
                {"FromText", "From:"},
                // Captions before the quest's giver, item and reward: each ends a
                // space or more short of the text the panel writes after it.
                {"QuestPanelRequiredText", "Wanted:"},
                {"RewardText", "Reward:"},
                {"NewSale", "New sale!"},
                {"RareItem", "Rare item"},
                {"InventoryScreenCaption", "Inventory"},
                {"TheseItemsMarket", "These items can be sold at the market"},
                {"TheseItemsQuests", "Wanted for quests"},
                {"QuestRewardText", "Quest reward"},
                // Inside the hint's box, 142 pixels wide, in its 15-pixel font.
                {"NotEnoughMoney", "Can't afford!"},
                {"BuyText", "Buy"},
                {"ClickForInventory", "Click to see your inventory"},
                {"ClickToContinue", "Click to continue"},
                {"CompleteQuest", "Complete"},
                // Two short lines inside the quest's hand-in button, 115 pixels wide.
                {"CompleteQuestPanelText1", "Quest ready!"},
                {"CompleteQuestPanelText2", "Hand it in"},
                {"NewTrophy", "New trophy!"},
                {"Trophies", "Trophies"},
                {"TrophyProgres", "{0}/{1}"},
                // The rooms map. The new room's greeting is short: it rises
                // from the lock between rooms standing close by their names.
                {"NewRoomUnlocked", "New room!"},
                {"AllRoomsOpened", "Every room is open!"},
                {"BuyGems", "Buy gems"},
                // The locked room's tip: the gems stand 66 pixels after the
                // first caption's start, a space or two past its end.
                {"Requires", "Open at"},
                {"GemsRequires", "gems found"},
                {"BtnBack", "Back"},
                // The hidden-object level.
                {"BtnHint", "Hint"},
                {"ISpiItemsText", "Items: {0}/{1}"},
                {"TimeBonus", "Time bonus: {0}"},
                {"NoHintsBonus", "No hints bonus: {0}"},
                {"SkillBonus", "Skill bonus: {0}"},
                {"ChainBonus", "Chain bonus: {0}"},
                {"ISpyComplete", "Level complete!"},
                {"ConfirmToMainMenu", "Leave the level for the main menu?"},
                {"ConfirmRestart", "Start the level again?"},
                {"BtnQuit", "Quit"},
                {"BtnRestartIngame", "Restart"},
                {"BtnReplay", "Replay"},
                {"LooseScreenText", "Time is up! Try again?"},
                // Its label does not wrap: the text breaks its own lines, short enough
                // to stand beside the catalog's picture.
                {"CatalogDialogText", "A new design waits\nin the upgrade book"},
                {"CatalogDialogTitle", "Catalog page"},
                // Statistics and rewards.
                {"StatTitle", "Level statistics"},
                {"StatItemsFound", "Items found"},
                {"StatValue", "Value"},
                // A line of its own beside the send button: no count follows it.
                {"StatHint", "Send them to the market"},
                {"StatBtnSend", "Send"},
                {"RewardLevelCompletedCaption", "Level completed!"},
                {"RewardPuzzleCompletedCaption", "Puzzle solved!"},
                {"Reward", "Reward"},
                {"MarketValue", "Market value"},
                {"WorthText", "Worth ${0}"},
                // Mini-games.
                {"BtnReset", "Reset"},
                {"MinigameComplete", "Puzzle complete!"},
                {"ConfirmSkipMinigame", "Skip this puzzle?"},
                {"ConfirmResetMinigame", "Start this puzzle again?"},
                // The wallpapers screen, when the desktop does not take the picture.
                {"WallpaperNotSet",
                 "The picture was copied to {0}. The game cannot set the desktop wallpaper here: "
                 "choose that picture in your desktop's settings."},
                {"WallpaperNotCopied", "The picture could not be copied. The desktop wallpaper was not set."},
                // Options and credits.
                {"BtnOptions", "Options"},
                {"MusicVolume", "Music"},
                {"SoundVolume", "Sound"},
                {"AmbientVolume", "Ambience"},
                {"FullScreen", "Full screen"},
                {"Widescreen", "Wide screen"},
                {"CustomCursor", "Custom cursor"},
                {"ShowTutorial", "Show tips"},
                {"WideScrTip", "Wide screen keeps the picture's shape on wide displays"},
                {"BtnSet", "Set"},
                {"Credits", CreditsNames()},
                {"CreditsCaptions", CreditsCaptions()},
            }};
}

}  // namespace ContentMaker
