#pragma once
// The trophy numbers, 0 to 31: what each trophy counts. Game code reports
// to CTrophies by these numbers; the player record keeps one counter per
// trophy, and the texts "Trophy_<number>" of the section "Trophies" name
// them. Only GemsGained, SalesEarnings and MoneyEarned take amounts
// (CTrophies::AddProgress); MoneyReached is tested against the money
// (CTrophies::CheckMoneyTrophy); every other trophy counts steps.

#include <cstdint>

namespace Trophy {

inline constexpr uint32_t Count = 32;

inline constexpr uint32_t QuickFinds = 0;                 // five items found within 5 seconds
inline constexpr uint32_t BonusChain = 1;                 // the level bonus at five times its step
inline constexpr uint32_t BonusCardsInARow = 2;           // five cards in a row completed with a bonus
inline constexpr uint32_t QuickLevel = 3;                 // a level completed within 60 seconds
inline constexpr uint32_t CreditsWatched = 4;             // the credits watched through
inline constexpr uint32_t QuestCompleted = 5;             // a quest completed
inline constexpr uint32_t ItemSold = 6;                   // an item sold in the market
inline constexpr uint32_t ValuableItem = 7;               // each item worth over 100 in a level's finds
inline constexpr uint32_t TwoValuableItems = 8;           // more than one such item in a level
inline constexpr uint32_t RoomUnlocked = 9;               // a room unlocked on the map
inline constexpr uint32_t AllRoomsCompleted = 10;         // a level won with all twenty rooms played
inline constexpr uint32_t LevelsWithoutHint = 11;         // levels completed without a hint
inline constexpr uint32_t ObjectCollected = 12;           // every hidden object collected
inline constexpr uint32_t MiniGameCompleted = 13;         // a mini-game of the story completed
inline constexpr uint32_t FirstUpgradePurchase = 14;      // an upgrade item bought for the first time
inline constexpr uint32_t HiddenMapButtonClicked = 15;    // the button hidden in the main screen's map
inline constexpr uint32_t GemsGained = 16;                // amount: gems won or bought
inline constexpr uint32_t LongSession = 17;               // each frame after 3 hours of play in one run
inline constexpr uint32_t LongPlayTime = 18;              // each frame after 8 hours of play in all
inline constexpr uint32_t ThreeDaysInARow = 19;           // each frame of the third day in a row played
inline constexpr uint32_t WallpaperSet = 20;              // a wallpaper set on the desktop
inline constexpr uint32_t MiniGameReplayWon = 21;         // a mini-game replayed from the puzzles menu, won
inline constexpr uint32_t CharacterMet = 22;              // a story character met for the first time
inline constexpr uint32_t MiniGameLeftWithoutSkip = 23;   // a mini-game screen left without a skip
inline constexpr uint32_t SalesEarnings = 24;             // amount: the price of each sale
inline constexpr uint32_t MoneyEarned = 25;               // amount: level money and sale prices
inline constexpr uint32_t MoneyReached = 26;              // the money reaching the first level's threshold
inline constexpr uint32_t TenLevelsWithoutPenalty = 27;   // ten regular levels since the last click penalty
inline constexpr uint32_t LevelWithoutPenalty = 28;       // a level completed without a click penalty
inline constexpr uint32_t TwentyCardsOfAPriceClass = 29;  // after a card, each price class counting 20 or more
inline constexpr uint32_t CardsInPlaceOrder = 30;         // four cards completed in the places' order
inline constexpr uint32_t LevelsUnlocked = 31;            // every level unlocked of the other trophies

}  // namespace Trophy
