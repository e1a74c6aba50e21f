#include "core/text/TextStore.h"

#include <optional>

#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/Xml/XmlDocument.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace Core {

namespace {

CTextEntry ReadEntry(const Xml::CElement& element) {
    CTextEntry entry;
    entry.size = static_cast<float>(LeadingInt(element.FindAttribute("TextSize").value_or("0")));
    const auto offset = Split(element.FindAttribute("TextOffset").value_or("0;0"), std::string(";"), -1);
    if (offset.size() >= 2) {
        entry.offsetX = static_cast<float>(LeadingInt(offset[0]));
        entry.offsetY = static_cast<float>(LeadingInt(offset[1]));
    }
    entry.text = Utf8ToWide(element.FindAttribute("Text").value_or(""));
    entry.id = Utf8ToWide(element.FindAttribute("ID").value_or(""));
    return entry;
}

// The document and the id of a reference, or false for any other string.
bool SplitReference(const std::wstring& s, std::wstring& document, std::wstring& id) {
    auto parts = Split(s, std::wstring(L"."), -1);
    if (parts.size() != 2) return false;
    document = parts[0];
    id = parts[1];
    return true;
}

}  // namespace

TextStore& TextStore::Instance() {
    static TextStore store;
    return store;
}

const std::vector<CTextEntry>* TextStore::Document(const std::wstring& document, bool reportMissing) {
    auto found = m_documents.find(document);
    if (found != m_documents.end()) return &found->second;

    const std::string file = "Texts/" + Platform::WideToUtf8(document) + ".xml";
    std::optional<Xml::CDocument> xml;
    try {
        xml.emplace(Xml::CDocument::Load(file));
    } catch (const Xml::CXmlException& e) {
        // Not stored: any string with one "." is taken for a reference, so
        // misses are ordinary and tried again later; only a file that is
        // there, or a document the game names, is worth a report.
        if (reportMissing || Platform::FindPath(file)) Platform::ReportContentFile(e.File(), e.Reason());
        return nullptr;
    }

    auto& entries = m_documents[document];
    try {
        for (const Xml::CElement& element : xml->Root("TextDocument").FirstChild("texts").Children())
            entries.push_back(ReadEntry(element));
    } catch (const Xml::CXmlException& e) {
        // The file is there but not a text document: kept empty, reported once.
        entries.clear();
        Platform::ReportContentFile(e.File(), "not a text document: " + e.Reason());
    }
    return &entries;
}

namespace {

CTextEntry FindTextEntry(const std::wstring& id, const std::wstring& document, bool named) {
    CTextEntry fallback;
    fallback.text = document + L"." + id;
    const auto* entries = TextStore::Instance().Document(document, named);
    if (!entries) return fallback;
    for (const auto& entry : *entries)
        if (entry.id == id) return entry;
    return fallback;
}

}  // namespace

CTextEntry GetTextEntry(const std::wstring& id, const std::wstring& document) {
    return FindTextEntry(id, document, true);
}

std::wstring GetText(const std::wstring& id, const std::wstring& document) { return GetTextEntry(id, document).text; }

std::wstring ResolveText(const std::wstring& s) { return ResolveTextEntry(s).text; }

CTextEntry ResolveTextEntry(const std::wstring& s) {
    std::wstring document, id;
    if (SplitReference(s, document, id)) return FindTextEntry(id, document, false);
    CTextEntry entry;
    entry.text = s;
    return entry;
}

}  // namespace Core
