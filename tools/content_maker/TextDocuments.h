#pragma once
// The text documents ("Texts\\<document>.xml"): one table per document in
// texts/, holding every id the code asks for. To add a text, add a row to
// its document's table; to add a document, add its table to TextDocuments.
//
// Rules every text keeps (the self-check holds them): no text with exactly
// one full stop, which the game would take for a "document.id" reference;
// only characters the bitmap fonts carry; button captions of at most 12
// characters, as buttons do not wrap.

#include <string>
#include <vector>

#include "MakeContext.h"

namespace ContentMaker {

struct TextEntry {
    std::string id;
    std::string text;  // UTF-8
};

struct TextDocument {
    std::string name;  // "UI" serves the code's "Ui" too
    std::vector<TextEntry> entries;
};

TextDocument UiTexts();
TextDocument HelpTexts();
TextDocument CharacterTexts();
TextDocument RoomTexts();
TextDocument UpgradeTexts();
TextDocument RewardItemTexts();
TextDocument TrophyTexts();
TextDocument FunFactAndTipTexts();
TextDocument IntroTexts();
TextDocument MiniGameTexts();
TextDocument VersionTexts();
TextDocument CharsOrderTexts();
TextDocument DialogAliasTexts();

// Every document, in a fixed order.
std::vector<TextDocument> TextDocuments();
std::string TextDocumentFile(const std::string& document);
// Whether the id names a button caption (which must stay short).
bool IsButtonCaption(const std::string& id);
// What is wrong with a text by the rules above, or "".
std::string FindTextRuleError(const TextEntry& entry);

void AddTextDocumentJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
