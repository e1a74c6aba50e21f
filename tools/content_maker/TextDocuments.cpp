#include "TextDocuments.h"

#include <algorithm>

#include "FontRaster.h"
#include "XmlWriter.h"
#include "core/text/StringUtils.h"
#include "platform/WideString.h"

namespace ContentMaker {

std::vector<TextDocument> TextDocuments() {
    return {UiTexts(),         HelpTexts(),          CharacterTexts(), RoomTexts(),      UpgradeTexts(),
            TrophyTexts(),     FunFactAndTipTexts(), IntroTexts(),     MiniGameTexts(), RewardItemTexts(),
            VersionTexts(),    CharsOrderTexts(),    DialogAliasTexts()};
}

std::string TextDocumentFile(const std::string& document) { return "Texts\\" + document + ".xml"; }

bool IsButtonCaption(const std::string& id) {
    return Core::StartsWith(id, "Btn", false) || Core::StringEndsWith(id, "Btn", false) ||
           Core::StartsWith(id, "Telegraph", false);
}

std::string FindTextRuleError(const TextEntry& entry) {
    const std::wstring text = Platform::Utf8ToWide(entry.text);
    if (std::count(text.begin(), text.end(), L'.') == 1)
        return "'" + entry.id + "' holds one full stop, which reads as a reference";
    static const std::vector<unsigned> characters = FontRaster::DefaultCharacters();
    for (wchar_t c : text) {
        if (c == L'\n') continue;  // every font carries the line break
        if (std::find(characters.begin(), characters.end(), static_cast<unsigned>(c)) == characters.end())
            return "'" + entry.id + "' holds the character U+" + std::to_string(static_cast<unsigned>(c)) +
                   ", which no font carries";
    }
    if (IsButtonCaption(entry.id) && text.size() > 12)
        return "'" + entry.id + "' is a button caption longer than 12 characters";
    return {};
}

void AddTextDocumentJobs(const MakeContext& context, std::vector<Job>& jobs) {
    for (TextDocument& document : TextDocuments()) {
        const std::string file = TextDocumentFile(document.name);
        jobs.push_back({file, 0, [&context, document = std::move(document), file] {
                            for (const TextEntry& entry : document.entries) {
                                std::string error = FindTextRuleError(entry);
                                if (!error.empty()) return file + ": " + error;
                            }
                            XmlWriter xml;
                            xml.Open("TextDocument").Open("texts");
                            for (const TextEntry& entry : document.entries)
                                xml.Leaf("t", {{"ID", entry.id}, {"Text", entry.text}});
                            xml.Close().Close();
                            return context.tree.Write(file, xml.Text());
                        }});
    }
}

}  // namespace ContentMaker
