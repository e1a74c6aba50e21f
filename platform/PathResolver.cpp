/*
 * Turns the game's content paths into real paths below a content root, matching letter case per
 * segment when the exact path is missing. One shared state holds the root, a listing per folder,
 * and the set of paths already reported missing. Each folder listing stays cached until that
 * folder's last-write time changes. Resolve tries the exact path first, then MatchSegments walks
 * the segments case-blind through the cached listings. The public lookups are Resolve with or
 * without a report on a miss, and SetContentRoot and ClearPathCache empty both caches.
 */
#include "platform/PathResolver.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/WideString.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

// A folder's entries as read at `stamp`; `names` keeps the spelling and order the directory
// iterator gave, and `lowered` serves lookups that need no original spelling.
struct Listing {
    fs::file_time_type stamp;
    std::vector<std::string> names;
    std::unordered_set<std::string> lowered;  // the names in lower case
};

struct ResolverState {
    fs::path root;  // empty: the working folder
    // Keyed by the folder's path string, so one folder spelled two ways ("./a" and "a") gets two
    // entries.
    std::map<std::string, Listing> listings;
    std::set<std::string> reported;
};

// Created on first use and shared by every function here.
ResolverState& State() {
    static ResolverState state;
    return state;
}

std::string Lower(std::string s) {
    // The cast to unsigned char keeps bytes above 127 out of the negative range, where
    // std::tolower is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The cached listing of a folder, read again when the folder has changed.
const Listing* CachedListing(const fs::path& dir) {
    std::error_code ec;
    auto stamp = fs::last_write_time(dir, ec);
    // A missing or unreadable folder gives no listing, and nothing is cached for it.
    if (ec) return nullptr;
    auto& listings = State().listings;
    auto key = dir.string();
    auto it = listings.find(key);
    // A folder's time changes when an entry is added, removed or renamed, so a matching stamp
    // means the names are still current.
    if (it != listings.end() && it->second.stamp == stamp) return &it->second;
    Listing listing{stamp, {}, {}};
    // Iteration stops at the first error; whatever was read by then is cached under the new stamp.
    for (fs::directory_iterator d(dir, ec), end; !ec && d != end; d.increment(ec)) {
        listing.names.push_back(d->path().filename().string());
        listing.lowered.insert(Lower(listing.names.back()));
    }
    // The returned pointer stays valid until this key is read again or the cache is cleared, since
    // std::map nodes do not move.
    auto& slot = listings[key];
    slot = std::move(listing);
    return &slot;
}

const std::vector<std::string>* ListDirectory(const fs::path& dir) {
    const Listing* listing = CachedListing(dir);
    return listing ? &listing->names : nullptr;
}

// A relative path whose ".." segments go above the folder it starts from.
bool ClimbsAbove(const std::vector<std::string>& parts) {
    // "a/../../b" gives depths 1, 0, -1, so it climbs; "a/../b" never drops below 0.
    int depth = 0;
    for (const auto& part : parts) {
        depth += part == ".." ? -1 : 1;
        if (depth < 0) return true;
    }
    return false;
}

fs::path Root() {
    auto& root = State().root;
    return root.empty() ? fs::path(".") : root;
}

// Walks the segments case-blind; returns how many matched and the path so far.
std::pair<std::size_t, fs::path> MatchSegments(const fs::path& base, const std::vector<std::string>& parts) {
    fs::path cur = base;
    std::size_t i = 0;
    for (; i < parts.size(); ++i) {
        const auto& part = parts[i];
        // ".." is appended unchecked and left to the file system when the path is used.
        if (part == "..") {
            cur /= part;
            continue;
        }
        std::error_code ec;
        // An exact hit needs no listing.
        if (fs::exists(cur / part, ec)) {
            cur /= part;
            continue;
        }
        const auto* names = ListDirectory(cur);
        if (!names) break;
        auto wanted = Lower(part);
        // When several names differ only by case, the first in listing order wins.
        auto hit = std::find_if(names->begin(), names->end(), [&](const std::string& n) { return Lower(n) == wanted; });
        if (hit == names->end()) break;
        cur /= *hit;
    }
    // A count below parts.size() means segment i was not found; `cur` holds the path through the
    // matched ones.
    return {i, cur};
}

std::optional<fs::path> Resolve(const std::string& path, bool report) {
    std::string norm = NormaliseContentPath(path);
    if (norm.empty()) return std::nullopt;
    bool absolute = norm.front() == '/';
    fs::path base = absolute ? fs::path("/") : Root();
    auto parts = ContentPathSegments(norm);
    // Content names stay below the content root.
    if (absolute || !ClimbsAbove(parts)) {
        std::error_code ec;
        fs::path exact = absolute ? fs::path(norm) : base / norm;
        if (fs::exists(exact, ec)) return exact;
        auto [matched, found] = MatchSegments(base, parts);
        if (matched == parts.size()) return found;
    }
    // insert().second is false for a path already reported, so each normalised path is reported at
    // most once until the cache is cleared.
    if (report && State().reported.insert(norm).second) ReportContentFile(path, "the file is missing");
    return std::nullopt;
}

}  // namespace

void SetContentRoot(const fs::path& root) {
    State().root = root;
    // Cached listings and reports were made under the old root.
    ClearPathCache();
}

fs::path GetContentRoot() { return Root(); }

std::optional<fs::path> ResolvePath(const std::string& path) { return Resolve(path, true); }

// A wide path is converted to UTF-8 and then resolved like a narrow one.
std::optional<fs::path> ResolvePath(const std::wstring& path) { return Resolve(WideToUtf8(path), true); }

std::optional<fs::path> FindPath(const std::string& path) { return Resolve(path, false); }

bool IsListedContentFile(const std::string& path) {
    const std::string norm = NormaliseContentPath(path);
    const auto slash = norm.rfind('/');
    // "data/lvl3.dat" gives the folder "data" and the name "lvl3.dat"; a path without a slash
    // names a file in the root.
    const std::string name = slash == std::string::npos ? norm : norm.substr(slash + 1);
    if (name.empty() || name == "..") return false;
    fs::path folder = Root();
    if (slash != std::string::npos) {
        // The folder is found as any content path is; the file itself is not probed.
        auto found = slash == 0 ? std::optional<fs::path>(fs::path("/")) : Resolve(norm.substr(0, slash), false);
        if (!found) return false;
        folder = *found;
    }
    const Listing* listing = CachedListing(folder);
    return listing && listing->lowered.count(Lower(name)) > 0;
}

fs::path PathForWriting(const std::string& path) {
    std::string norm = NormaliseContentPath(path);
    bool absolute = !norm.empty() && norm.front() == '/';
    fs::path base = absolute ? fs::path("/") : Root();
    auto parts = ContentPathSegments(norm);
    if (!absolute && ClimbsAbove(parts)) return {};
    if (parts.empty()) return base;
    std::vector<std::string> folders(parts.begin(), parts.end() - 1);
    auto [matched, found] = MatchSegments(base, folders);
    // Folders that do not exist are kept as written: with only "saves" present, "Saves/New/a.sav"
    // gives root/saves/New.
    for (std::size_t i = matched; i < folders.size(); ++i) found /= folders[i];
    // An existing file of another letter case is the one to replace.
    auto [fileMatched, file] = MatchSegments(found, {parts.back()});
    // With no case-blind match the file name is used as written.
    return fileMatched == 1 ? file : found / parts.back();
}

void ClearPathCache() {
    State().listings.clear();
    State().reported.clear();
}

}  // namespace Platform
