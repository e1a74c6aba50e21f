/*
 * Turns the selected dialog item into a stream of text pieces. Each Advance either steps within
 * the current line's split text or loads the next line. A line comes from the item's first Before
 * or After list, whichever IsCurrentDialogBefore picks, and m_nextLine indexes it. The player's
 * name is read from the current profile each time a line is loaded.
 */
#include "hub/dialogs/DialogLineReader.h"

#include "core/text/Format.h"
#include "game/profile/ProfileManager.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/SplitDialogText.h"
#include "hub/dialogs/StoryDialogSelection.h"

namespace {

std::wstring ValueOr(const xml::Dialog::Text_optional& value) { return value ? std::wstring(*value) : std::wstring(); }

}  // namespace

CDialogLineReader& CDialogLineReader::Advance() {
    // NextPiece answers false both for a line with no pieces and after the last piece, so either
    // way the next line is read; the Clear below undoes the finish that NextPiece set.
    if (m_finished || NextPiece()) return *this;

    const xml::DialogItem* item = CDialogsData::Get().GetSelected();
    if (!item) {
        m_finished = true;
        return *this;
    }
    // A selected item always holds the chosen lines; an empty list reads as none.
    const xml::Before::Dialog_sequence* lines = nullptr;
    if (IsCurrentDialogBefore()) {
        if (!item->Before().empty()) lines = &item->Before().front().Dialog();
    } else if (!item->After().empty()) {
        lines = &item->After().front().Dialog();
    }
    // With no list, or every line read, m_nextLine returns to 0 and the reader stays finished
    // until Clear is called, because every later Advance returns at the first test.
    if (!lines || m_nextLine >= lines->size()) {
        m_nextLine = 0;
        m_finished = true;
        return *this;
    }

    Clear();
    const xml::Dialog& line = (*lines)[m_nextLine];
    m_speaker = ValueOr(line.Speaker());
    m_anim = ValueOr(line.Anim());
    const std::wstring text = ValueOr(line.Text());
    if (!text.empty()) {
        const std::wstring& name = CProfileManager::Instance().GetCurrentPlayer().Name;
        m_pieces = SplitDialogText(Core::Format(text, name), m_maxPieceLength);
        m_piece = 0;
    }
    ++m_nextLine;
    return *this;
}

std::wstring CDialogLineReader::GetText() const {
    // After Finish m_pieces is empty, so the test fails and the text reads as empty.
    return m_piece < m_pieces.size() ? m_pieces[m_piece] : std::wstring();
}

void CDialogLineReader::Clear() {
    m_speaker.clear();
    m_anim.clear();
    m_pieces.clear();
    m_piece = 0;
    m_finished = false;
}

void CDialogLineReader::Finish() {
    Clear();
    m_finished = true;
}

bool CDialogLineReader::NextPiece() {
    if (m_piece >= m_pieces.size()) return false;
    // Example: pieces {a, b} at 0. One call moves to b and answers true; the next makes m_piece 2,
    // finishes the reader and answers false.
    if (++m_piece < m_pieces.size()) return true;
    Finish();
    return false;
}
