#pragma once
// The character data rules of our XML documents, applied by the wrapper to
// the raw text the parser hands over: entity references become characters,
// and element text is condensed. Only whitespace written as such counts for
// condensing: leading and trailing runs go, inner runs become one space; a
// space written as "&#32;" stays. The five named entities and numeric
// references ("&#65;", "&#x41;", code points 1 to 0x10FFFF, as UTF-8) are
// decoded; any other "&" is kept as written.

#include <string>
#include <string_view>

namespace Core::Xml {

// An attribute value: entities decoded, whitespace kept.
std::string DecodeAttributeValue(std::string_view raw);

// Element text: condensed, then entities decoded.
std::string CondenseText(std::string_view raw);

// True when the text holds nothing but whitespace (or nothing).
bool IsBlankText(std::string_view text);

}  // namespace Core::Xml
