#pragma once
// Localised texts. A text is named by an id and a document; the document D
// is the file "Texts/" + D + ".xml" (root "TextDocument", element "texts",
// one child per text with "ID", "Text", "TextSize", "TextOffset"). A
// reference string joins document and id with exactly one "."
// ("UI.Reward"); any other string is shown as it stands, and a missing
// text shows its reference.

#include <string>
#include <unordered_map>
#include <vector>

namespace Core {

struct CTextEntry {
    std::wstring id;
    std::wstring text;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float size = 1.0f;
};

// The documents read so far, by exact name. A document is read on its first
// lookup and kept for the run; one that fails to load is tried again at the
// next lookup.
class TextStore {
public:
    static TextStore& Instance();

    // The document's entries, reading its file when needed; null when the
    // file cannot be loaded. A file that is there but unreadable is named
    // once; a missing one only when reportMissing (a document asked for by
    // name rather than guessed from a text).
    const std::vector<CTextEntry>* Document(const std::wstring& document, bool reportMissing = false);
    bool IsLoaded(const std::wstring& document) const { return m_documents.count(document) > 0; }
    // Forgets every document (tests).
    void Clear() { m_documents.clear(); }

private:
    std::unordered_map<std::wstring, std::vector<CTextEntry>> m_documents;
};

// The entry, or the fallback: empty id, text document + "." + id, size 1.
CTextEntry GetTextEntry(const std::wstring& id, const std::wstring& document);
std::wstring GetText(const std::wstring& id, const std::wstring& document);

// A reference's text (or entry); any other string unchanged (or a default
// entry carrying it).
std::wstring ResolveText(const std::wstring& s);
CTextEntry ResolveTextEntry(const std::wstring& s);

}  // namespace Core
