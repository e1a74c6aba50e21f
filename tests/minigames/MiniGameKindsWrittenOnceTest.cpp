// Each mini-game's caption is written once, in the one table of the
// mini-games (minigames/MiniGameKinds.cpp), and the count of games once, as
// MiniGameIndexCount (game/data/GameLists.h): a second copy anywhere in the
// game's or the tools' sources fails here. The sources are read as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/data/GameLists.h"
#include "minigames/MiniGameKinds.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The game's areas and the tools.
constexpr const char* Areas[] = {"platform", "core", "registry", "game",    "anims", "hub",
                                 "ispy",     "minigames", "screens", "app", "tools"};
const fs::path TableFile = "minigames/MiniGameKinds.cpp";
const fs::path CountFile = "game/data/GameLists.h";

bool IsCpp(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".cpp" || ext == ".h" || ext == ".c" || ext == ".hpp";
}

bool IsSource(const fs::path& file) {
    const std::string ext = file.extension().string();
    return IsCpp(file) || ext == ".py" || ext == ".scene" || ext == ".tsv" || ext == ".list";
}

// A line of a source with its comments taken out (`code`), and with its
// quoted texts emptied too (`bare`).
struct Line {
    std::string where;
    std::string code, bare;
};

std::vector<Line> ReadLines(const fs::path& root, const fs::path& relative) {
    std::vector<Line> lines;
    std::ifstream in(root / relative);
    std::string text;
    bool inBlock = false;
    int number = 0;
    const bool cpp = IsCpp(relative);
    while (std::getline(in, text)) {
        Line line{relative.generic_string() + ":" + std::to_string(++number), {}, {}};
        char quote = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (inBlock) {
                if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') inBlock = false, ++i;
                continue;
            }
            if (quote) {
                line.code += c;
                if (c == '\\' && i + 1 < text.size()) {
                    line.code += text[++i];
                } else if (c == quote) {
                    quote = 0;
                    line.bare += c;
                }
                continue;
            }
            if (cpp && c == '/' && i + 1 < text.size() && text[i + 1] == '/') break;
            if (cpp && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                inBlock = true;
                ++i;
                continue;
            }
            if (!cpp && c == '#') break;
            if (c == '"' || (cpp && c == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])))))
                quote = c;
            line.code += c;
            line.bare += c;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Where the count of games reads in code: compared with, an array's or a
// template's extent, a size given, or the value of a constant named as a
// count of games; on a line that speaks of games. In a file that walks the
// mini-games' indices a comparison with the count is one wherever it
// stands, whatever the names and comments around it say.
class CountReader {
public:
    CountReader(int32_t indexCount, std::size_t games)
        : m_numbers{std::to_string(indexCount), std::to_string(games)},
          m_count(m_numbers[0] + "|" + m_numbers[1]) {
        const std::string n = "(?:" + m_numbers[0] + "|" + m_numbers[1] + ")(?![0-9.A-Za-z_])";
        // A comparison either way round; a shift (<<, >>) is none.
        m_compared = {std::regex("(?:^|[^<>])(?:<=?|>=?|==|!=)\\s*" + n),
                      std::regex("(?:^|[^0-9.A-Za-z_])" + n + "\\s*(?:<=?|>=?|==|!=)(?:[^<>]|$)")};
        m_uses = {std::regex("\\[\\s*" + n + "\\s*\\]"), std::regex("[<,]\\s*" + n + "\\s*>"),
                  std::regex("\\b(?:resize|reserve|assign)\\s*\\(\\s*" + n)};
    }

    bool WritesTheCount(const std::string& bare, bool walksIndices) const {
        if (std::none_of(m_numbers.begin(), m_numbers.end(),
                         [&](const std::string& n) { return bare.find(n) != std::string::npos; }))
            return false;
        for (const std::regex& comparison : m_compared)
            if (walksIndices && std::regex_search(bare, comparison)) return true;
        if (!std::regex_search(bare, m_game)) return false;
        for (const std::regex& comparison : m_compared)
            if (std::regex_search(bare, comparison)) return true;
        for (const std::regex& use : m_uses)
            if (std::regex_search(bare, use)) return true;
        for (std::sregex_iterator it(bare.begin(), bare.end(), m_constant), end; it != end; ++it) {
            std::string name = (*it)[1];
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            const bool ofGames = name.find("game") != std::string::npos;
            const bool aCount = name.find("count") != std::string::npos || name.find("number") != std::string::npos ||
                                name.find("num") != std::string::npos || name.find("total") != std::string::npos ||
                                name.ends_with("games");
            if (ofGames && aCount && std::regex_match(std::string((*it)[2]), m_count)) return true;
        }
        return false;
    }

private:
    std::vector<std::string> m_numbers;
    std::regex m_count;
    std::vector<std::regex> m_compared, m_uses;
    std::regex m_game{"[A-Za-z_0-9]*[Gg][Aa][Mm][Ee][A-Za-z_0-9]*"};
    std::regex m_constant{"\\b([A-Za-z_][A-Za-z_0-9]*)\\s*(?:=|\\{)\\s*([0-9]+)\\b"};
};

