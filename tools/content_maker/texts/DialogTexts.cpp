// Documents the story dialogs look up: "CharsOrders" (by dialog key, the
// places of the speakers as "1;2;3") and "DNAliases" (the mini-games'
// aliases and the extra levels' "EHO<n>" counters, each the key of a talk).
#include "StoryFiles.h"
#include "TextDocuments.h"

namespace ContentMaker {

TextDocument CharsOrderTexts() {
    // Bill alone speaks in the sample talks: he takes the first place.
    TextDocument document{"CharsOrders", {}};
    for (const StoryDialog& dialog : StoryDialogs()) document.entries.push_back({dialog.key, "1;2;3"});
    return document;
}

TextDocument DialogAliasTexts() {
    // The sample has no talks of mini-games or extra levels: every alias is
    // missed, and no talk opens there.
    return {"DNAliases", {}};
}

}  // namespace ContentMaker
