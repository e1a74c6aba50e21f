// Check of the text documents through the game's text store: every id of
// every table reads back with its text, and "Ui" finds the "UI" document.
#include "SelfCheck.h"
#include "TextDocuments.h"
#include "core/text/TextStore.h"
#include "platform/WideString.h"

namespace ContentMaker {

void CheckTextDocuments(CheckReport& report) {
    Core::TextStore::Instance().Clear();
    for (const TextDocument& document : TextDocuments()) {
        const std::string file = TextDocumentFile(document.name);
        const std::wstring name = Platform::Utf8ToWide(document.name);
        if (!Core::TextStore::Instance().Document(name)) {
            report.Fail(file, "the text store cannot read it");
            continue;
        }
        for (const TextEntry& entry : document.entries) {
            const std::wstring text = Core::GetText(Platform::Utf8ToWide(entry.id), name);
            if (text != Platform::Utf8ToWide(entry.text))
                report.Fail(file, "'" + entry.id + "' reads back as '" + Platform::WideToUtf8(text) + "'");
            const std::string rule = FindTextRuleError(entry);
            if (!rule.empty()) report.Fail(file, rule);
        }
    }
    if (Core::GetText(L"BtnOk", L"Ui") != Core::GetText(L"BtnOk", L"UI"))
        report.Fail(TextDocumentFile("UI"), "is not found as \"Ui\"");
    Core::TextStore::Instance().Clear();
}

}  // namespace ContentMaker
