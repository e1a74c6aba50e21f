// Checks of the files under "Texts" besides the text documents. Item prices
// go through the profile store's reader; the dialogs, the quest list and the
// web link are read by the rules of their readers.
#include <algorithm>

#include "GameNames.h"
#include "Levels.h"
#include "SelfCheck.h"
#include "StoryFiles.h"
#include "core/Xml/XmlDocument.h"
#include "game/profile/ProfileManager.h"

namespace ContentMaker {

namespace {

bool IsSpeaker(const std::string& name) {
    const auto& speakers = Speakers();
    return std::any_of(speakers.begin(), speakers.end(), [&](const NamedCaption& s) { return s.id == name; });
}

// The dialogs file: the first Dialogs list; per item its first Before and
// After, each line with a known speaker, a text and an animation.
void CheckDialogs(CheckReport& report) {
    try {
        const auto document = Core::Xml::CDocument::Load(DialogsFile);
        const auto dialogs = document.Root("DialogData").FirstChild("Dialogs");
        std::vector<std::string> keys;
        for (const Core::Xml::CElement item : dialogs.Children()) {
            if (item.Name() != "DialogItem") {
                report.Fail(DialogsFile, "<" + item.Name() + "> would end the dialog list");
                break;
            }
            const std::string key = item.Attribute<std::string>("Id");
            keys.push_back(key);
            for (const char* side : {"Before", "After"}) {
                int lines = 0;
                for (const Core::Xml::CElement line : item.FirstChild(side).Children()) {
                    ++lines;
                    const std::string speaker = line.Attribute<std::string>("Speaker");
                    line.Attribute<std::string>("Text");
                    const std::string anim = line.Attribute<std::string>("Anim");
                    if (line.Name() != "Dialog") report.Fail(DialogsFile, key + " holds <" + line.Name() + ">");
                    if (!IsSpeaker(speaker)) report.Fail(DialogsFile, key + " has the unknown speaker '" + speaker + "'");
                    if (anim != "lookforward" && anim != "looksaway" && anim != "disappear")
                        report.Fail(DialogsFile, key + " has the unknown animation '" + anim + "'");
                }
                if (lines == 0) report.Fail(DialogsFile, key + " has no lines " + side);
            }
        }
        for (const StoryDialog& dialog : StoryDialogs())
            if (std::find(keys.begin(), keys.end(), dialog.key) == keys.end()) report.Fail(DialogsFile, "misses " + dialog.key);
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(DialogsFile, error.what());
    }
}

// The quest list, read by position: root, list, quests of nine children.
void CheckQuests(CheckReport& report) {
    try {
        const auto document = Core::Xml::CDocument::Load(QuestsFile);
        for (const Core::Xml::CElement quest : document.Root().FirstChild().Children()) {
            int children = 0;
            for (const Core::Xml::CElement child : quest.Children()) {
                (void)child;
                ++children;
            }
            if (children < 9) report.Fail(QuestsFile, "a quest has " + std::to_string(children) + " of 9 children");
        }
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(QuestsFile, error.what());
    }
}

void CheckItemPrices(CheckReport& report) {
    CProfileManager& store = CProfileManager::Instance();
    if (!store.LoadItemPrices()) {
        report.Fail(ItemPricesFile, "the profile store cannot read it");
        return;
    }
    for (const LevelPicture& picture : LevelPictures())
        for (const LevelItem& item : picture.items)
            if (store.GetItemPrice(item.base) != item.price)
                report.Fail(ItemPricesFile, "'" + item.base + "' costs " + std::to_string(store.GetItemPrice(item.base)));
}

void CheckUrl(CheckReport& report) {
    try {
        const auto document = Core::Xml::CDocument::Load(UrlFile);
        const std::string link = document.Root().FirstChild().Text();
        if (link.rfind("https://", 0) != 0 && link.rfind("http://", 0) != 0)
            report.Fail(UrlFile, "the link '" + link + "' is no web address");
    } catch (const Core::Xml::CXmlException& error) {
        report.Fail(UrlFile, error.what());
    }
}

}  // namespace

void CheckStoryFiles(CheckReport& report) {
    CheckDialogs(report);
    CheckQuests(report);
    CheckItemPrices(report);
    CheckUrl(report);
}

}  // namespace ContentMaker
