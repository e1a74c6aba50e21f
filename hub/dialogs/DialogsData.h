#pragma once
// The story dialogs of "./Texts/Dialogs.xml", held for the whole run: the
// parsed tree (hub/dialogs/Dialogs.xsd, compiled into DialogsSchema.h) and
// the selected dialog, one item of the first Dialogs list. The file is read
// at the first Get; a file that is missing or does not parse is reported
// once with the parser's reason and leaves an empty tree, so every
// selection fails and every reader finishes at once.

#include <memory>

#include "hub/dialogs/DialogsSchema.h"

class CDialogsData {
public:
    static constexpr const char* DialogsFile = "./Texts/Dialogs.xml";

    // The holder, reading the file when nothing is held yet.
    static CDialogsData& Get();
    // Reads the file anew; nothing is selected afterwards.
    CDialogsData& Load();
    // Tests: drops the tree and the selected item, so the next Get reads
    // again. The choice of the story dialog keeps its own state
    // (ResetStoryDialogSelection).
    static void ResetForTests();

    const xml::DialogData& GetDocument() const { return *m_document; }
    // The items of the document's first Dialogs element; null when it has none.
    const xml::Dialogs::DialogItem_sequence* GetItems() const;

    // The selected item, null when nothing is selected.
    const xml::DialogItem* GetSelected() const { return m_selected; }
    void Select(const xml::DialogItem* item) { m_selected = item; }

private:
    CDialogsData();

    std::unique_ptr<xml::DialogData> m_document;
    const xml::DialogItem* m_selected = nullptr;  // an item of m_document
};
