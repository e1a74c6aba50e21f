#include "StoryFiles.h"

#include <set>

#include "GameNames.h"
#include "Levels.h"
#include "XmlWriter.h"

namespace ContentMaker {

namespace {

std::string DialogsText() {
    XmlWriter xml;
    xml.Open("DialogData").Open("Dialogs");
    for (const StoryDialog& dialog : StoryDialogs()) {
        xml.Open("DialogItem", {{"Id", dialog.key}});
        // Identical lines before and after keep the dialog the same whichever
        // side the game picks.
        for (const char* side : {"Before", "After"}) {
            xml.Open(side);
            for (const DialogLine& line : dialog.lines)
                xml.Leaf("Dialog", {{"Speaker", line.speaker}, {"Text", line.text}, {"Anim", line.anim}});
            xml.Close();
        }
        xml.Close();
    }
    xml.Close().Close();
    return xml.Text();
}

std::string QuestsText() {
    XmlWriter xml;
    xml.Open("Quests").Leaf("List").Close();
    return xml.Text();
}

std::string ItemPricesText() {
    XmlWriter xml;
    xml.Open("Prices");
    // Pictures may share items: each is priced once.
    std::set<std::string> priced;
    for (const LevelPicture& picture : LevelPictures())
        for (const LevelItem& item : picture.items)
            if (priced.insert(item.base).second)
                xml.Leaf("Item", {{"name", item.base}, {"price", std::to_string(item.price)}});
    xml.Close();
    return xml.Text();
}

std::string UrlText() {
    XmlWriter xml;
    xml.Open("Root").Leaf("Link", {}, WebLink).Close();
    return xml.Text();
}

}  // namespace

namespace {

// The mansion's talk when a third of the upgrade items bought comes to
// `third` (the count divided by three: the first purchase picks talk 0,
// the third talk 1, and so on). It waits for the mansion's next showing
// after a level, one talk a showing, so more items may be bought by then:
// Bill names no count, only how far the mansion has come and the next step
// of the road: buy what is on offer, find the catalog page in the next
// room, gather gems for the next room on the map.
StoryDialog Conversation(int third, int items) {
    const std::string key = "Conversation" + std::to_string(third);
    auto bill = [](const std::string& text, const char* anim = "lookforward") { return DialogLine{"Bill", text, anim}; };
    if (third == 0)
        return {key,
                {bill("Look at that, the mansion looks better already!"),
                 bill("Buy the other upgrades on offer too: once all are bought, every room you play hides a catalog page")}};
    if ((third + 1) * 3 >= items)
        return {key,
                {bill("The mansion is nearly whole again!"),
                 bill("Every catalog page you find opens what is still missing: buy it when you are back")}};
    const char* const progress[] = {
        "The mansion is coming back to life, upgrade by upgrade!",
        "Every upgrade makes the old house shine a little more!",
        "The neighbours have noticed how the mansion is changing!",
    };
    const char* const nextSteps[] = {
        "Each catalog page you find in a room opens the next upgrade: buy it when you are back",
        "Gems from the rooms and the puzzles open the next room on the map",
        "Buy each new upgrade as soon as a catalog page opens it, and the next page waits in the next room",
    };
    return {key, {bill(progress[(third - 1) % 3]), bill(nextSteps[(third - 1) % 3], "looksaway")}};
}

}  // namespace

const std::vector<StoryDialog>& StoryDialogs() {
    static const std::vector<StoryDialog> dialogs = {
        // The welcome: after its first line the mansion asks the new player's name.
        {"Gostraighttomainupgradescreen",
         {{"Bill", "Welcome to the old mansion!", "lookforward"},
          {"Bill", "Good to have you here, {0}!", "lookforward"},
          {"Bill", "Let's bring this old house back to life together!", "lookforward"}}},
        // After the first level, won or lost on time: the line must fit both.
        {"AfterHOlevel1",
         {{"Bill", "Your first day in the shop is over, and the customers will be back for more", "lookforward"},
          {"Bill", "Sell your finds at the market and buy the upgrades the mansion offers", "lookforward"}}},
    };
    static const std::vector<StoryDialog> all = [] {
        std::vector<StoryDialog> list = dialogs;
        const int items = static_cast<int>(UpgradeItems().size());
        for (int third = 0; third * 3 < items; ++third) list.push_back(Conversation(third, items));
        return list;
    }();
    return all;
}

void AddStoryFileJobs(const MakeContext& context, std::vector<Job>& jobs) {
    jobs.push_back({DialogsFile, 0, [&context] { return context.tree.Write(DialogsFile, DialogsText()); }});
    jobs.push_back({QuestsFile, 0, [&context] { return context.tree.Write(QuestsFile, QuestsText()); }});
    jobs.push_back({ItemPricesFile, 0, [&context] { return context.tree.Write(ItemPricesFile, ItemPricesText()); }});
    jobs.push_back({UrlFile, 0, [&context] { return context.tree.Write(UrlFile, UrlText()); }});
}

}  // namespace ContentMaker
