#pragma once
// The web link of ".\\Texts\\Url.xml": the text of the first child element
// of the document's first element. Only http and https links are handed
// to the system, which opens them in the player's browser.

#include <string>

inline constexpr const char* UrlFile = ".\\Texts\\Url.xml";

// The link read from the file; false (reported, naming the file) when the
// file is missing or malformed or lacks those elements.
bool ReadUrlFileLink(std::string& link);
// Whether the text is an http or https link (scheme in any letter case).
bool IsWebLink(const std::string& text);
