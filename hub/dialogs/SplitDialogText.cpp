#include "hub/dialogs/SplitDialogText.h"

#include "core/text/StringUtils.h"

namespace {

constexpr const wchar_t* kSentenceEnds = L".!?\u3002";

// A sentence joins the last piece while both fit; else it starts a piece
// of its own, without its leading blanks. Blanks alone start no piece: the
// dialog box would show an empty page.
void AddSentence(std::vector<std::wstring>& pieces, const std::wstring& sentence, size_t maxLength) {
    if (!pieces.empty() && pieces.back().size() + sentence.size() <= maxLength) {
        pieces.back() += sentence;
        return;
    }
    const size_t first = sentence.find_first_not_of(L' ');
    if (first != std::wstring::npos) pieces.push_back(sentence.substr(first));
}

}  // namespace

bool IsPlainWord(const std::wstring& text) {
    for (const wchar_t* title : {L"Dr.", L"Mr.", L"Mrs."})
        if (Core::StringEndsWith(text, title, false)) return false;
    return true;
}

std::vector<std::wstring> SplitDialogText(const std::wstring& text, int maxLength) {
    std::vector<std::wstring> pieces;
    const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : 0;
    size_t start = 0;
    size_t end = text.find_first_of(kSentenceEnds);
    while (end != std::wstring::npos) {
        size_t next = end + 1;
        if (next == text.size()) break;
        bool cut = true;
        if (text[next] == L'"') {
            ++next;  // the closing quote stays with its sentence
        } else if (text[end] == L'.') {
            cut = IsPlainWord(text.substr(start, next - start));
            if (cut) {
                while (next < text.size() && text[next] == L'.') ++next;  // an ellipsis
                // A full stop inside a word or a number ends nothing.
                if (next < text.size() && text[next] != L' ') cut = false;
            }
        }
        if (cut) {
            AddSentence(pieces, text.substr(start, next - start), limit);
            start = next;
        }
        end = text.find_first_of(kSentenceEnds, next);
    }
    if (start < text.size()) AddSentence(pieces, text.substr(start), limit);
    return pieces;
}
