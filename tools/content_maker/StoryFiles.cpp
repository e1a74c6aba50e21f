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
        // The mansion's talks between levels, one per three bought upgrades.
        {"Conversation0",
         {{"Bill", "The garden needs some care", "lookforward"},
          {"Bill", "A new bench would be a fine start, don't you think?", "lookforward"}}},
        {"Conversation1",
         {{"Bill", "Three upgrades already, the mansion looks better every day!", "lookforward"},
          {"Bill", "There is still plenty to restore, keep selling your finds", "looksaway"}}},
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
