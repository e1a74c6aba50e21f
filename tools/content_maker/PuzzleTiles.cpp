/*
 * Gives each game button of the surveyed screens the caption of its mini-game as the title of the
 * pictures it draws. ButtonGame reads the game index from a control's name, and
 * AddPuzzleTileTitles walks every layout's controls, matches that index against MiniGameKinds()
 * and writes the caption into the cut of each picture the control draws.
 */
#include "PuzzleTiles.h"

#include <cctype>

#include "GameNames.h"

namespace ContentMaker {

namespace {

// The game index a button's class names ("CMinigame15Btn"); -1 for others.
int ButtonGame(const std::string& name) {
    const std::string head = "CMinigame", tail = "Btn";
    // At least one character must lie between head and tail, so "CMinigameBtn" gives -1;
    // "CMinigame15Btn" leaves digits "15" and returns 15.
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return -1;
    const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(digits);
}

}  // namespace

void AddPuzzleTileTitles(const std::vector<ScreenLayout>& layouts, std::map<std::string, PictureCut>& cuts) {
    for (const ScreenLayout& layout : layouts)
        for (const SurveyedTarget& target : layout.targets) {
            if (target.kind != SurveyedTarget::Kind::Control) continue;
            const int game = ButtonGame(target.name);
            // Names that are not game buttons give -1; if several kinds share an index, the last
            // of them in MiniGameKinds() order sets the title.
            for (const MiniGameKind& kind : MiniGameKinds()) {
                if (kind.index != game) continue;
                for (std::size_t drawable : target.drawables) {
                    const std::string& picture = layout.drawables[drawable].picture;
                    // operator[] adds a cut for a picture not yet in the map; drawables without a
                    // picture are skipped.
                    if (!picture.empty()) cuts[picture].title = kind.caption;
                }
            }
        }
}

}  // namespace ContentMaker
