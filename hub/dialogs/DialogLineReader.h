#pragma once
// Reads the selected story dialog one text piece at a time for the dialog
// viewer: each Advance shows the next piece of the current line, or the
// next line (its speaker, animation and the first piece of its text, with
// "{0}" made the player's name). Once the lines run out, or when nothing is
// selected, the reader is finished for good.

#include <string>
#include <vector>

class CDialogLineReader {
public:
    static constexpr int MaxPieceLength = 230;

    CDialogLineReader() = default;

    CDialogLineReader& Advance();
    bool IsFinished() const { return m_finished; }
    // The current piece; empty when the line has none (a stage direction).
    std::wstring GetText() const;
    const std::wstring& GetSpeaker() const { return m_speaker; }
    const std::wstring& GetAnim() const { return m_anim; }

    // Empties the line and makes the reader unfinished.
    void Clear();
    // Empties the line and finishes the reader.
    void Finish();
    // Steps to the next piece of the line: true when there is one; at the
    // last piece the reader is finished (Advance then reads the next line).
    bool NextPiece();

private:
    std::vector<std::wstring> m_pieces;
    size_t m_piece = 0;  // m_pieces.size(): no current piece
    std::wstring m_speaker;
    std::wstring m_anim;
    bool m_finished = false;
    int m_maxPieceLength = MaxPieceLength;
    size_t m_nextLine = 0;
};
