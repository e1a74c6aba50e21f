/*
 * Tests how content paths are resolved below the root set by ContentRootScope. Game-style paths
 * with backslashes, "." parts and any letter case reach the files on disk. ResolvePath reports
 * each missing path once, while FindPath reports nothing, and relative paths that climb above the
 * root are refused. Also covers NormaliseContentPath and PathForWriting, which matches existing
 * folders in their on-disk case.
 */
#include <gtest/gtest.h>

#include "platform/ContentPathName.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "support/TestSupport.h"

namespace {

class PathResolverTest : public ::testing::Test {
protected:
    TestSupport::ContentRootScope root{TestSupport::FixturesDir() / "paths"};
};

TEST_F(PathResolverTest, GameStylePathReachesLowerCaseFile) {
    auto path = Platform::ResolvePath(".\\Images\\Ui\\Button.png");
    ASSERT_TRUE(path);
    // The request is mixed case but the result names the file as it is on disk, in lower case.
    EXPECT_EQ(path->filename(), "button.png");
    EXPECT_TRUE(std::filesystem::exists(*path));
}

TEST_F(PathResolverTest, LetterCaseVariantsReachOneFile) {
    auto a = Platform::ResolvePath("Texts/UI.xml");
    auto b = Platform::ResolvePath("Texts/Ui.xml");
    auto c = Platform::ResolvePath(std::wstring(L"texts\\ui.XML"));
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(std::filesystem::equivalent(*a, *b));
    EXPECT_TRUE(std::filesystem::equivalent(*a, *c));
}

TEST_F(PathResolverTest, MissIsReportedOncePerPath) {
    Platform::DebugCapture capture;
    EXPECT_FALSE(Platform::ResolvePath("Images\\Missing.png"));
    EXPECT_FALSE(Platform::ResolvePath("Images\\Missing.png"));
    EXPECT_FALSE(Platform::ResolvePath("Images\\Other.png"));
    // Repeating a miss does not report it again, but each different path is reported once.
    EXPECT_EQ(capture.Count("Missing.png"), 1);
    EXPECT_EQ(capture.Count("Other.png"), 1);
    EXPECT_FALSE(Platform::FindPath("Images\\Silent.png"));
    EXPECT_EQ(capture.Count("Silent.png"), 0);
}

TEST(PathResolver, RelativePathsStayBelowTheContentRoot) {
    TestSupport::TempDir dir;
    dir.Write("outside.txt", "x");
    dir.Write("Root/Data/inside.txt", "x");
    TestSupport::ContentRootScope root(dir.Path() / "Root");
    Platform::DebugCapture capture;
    // All three climb out of the root; the last also differs in case from the real file, so case
    // matching must not let it through.
    for (const char* escaping : {"..\\outside.txt", "Data\\..\\..\\outside.txt", "./../OUTSIDE.TXT"}) {
        SCOPED_TRACE(escaping);
        EXPECT_FALSE(Platform::FindPath(escaping));
        EXPECT_FALSE(Platform::ResolvePath(escaping));
        EXPECT_FALSE(Platform::ResolvePath(escaping));
        // The report uses the normalised path, and two ResolvePath calls still give one report.
        EXPECT_EQ(capture.Count("'" + Platform::NormaliseContentPath(escaping) + "' cannot be read: the file is missing"), 1);
        // An empty path means writing there is refused.
        EXPECT_TRUE(Platform::PathForWriting(escaping).empty());
    }
    EXPECT_TRUE(Platform::ResolvePath("Data\\..\\Data\\inside.txt"));
    // A ".." that stays inside the root is allowed. "data" is matched to the existing Data folder,
    // while the ".." and the new name are kept as given.
    EXPECT_EQ(Platform::PathForWriting("data\\..\\new.txt"), dir.Path() / "Root" / "Data" / ".." / "new.txt");
    // An absolute path is used as given and is not held below the content root.
    EXPECT_TRUE(Platform::ResolvePath((dir.Path() / "outside.txt").string()));  // absolute: as given
}

TEST(PathNormalise, Table) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {".\\Images\\Ui\\Button.png", "Images/Ui/Button.png"},
        {"./Texts/UI.xml", "Texts/UI.xml"},
        {"Scenes\\\\Attic\\.\\a.xml", "Scenes/Attic/a.xml"},
        {"gamedata.bin", "gamedata.bin"},
        {"/tmp/x", "/tmp/x"},
    };
    // Backslashes become slashes, "." parts and doubled separators drop out, and letter case and
    // absolute paths are kept as given.
    for (const auto& c : cases) EXPECT_EQ(Platform::NormaliseContentPath(c.in), c.out) << c.in;
}

TEST(PathForWriting, MatchesExistingFoldersAndKeepsNewNames) {
    TestSupport::TempDir dir;
    dir.Write("Save/Setting", "x");
    TestSupport::ContentRootScope root(dir.Path());
    // Existing folders take their on-disk case; folders and files that do not exist keep the
    // spelling given.
    EXPECT_EQ(Platform::PathForWriting(".\\save\\setting"), dir.Path() / "Save" / "Setting");
    EXPECT_EQ(Platform::PathForWriting("save\\New\\file.txt"), dir.Path() / "Save" / "New" / "file.txt");
}

}  // namespace