// The names by which code reaches the mini-games' indices: the range, the
// table, and the profile's queries by index. A file that names one walks them.
constexpr const char* IndexWalkers[] = {"MiniGameIndexCount", "MiniGameKinds(", "FindMiniGameKind(",
                                        "FindMiniGameByIndex(", "IsMiniGameDone("};

bool WalksMiniGameIndices(const std::vector<Line>& lines) {
    for (const Line& line : lines)
        for (const char* name : IndexWalkers)
            if (line.bare.find(name) != std::string::npos) return true;
    return false;
}

// Each second copy of a caption or of the count below the root, named.
std::vector<std::string> SecondCopies(const fs::path& root) {
    const CountReader counts(MiniGameIndexCount, MiniGameKinds().size());
    std::vector<std::string> copies;
    for (const char* area : Areas) {
        if (!fs::exists(root / area)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / area))
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(fs::relative(entry.path(), root));
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::vector<Line> lines = ReadLines(root, file);
            const bool walksIndices = WalksMiniGameIndices(lines);
            for (const Line& line : lines) {
                // A core names its level table in its diagnostics, sometimes
                // in a caption's words: that name is no caption.
                const bool namesItsTable = line.code.find("FindLevelRecord(") != std::string::npos ||
                                           line.code.find("SetLevelScene(") != std::string::npos;
                if (file != TableFile && !namesItsTable)
                    for (const CMiniGameKind& kind : MiniGameKinds())
                        if (line.code.find("\"" + std::string(kind.caption) + "\"") != std::string::npos)
                            copies.push_back(line.where + ": the caption \"" + kind.caption + "\" again");
                const bool definesTheCount = file == CountFile && line.bare.find("MiniGameIndexCount") != std::string::npos;
                if (!definesTheCount && counts.WritesTheCount(line.bare, walksIndices))
                    copies.push_back(line.where + ": the count of mini-games again");
            }
        }
    }
    return copies;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(MiniGameKindsWrittenOnceTest, NoCaptionOrGameCountIsWrittenASecondTime) {
    ASSERT_TRUE(fs::exists(TestSupport::SourceDir() / TableFile));
    const std::vector<std::string> copies = SecondCopies(TestSupport::SourceDir());
    EXPECT_TRUE(copies.empty()) << Lines(copies);
}

TEST(MiniGameKindsWrittenOnceTest, PlantedCopiesAreNamedAndTheirLookAlikesAreNot) {
    const TestSupport::TempDir tree;
    const std::string trivia = FindMiniGameKind(18)->caption;
    const std::string count = std::to_string(MiniGameIndexCount);
    const std::string games = std::to_string(MiniGameKinds().size());
    tree.Write("minigames/Copies.cpp",
               "const char* kCaption = \"" + trivia + "\";\n"                 // 1: a caption
               "constexpr int32_t kMiniGameCount = " + count + ";\n"          // 2: the count
               "for (int32_t game = 0; game < " + count + "; ++game) {}\n"    // 3: the count
               "std::array<CGameTile, " + count + "> tiles;\n");              // 4: the count
    tree.Write("tools/LookAlikes.cpp",
               "// the " + count + " games and \"" + trivia + "\" in a comment\n"
               "return FindLevelRecord(Tables().TriviaPuzzle, \"" + trivia + "\");\n"
               "inline constexpr uint32_t MiniGameReplayWon = " + count + ";\n"
               "const char* path = \"Images\\\\" + trivia + "\\\\Back.png\";\n"
               "Log(\"game < " + count + "\");\n"
               "for (int32_t index = 0; index < " + games + "; ++index) {}\n");  // walks no mini-game index
    // A file that walks the mini-games' indices: a comparison with the count
    // is named whatever its names and comments say.
    tree.Write("game/profile/Walker.cpp",
               "for (int32_t index = 0; index < MiniGameIndexCount; ++index) if (!IsMiniGameDone(index)) {}\n"
               "for (int32_t index = 0; index < " + games + "; ++index)  // the twenty mini-games\n"  // 2: the count
               "if (" + count + " != found) return;\n"                                  // 3: the count
               "const uint32_t hue = (hash >> " + games + ") % 360 + (" + games + "0 > x);\n");
    const std::vector<std::string> copies = SecondCopies(tree.Path());
    const std::vector<std::string> expected = {
        "game/profile/Walker.cpp:2: the count of mini-games again",
        "game/profile/Walker.cpp:3: the count of mini-games again",
        "minigames/Copies.cpp:1: the caption \"" + trivia + "\" again",
        "minigames/Copies.cpp:2: the count of mini-games again",
        "minigames/Copies.cpp:3: the count of mini-games again",
        "minigames/Copies.cpp:4: the count of mini-games again",
    };
    EXPECT_EQ(copies, expected) << Lines(copies);
}

}  // namespace
