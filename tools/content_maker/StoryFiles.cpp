#include "StoryFiles.h"

#include <set>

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
          {"Bill", "Sell your finds at the market and buy the first upgrade", "lookforward"}}},
        // The mansion's talks, keyed by the number of upgrade items bought
        // divided by three: the first purchase that reaches 1, 3, 15 or 30
        // of the 31 items picks one, and it plays when the mansion shows
        // next. Every item after the first three needs a catalog page from
        // a level, so the count has not moved on by then.
        {"Conversation0",
         {{"Bill", "Look at that, the mansion looks better already!", "lookforward"},
          {"Bill", "The catalog pages you find in the rooms bring more upgrades", "lookforward"}}},
        {"Conversation1",
         {{"Bill", "Three upgrades already, the mansion looks better every day!", "lookforward"},
          {"Bill", "There is still plenty to restore, keep selling your finds", "looksaway"}}},
        {"Conversation5",
         {{"Bill", "About half of the house and garden shine again", "lookforward"},
          {"Bill", "The neighbours have started to stop at the gate", "looksaway"}}},
        // Thirty bought: buying the last one opens the outro.
        {"Conversation10",
         {{"Bill", "One more upgrade, and the mansion is whole again!", "lookforward"}}},
    };
    return dialogs;
}

void AddStoryFileJobs(const MakeContext& context, std::vector<Job>& jobs) {
    jobs.push_back({DialogsFile, 0, [&context] { return context.tree.Write(DialogsFile, DialogsText()); }});
    jobs.push_back({QuestsFile, 0, [&context] { return context.tree.Write(QuestsFile, QuestsText()); }});
    jobs.push_back({ItemPricesFile, 0, [&context] { return context.tree.Write(ItemPricesFile, ItemPricesText()); }});
    jobs.push_back({UrlFile, 0, [&context] { return context.tree.Write(UrlFile, UrlText()); }});
}

}  // namespace ContentMaker
