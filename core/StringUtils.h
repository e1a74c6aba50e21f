#pragma once
// Taking texts apart and comparing their ends.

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

// Every occurrence of `what` replaced by `with`, searching on after each
// inserted text (so a replacement that holds `what` is not replaced again).
// An empty `what` changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with);

}  // namespace Core
