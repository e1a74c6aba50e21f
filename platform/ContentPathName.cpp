/*
 * Splits content paths on forward slashes and rebuilds them in one spelling.
 */
#include "platform/ContentPathName.h"

#include <algorithm>

namespace Platform {

std::vector<std::string> ContentPathSegments(const std::string& normalised) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : normalised) {
        if (c == '/') {
            // Empty segments from doubled or trailing slashes are skipped, so "a//b/" gives "a"
            // and "b".
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

std::string NormaliseContentPath(const std::string& path) {
    std::string s = path;
    std::replace(s.begin(), s.end(), '\\', '/');
    bool absolute = !s.empty() && s.front() == '/';
    // A leading slash survives: "\\a\\.\\b" becomes "/a/./b" and then "/a/b". ".." is kept as an
    // ordinary segment.
    std::string out = absolute ? "/" : "";
    for (const auto& seg : ContentPathSegments(s)) {
        if (seg == ".") continue;
        if (!out.empty() && out.back() != '/') out += '/';
        out += seg;
    }
    return out;
}

}  // namespace Platform
