// Document "UI": captions, prompts and messages of every screen. The code
// asks for it as "UI" and as "Ui"; one file serves both.
#include "TextDocuments.h"

namespace ContentMaker {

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
                {"QuestCompetePopUp", "Quest complete: {0}"},
                {"QuestItemText", "{0} of {1} found"},
                {"PageNumberText", "Page {0} of {1}"},
                {"BtnExit", "Exit"},
                {"ForSaleBtn", "For sale"},
                {"QuestItemsBtn", "Quest items"},
                {"BtnSkip", "Skip"},
                {"BtnNext", "Next"},
                {"NewQuest", "New!"},
                {"FromText", "From:"},
                {"QuestPanelRequiredText", "Required:"},
                {"RewardText", "Reward:"},
                {"NewSale", "New sale!"},
                {"RareItem", "Rare item"},
                {"InventoryScreenCaption", "Inventory"},
                {"TheseItemsMarket", "These items can be sold at the market"},
                {"TheseItemsQuests", "Wanted for quests"},
                {"QuestRewardText", "Quest reward"},
                {"NotEnoughMoney", "Not enough money!"},
                {"BuyText", "Buy"},
                {"ClickForInventory", "Click to see your inventory"},
                {"ClickToContinue", "Click to continue"},
                {"CompleteQuest", "Complete"},
                {"CompleteQuestPanelText1", "You have everything this quest asks for!"},
                {"CompleteQuestPanelText2", "Hand the items over and collect your reward"},
                {"NewTrophy", "New trophy!"},
                {"Trophies", "Trophies"},
                {"TrophyProgres", "{0}/{1}"},
                // The rooms map.
                {"NewRoomUnlocked", "A new room is open!"},
                {"AllRoomsOpened", "Every room is open!"},
                {"BuyGems", "Buy gems"},
                {"Requires", "Requires"},
                {"GemsRequires", "Gems needed"},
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
                // The credits scroll the two texts together, five lines a
                // block: a caption, a blank line, the names, two blank lines
                // (the label drops leading line breaks, so the names begin
                // with a blank). The two fonts' lines differ a little in
                // height; the gaps keep the names clear of the captions all
                // the way down.
                {"Credits", " \n\nThe Vantorelle design team\n\n\n\n\nThe Vantorelle writers\n\n\n\n\nThe Vantorelle engine crew\n\n\n\n\nThe Vantorelle artists\n\n\n\n\nThe Vantorelle animators\n\n\n\n\nThe Vantorelle band\n\n\n\n\nThe Vantorelle sound room\n\n\n\n\nThe Vantorelle puzzle makers\n\n\n\n\nThe Vantorelle testers\n\n\n\n\nThe Vantorelle studio\n\n\n"},
                {"CreditsCaptions", "Game design\n\n\n\n\nStory\n\n\n\n\nProgramming\n\n\n\n\nPictures\n\n\n\n\nAnimation\n\n\n\n\nMusic\n\n\n\n\nSound\n\n\n\n\nPuzzles\n\n\n\n\nTesting\n\n\n\n\nProduction\n\n\n\n\n\nThank you for playing!"},
            }};
}

}  // namespace ContentMaker
