// Checks of the files under "Texts" besides the text documents. The
// dialogs, the quest table and the item prices go through the game's
// readers; the web link is read by the rules of its reader.
#include <algorithm>

#include "GameNames.h"
#include "Levels.h"
#include "SampleGameData.h"
#include "SelfCheck.h"
#include "StoryFiles.h"
#include "core/Xml/XmlDocument.h"
#include "core/text/StringUtils.h"
#include "game/profile/ProfileManager.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "hub/quests/QuestsFile.h"
#include "platform/DebugSink.h"
#include "platform/WideString.h"

namespace ContentMaker {

namespace {

const xml::Before::Dialog_sequence* LinesOf(const xml::DialogItem& item, bool before) {
    if (before) return item.Before().empty() ? nullptr : &item.Before().front().Dialog();
    return item.After().empty() ? nullptr : &item.After().front().Dialog();
}

bool IsLevelItem(const std::string& base) {
    for (const LevelPicture& picture : LevelPictures())
        for (const LevelItem& item : picture.items)
            if (item.base == base) return true;
    return false;
}

bool IsSpeaker(const std::string& name) {
    const auto& speakers = Speakers();
    return std::any_of(speakers.begin(), speakers.end(), [&](const NamedCaption& s) { return s.id == name; });
}

// The dialogs file through the game's dialogs holder: it parses, every item
// has an Id and lines before and after, each line a known speaker, a text
// and a known animation, and every dialog of the maker's table is selectable
// on both sides with its number of lines.
void CheckDialogs(CheckReport& report) {
    {
        Platform::DebugCapture diagnostics;
        CDialogsData::Get().Load();
        for (const std::string& message : diagnostics.Messages()) report.Fail(DialogsFile, message);
    }
    const CDialogsData& dialogs = CDialogsData::Get();
    const auto* items = dialogs.GetItems();
    if (!items) {
        report.Fail(DialogsFile, "holds no <Dialogs> list");
        return;
    }
    for (const xml::DialogItem& item : *items) {
        if (!item.Id()) {
            report.Fail(DialogsFile, "an item has no Id");
            continue;
        }
        const std::string key = Platform::WideToUtf8(*item.Id());
        for (const bool before : {true, false}) {
            const char* side = before ? "Before" : "After";
            const auto* lines = LinesOf(item, before);
            if (!lines || lines->empty()) {
                report.Fail(DialogsFile, key + " has no lines " + side);
                continue;
            }
            for (const xml::Dialog& line : *lines) {
                const std::string speaker = line.Speaker() ? Platform::WideToUtf8(*line.Speaker()) : "";
                const std::string anim = line.Anim() ? Platform::WideToUtf8(*line.Anim()) : "";
                if (!IsSpeaker(speaker)) report.Fail(DialogsFile, key + " has the unknown speaker '" + speaker + "'");
                if (!line.Text()) report.Fail(DialogsFile, key + " has a line without a text");
                if (anim != "lookforward" && anim != "looksaway" && anim != "disappear")
                    report.Fail(DialogsFile, key + " has the unknown animation '" + anim + "'");
            }
        }
    }
    for (const StoryDialog& dialog : StoryDialogs()) {
        for (const bool before : {true, false}) {
            if (!SelectStoryDialog(Platform::Utf8ToWide(dialog.key), before)) {
                report.Fail(DialogsFile, "misses " + dialog.key);
                break;
            }
            if (LinesOf(*dialogs.GetSelected(), before)->size() != dialog.lines.size())
                report.Fail(DialogsFile, dialog.key + " reads back with another number of lines");
        }
    }
    ResetStoryDialogSelection();
}

// The quest table as the game would have it (the file's quests, else those
// of "gamedata.bin"): read by the quests reader, every quest offerable in
// a new player's group or a later one, asking for an item the levels hold.
void CheckQuests(CheckReport& report) {
    std::vector<CQuestInfo> quests;
    std::string error;
    if (!ReadQuestsFile(QuestsFile, quests, error)) {
        report.Fail(QuestsFile, error);
        return;
    }
    const char* source = QuestsFile;
    if (quests.empty()) {
        quests = MakeSampleGameData().Quests;
        source = GameDataFile;
    }
    if (quests.empty()) report.Fail(source, "holds no quests");
    bool firstGroup = false;
    for (size_t i = 0; i < quests.size(); ++i) {
        const CQuestInfo& quest = quests[i];
        const std::string name = "quest " + std::to_string(i);
        firstGroup = firstGroup || quest.Group == 1;
        if (quest.Index != static_cast<int32_t>(i)) report.Fail(source, name + " has the index " + std::to_string(quest.Index));
        if (quest.Group < 0 || quest.Group > 2) report.Fail(source, name + " is in no group a player reaches");
        if (quest.Required < 1) report.Fail(source, name + " asks for no items");
        if (!IsLevelItem(Platform::WideToUtf8(quest.Item)))
            report.Fail(source, name + " asks for '" + Platform::WideToUtf8(quest.Item) + "', which no level holds");
        if (Core::LeadingInt(Platform::WideToUtf8(quest.Reward)) <= 0) report.Fail(source, name + " pays nothing");
    }
    if (!quests.empty() && !firstGroup) report.Fail(source, "no quest is in group 1, where new players start");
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
