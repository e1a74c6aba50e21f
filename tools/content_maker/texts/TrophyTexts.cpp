// Document "Trophies": "Trophy_<n>" for a trophy of one step and
// "Trophy_<n>_plural" for one of several ({0} = the count it needs).
#include "TextDocuments.h"

namespace ContentMaker {

TextDocument TrophyTexts() {
    struct Trophy {
        const char* one;
        const char* many;
    };
    static const Trophy trophies[32] = {
        {"Quick Eye: five items in five seconds", "Quick Eye: five quick finds {0} times"},
        {"Combo Master: a full chain bonus", "Combo Master: {0} full chain bonuses"},
        {"Happy Customers: five cards with a bonus in a row", "Happy Customers: {0} bonus runs"},
        {"Speedy: a level in under a minute", "Speedy: {0} levels in under a minute"},
        {"Film Buff: watched the credits", "Film Buff: watched the credits {0} times"},
        {"Helper: completed a quest", "Helper: completed {0} quests"},
        {"Merchant: sold an item", "Merchant: sold {0} items"},
        {"Collector: a valuable find", "Collector: {0} valuable finds"},
        {"Treasure Hunter: a rich level", "Treasure Hunter: {0} rich levels"},
        {"Explorer: opened a room", "Explorer: opened {0} rooms"},
        {"Master of the House: every room played", "Master of the House: every room played {0} times"},
        {"Sharp Sight: a level without hints", "Sharp Sight: {0} levels without hints"},
        {"Finder: found an item", "Finder: found {0} items"},
        {"Puzzler: solved a puzzle", "Puzzler: solved {0} puzzles"},
        {"Builder: bought an upgrade", "Builder: bought {0} upgrades"},
        {"Curious: found the secret of the map", "Curious: found the secret {0} times"},
        {"Gem Keeper: collected gems", "Gem Keeper: collected {0} gems"},
        {"Marathon: three hours of play", "Marathon: {0} long sessions"},
        {"Devoted: eight hours of play", "Devoted: {0} long days"},
        {"Regular: three days in a row", "Regular: {0} streaks of days"},
        {"Decorator: set a wallpaper", "Decorator: set {0} wallpapers"},
        {"Practice: replayed a puzzle", "Practice: replayed {0} puzzles"},
        {"Good Listener: heard a new story", "Good Listener: heard {0} stories"},
        {"Patient: finished a puzzle", "Patient: finished {0} puzzles"},
        {"Trader: earned at the market", "Trader: earned {0} at the market"},
        {"Earner: earned money", "Earner: earned {0} in all"},
        {"Wealthy: saved up money", "Wealthy: saved up {0}"},
        {"Steady Hand: ten clean levels", "Steady Hand: {0} clean runs"},
        {"Precise: no wrong clicks in a level", "Precise: {0} levels without a wrong click"},
        {"Specialist: a class of goods mastered", "Specialist: {0} classes of goods mastered"},
        {"In Order: four cards in a row", "In Order: {0} orderly runs"},
        {"Champion: a trophy won", "Champion: {0} trophies won"},
    };
    TextDocument document{"Trophies", {}};
    for (int n = 0; n < 32; ++n) {
        document.entries.push_back({"Trophy_" + std::to_string(n), trophies[n].one});
        document.entries.push_back({"Trophy_" + std::to_string(n) + "_plural", trophies[n].many});
    }
    return document;
}

}  // namespace ContentMaker
