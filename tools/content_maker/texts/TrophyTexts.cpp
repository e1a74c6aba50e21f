// Document "Trophies": "Trophy_<n>" for a trophy of one step and
// "Trophy_<n>_plural" for one of several ({0} = the count it needs, the
// threshold the trophies manager puts in). A number a text names besides
// is the one the game counts by, read from the code that reports the
// trophy, so that a text and its award cannot disagree.
#include <string>

#include "TextDocuments.h"
#include "app/Application.h"
#include "game/profile/ProfileManager.h"
#include "hub/cards/ShopperCardsPanel.h"
#include "ispy/strategies/BonusStrategy.h"
#include "ispy/strategies/ClickPenaltyStrategy.h"
#include "ispy/strategies/HintStrategy.h"
#include "ispy/strategies/TrophyUnlockStrategy.h"

namespace ContentMaker {

namespace {

// A count as a word where it reads better so.
std::string Count(double number) {
    // There are twenty-one words, so index 0 is "no" and index 20 is "twenty"; the check below
    // keeps every lookup inside that range.
    static const char* const words[] = {"no",    "one",   "two",    "three",  "four",    "five",    "six",
                                        "seven", "eight", "nine",   "ten",    "eleven",  "twelve",  "thirteen",
                                        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    // Converting to long drops any fraction toward zero; the result becomes a word only when
    // nothing was dropped.
    const auto whole = static_cast<long>(number);
    // Count(3) gives "three" and Count(0) gives "no"; Count(25) and Count(-1) fail the range test
    // and come back as digits, "25" and "-1".
    if (whole >= 0 && whole <= 20 && whole == number) return words[whole];
    return std::to_string(whole);
}

// "a minute", "three hours", "five seconds".
std::string Duration(float seconds) {
    // Exactly 1 reads as "a" plus the unit; any other count takes Count's word and a plural s:
    // name(3, "hour") is "three hours", and name(0, "second") is "no seconds".
    const auto name = [](double count, const std::string& unit) {
        return count == 1 ? "a " + unit : Count(count) + " " + unit + "s";
    };
    // The largest unit that divides the seconds evenly wins. 7200 is "two hours". 5400 is not a
    // whole number of hours but is 90 minutes, so it reads "90 minutes". 120 is "two minutes".
    if (seconds >= 3600 && static_cast<long>(seconds) % 3600 == 0) return name(seconds / 3600, "hour");
    if (seconds >= 60 && static_cast<long>(seconds) % 60 == 0) return name(seconds / 60, "minute");
    // Anything else stays in seconds: 10 reads "ten seconds", 45 reads "45 seconds", and 1 reads
    // "a second".
    return name(seconds, "second");
}

}  // namespace

// Pairs each trophy's single and plural texts. The counts and durations woven into the single
// texts come from constants of the classes that award the trophies, read each time the document is
// built.
TextDocument TrophyTexts() {
    using ISpy::CTrophyUnlockStrategy;
    // one is the single-step text; many is the text with the {0} placeholder.
    struct Trophy {
        std::string one;
        std::string many;
    };
    // An entry's position is its trophy number, so inserting one in the middle renumbers every
    // later trophy's texts. The bound, the count of entries and the loop below must agree. For
    // example, the first entry reads "Quick Eye: five items found within ten seconds" when
    // QuickFinds is 5 and QuickFindsSeconds is 10.
    const Trophy trophies[32] = {
        {"Quick Eye: " + Count(CTrophyUnlockStrategy::QuickFinds) + " items found within " +
             Duration(CTrophyUnlockStrategy::QuickFindsSeconds),
         "Quick Eye: quick finds {0} times"},
        {"Combo Master: a chain of " + Count(ISpy::CBonusStrategy::ChainTrophySteps) + " quick finds",
         "Combo Master: {0} long chains"},
        {"Happy Customers: " + Count(CShopperCardsPanel::FastCardsRun) + " cards in a row with a bonus",
         "Happy Customers: {0} bonus runs"},
        {"Speedy: a level in under " + Duration(CTrophyUnlockStrategy::QuickLevelSeconds),
         "Speedy: {0} levels in under " + Duration(CTrophyUnlockStrategy::QuickLevelSeconds)},
        {"Film Buff: watched the credits", "Film Buff: watched the credits {0} times"},
        {"Helper: completed a quest", "Helper: completed {0} quests"},
        {"Merchant: sold an item", "Merchant: sold {0} items"},
        {"Collector: a valuable find", "Collector: {0} valuable finds"},
        {"Treasure Hunter: a rich level", "Treasure Hunter: {0} rich levels"},
        {"Explorer: opened a room", "Explorer: opened {0} rooms"},
        {"Master of the House: every room played", "Master of the House: every room played {0} times"},
        {"Sharp Sight: " + Count(ISpy::CHintStrategy::NoHintsLevelsForTrophy) + " levels in a row without hints",
         "Sharp Sight: {0} runs of levels without hints"},
        {"Finder: found an item", "Finder: found {0} items"},
        {"Puzzler: solved a puzzle", "Puzzler: solved {0} puzzles"},
        {"Builder: bought an upgrade", "Builder: bought {0} upgrades"},
        {"Curious: found the secret of the map", "Curious: found the secret {0} times"},
        {"Gem Keeper: collected gems", "Gem Keeper: collected {0} gems"},
        {"Marathon: " + Duration(Application::LongSessionSeconds) + " of play at once", "Marathon: {0} long sessions"},
        {"Devoted: " + Duration(Application::LongPlaySeconds) + " of play in all", "Devoted: {0} long days"},
        {"Regular: " + Count(CProfileManager::DaysInARowForTrophy) + " days in a row", "Regular: {0} streaks of days"},
        {"Decorator: set a wallpaper", "Decorator: set {0} wallpapers"},
        {"Practice: replayed a puzzle", "Practice: replayed {0} puzzles"},
        {"Good Listener: heard a new story", "Good Listener: heard {0} stories"},
        {"Patient: finished a puzzle", "Patient: finished {0} puzzles"},
        {"Trader: earned at the market", "Trader: earned {0} at the market"},
        {"Earner: earned money", "Earner: earned {0} in all"},
        {"Wealthy: saved up money", "Wealthy: saved up {0}"},
        {"Steady Hand: " + Count(ISpy::CClickPenaltyStrategy::NoPenaltyLevels) + " levels in a row without a click penalty",
         "Steady Hand: {0} clean runs"},
        {"Precise: no wrong clicks in a level", "Precise: {0} levels without a wrong click"},
        {"Specialist: " + Count(CShopperCardsPanel::PriceClassItems) + " sold items of one price class",
         "Specialist: {0} price classes mastered"},
        {"In Order: " + Count(CShopperCardsPanel::InOrderRun) + " cards in a row, place by place",
         "In Order: {0} orderly runs"},
        {"Champion: a trophy won", "Champion: {0} trophies won"},
    };
    TextDocument document{"Trophies", {}};
    // Numbering starts at 0, unlike the 1-based tips: trophies[0] gives Trophy_0 and
    // Trophy_0_plural, pushed one after the other, so each trophy's two texts sit side by side in
    // the document.
    for (int n = 0; n < 32; ++n) {
        document.entries.push_back({"Trophy_" + std::to_string(n), trophies[n].one});
        document.entries.push_back({"Trophy_" + std::to_string(n) + "_plural", trophies[n].many});
    }
    return document;
}

}  // namespace ContentMaker
