#pragma once
// Taking texts apart, comparing their ends, reading numbers and paths.

#include <string>
#include <vector>

namespace Core {

// Splits at each delimiter, at most maxSplits times (negative: no limit,
// 0: no parts at all). Consecutive delimiters give empty parts; a text
// without the delimiter gives one part. An empty delimiter gives the whole
// text as one part.
std::vector<std::string> Split(const std::string& text, const std::string& delimiter, int maxSplits);
std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& delimiter, int maxSplits);

// Prefix and suffix tests; ignoreCase compares after the C library's toupper.
bool StartsWith(const std::string& text, const std::string& prefix, bool ignoreCase);
bool StartsWith(const std::wstring& text, const std::wstring& prefix, bool ignoreCase);
bool StringEndsWith(const std::string& text, const std::string& suffix, bool ignoreCase);
bool StringEndsWith(const std::wstring& text, const std::wstring& suffix, bool ignoreCase);

// Every occurrence of `what` replaced by `with`, searching on after each
// inserted text (so a replacement that holds `what` is not replaced again).
// An empty `what` changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with);

// Trim flags: which ends of the text lose their characters of the set.
enum TrimFlags { TrimLeading = 1, TrimTrailing = 2, TrimBoth = 3 };
// The text without the characters of `set` at the ends the flags name: with
// TrimTrailing everything after the last character not in the set goes, with
// TrimLeading everything before the first one. A text made only of the set
// comes back empty when either flag is given.
std::string Trim(const std::string& text, const std::string& set, int flags);
// A player's name as the game compares it: without spaces (U+0020 only) at
// the ends the flags name.
std::wstring Trim(const std::wstring& text, int flags);

// The number atoi reads (leading white space, an optional sign, decimal
// digits; 0 without digits), clamped to the int range rather than undefined
// when it lies outside.
int LeadingInt(const std::string& text);

// The path up to and including its last separator (any character of
// `separators`); empty when it has none.
std::string FolderOf(const std::string& path, const char* separators = "\\/");
// The path without its extension: from the last "." on, when that dot lies
// in the last segment (after any "/" or "\\"); a folder's dot is kept.
std::string WithoutExtension(const std::string& path);

}  // namespace Core
