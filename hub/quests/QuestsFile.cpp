/*
 * Reads the quest XML file into CQuestInfo records by child position alone. ReadQuestsFile builds
 * a local list and hands it over only when the whole file has been read. LoadQuests appends that
 * list to the game-data table, or reports the error and appends nothing. LoadQuestsFile reads the
 * file only when the table is still empty.
 */
#include "hub/quests/QuestsFile.h"

#include <array>

#include "core/Xml/XmlDocument.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "hub/quests/QuestsData.h"
#include "platform/ContentReport.h"

namespace {

constexpr int kQuestChildren = 9;

CQuestInfo ReadQuest(const Core::Xml::CElement& element, int32_t index) {
    std::array<std::string, kQuestChildren> texts;
    int count = 0;
    // The loop stops before a tenth child, so extra children are ignored.
    for (const Core::Xml::CElement child : element.Children()) {
        if (count == kQuestChildren) break;
        texts[static_cast<size_t>(count++)] = child.Text();
    }
    if (count < kQuestChildren)
        throw element.Error("a quest has " + std::to_string(count) + " of its " + std::to_string(kQuestChildren) +
                            " children");
    CQuestInfo quest;
    // The first child's text is never used.
    quest.Text1 = Core::Utf8ToWide(texts[1]);  // title
    quest.Text2 = Core::Utf8ToWide(texts[2]);  // giver
    quest.Text3 = Core::Utf8ToWide(texts[3]);  // displayed item text
    quest.Reward = Core::Utf8ToWide(texts[4]);
    quest.Text5 = Core::Utf8ToWide(texts[5]);  // description
    quest.Item = Core::Utf8ToWide(texts[6]);
    quest.Required = Core::LeadingInt(texts[7]);
    quest.Group = Core::LeadingInt(texts[8]);
    quest.Index = index;
    return quest;
}

}  // namespace

bool ReadQuestsFile(const std::string& path, std::vector<CQuestInfo>& quests, std::string& error) {
    std::vector<CQuestInfo> read;
    try {
        const Core::Xml::CDocument document = Core::Xml::CDocument::Load(path);
        // Index counts from 0 within this file, whatever the table already holds.
        for (const Core::Xml::CElement quest : document.Root().FirstChild().Children())
            read.push_back(ReadQuest(quest, static_cast<int32_t>(read.size())));
    } catch (const Core::Xml::CXmlException& failure) {
        error = Platform::ContentFileLine(failure.File(), failure.Reason());
        return false;
    }
    // The output list is only replaced on success; on failure it is left as it was.
    quests = std::move(read);
    return true;
}

void CQuestsData::LoadQuestsFile() {
    // A table that is already filled, for example from the game data, is not read again.
    if (GetQuestTable().empty()) LoadQuests(QuestsFile);
}

void CQuestsData::LoadQuests(const std::string& path) {
    std::vector<CQuestInfo> read;
    std::string error;
    if (!ReadQuestsFile(path, read, error)) {
        // All or nothing: a half-read table would give players a part of the quests.
        Platform::ReportContentLine(path, error);
        return;
    }
    std::vector<CQuestInfo>& table = GetQuestTable();
    // Appended records keep their file Index from 0, so appending to a non-empty table makes the
    // Index values differ from the table positions.
    table.insert(table.end(), read.begin(), read.end());
}
