// The self-check finds a damaged file and names it: a copy of the built
// tree, one file damaged per case, the family's check run on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "ImageFiles.h"
#include "PictureFiles.h"
#include "SelfCheck.h"
#include "core/text/StringUtils.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using ContentMaker::CheckReport;

// Reads in binary so that bytes come back exactly as stored, which matters for cases that
// overwrite bytes at fixed offsets and write the text back.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Truncates before writing, so the file becomes exactly the given text; a short text cuts a longer
// file down rather than overwriting only its start.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Asserts that the text is present before replacing it, so a case whose target text has gone fails
// here instead of checking an undamaged file. ReplaceAll changes every occurrence, so "_a" to "_c"
// renames every match in the file. An ASSERT failing here returns from this helper only, but the
// failure is still recorded for the test.
void Replace(const fs::path& path, const std::string& what, const std::string& with) {
    const std::string text = ReadText(path);
    ASSERT_NE(text.find(what), std::string::npos) << path << " does not hold " << what;
    WriteText(path, Core::ReplaceAll(text, what, with));
}

// Each test gets its own temporary folder holding a copy of the built tree; the damage goes to
// that copy, and ContentDir itself is only read.
class SelfCheckTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(TestSupport::ContentDir(), Root(), fs::copy_options::recursive); }
    fs::path Root() const { return dir.Path() / "content"; }
    fs::path File(const std::string& relative) const { return Root() / relative; }

    TestSupport::TempDir dir;
};

// The damage edits files below the given root, and the check runs a single check family into a
// fresh report. The case passes when at least one reported error contains the expected text.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& root)> damage;
    std::function<void(CheckReport&)> check;
    const char* expected;  // a part of one error
};

TEST_F(SelfCheckTest, NamesTheDamagedFile) {
    // Wraps a family's check so that CheckPictures runs after it into the same report, so an error
    // from either check counts for the case.
    auto withPictures = [](void (*family)(CheckReport&)) {
        return [family](CheckReport& report) {
            family(report);
            ContentMaker::CheckPictures(report, 2);
        };
    };
    const DamageCase cases[] = {
        {"picture of another size",
         [](const fs::path& root) {
             // A blank 10 x 10 picture replaces the button, which the catalogue expects at 142 x
             // 66, so the size error names both sizes.
             ImageFiles::Bytes png;
             std::string error;
             ImageFiles::EncodePng(ImageFiles::RgbaImage(10, 10), png, error);
             ImageFiles::WriteFileBytes(root / "Images/Ui/Button.png", png, error);
         },
         withPictures(ContentMaker::CheckCataloguePictures), "Images\\Ui\\Button.png: is 10 x 10, not 142 x 66"},
        {"short particle file",
         [](const fs::path& root) { fs::resize_file(root / "Particles/bubblesUp.fgp2", 100); },
         ContentMaker::CheckParticles, "Particles\\bubblesUp.fgp2: is 100 bytes"},
        {"invisible particles",
         [](const fs::path& root) {
             // Zeroes the four bytes at offsets 0x60 to 0x63 and keeps the rest of the file as it
             // was.
             std::string bytes = ReadText(root / "Particles/hintStars.fgp2");
             std::fill(bytes.begin() + 0x60, bytes.begin() + 0x64, '\0');
             WriteText(root / "Particles/hintStars.fgp2", bytes);
         },
         ContentMaker::CheckParticles, "Particles\\hintStars.fgp2: starts invisible"},
        {"missing text", [](const fs::path& root) { Replace(root / "Texts/Help.xml", "\"tutorial_5\"", "\"tutorial_x\""); },
         ContentMaker::CheckTextDocuments, "Texts\\Help.xml: 'tutorial_5' reads back as 'Help.tutorial_5'"},
        {"damaged game data", [](const fs::path& root) { fs::resize_file(root / "gamedata.bin", 2032); },
         ContentMaker::CheckGameData, "gamedata.bin: the game cannot read it"},
        {"font page missing", [](const fs::path& root) { fs::remove(root / "Fonts/Boris_15_0.png"); },
         withPictures(ContentMaker::CheckFonts), "Fonts\\Boris_15_0.png: missing"},
        {"broken sound", [](const fs::path& root) { WriteText(root / "Sounds/buy.ogg", "not a sound"); },
         ContentMaker::CheckSounds, "Sounds\\buy.ogg: the sound library cannot decode it"},
        {"welcome dialog missing",
         [](const fs::path& root) { Replace(root / "Texts/Dialogs.xml", "\"Gostraighttomainupgradescreen\"", "\"Other\""); },
         ContentMaker::CheckStoryFiles, "Texts\\Dialogs.xml: misses Gostraighttomainupgradescreen"},
        {"dialogs cut off",
         [](const fs::path& root) { WriteText(root / "Texts/Dialogs.xml", "<DialogData><Dialogs>"); },
         ContentMaker::CheckStoryFiles,
         "Texts\\Dialogs.xml: The file 'Texts/Dialogs.xml' cannot be read: line 1, column 22"},
        {"quest of eight children",
         [](const fs::path& root) {
             // Eight empty children under one quest; the expected error counts 8 of the 9 children
             // it wants.
             WriteText(root / "Texts/quests.xml",
                       "<Quests><List><Q><a/><b/><c/><d/><e/><f/><g/><h/></Q></List></Quests>");
         },
         ContentMaker::CheckStoryFiles, "a quest has 8 of its 9 children"},
        {"prices missing", [](const fs::path& root) { fs::remove(root / "Texts/itemsPrices.xml"); },
         ContentMaker::CheckStoryFiles, "Texts\\itemsPrices.xml: the profile store cannot read it"},
        {"cards lost by the first layout",
         [](const fs::path& root) { Replace(root / "Scenes/Entryway/Entryway_1(data).xml", "_a", "_c"); },
         ContentMaker::CheckLevels, "Scenes\\Entryway\\Entryway_1(data).xml: only 0 cards are playable"},
        {"first level not in the first stage",
         [](const fs::path& root) { Replace(root / "Scenes/QuorvantProject.xml", "Entryway_1_1", "Attic_1_1"); },
         ContentMaker::CheckLevels, "Scenes\\QuorvantProject.xml: the first stage must hold Entryway_1_1"},
        {"layer without its width",
         [](const fs::path& root) { Replace(root / "Scenes/Entryway/Entryway_1.xml", "layerwidth", "width"); },
         ContentMaker::CheckLevels, "Entryway_1.xml: layer '"},
        {"layer picture missing", [](const fs::path& root) { fs::remove(root / "Scenes/Entryway/Entryway_1/i_key_a5_p1.png"); },
         withPictures(ContentMaker::CheckLevels), "Scenes\\Entryway\\Entryway_1\\i_key_a5_p1.png: missing"},
        {"cut log missing",
         [](const fs::path& root) { fs::remove(root / "Scenes/Entryway/Entryway_1/i_key_a5_p1_cut_log.xml"); },
         ContentMaker::CheckLevels, "Scenes\\Entryway\\Entryway_1\\i_key_a5_p1_cut_log.xml: missing"},
    };
    // Points the content root at the copy for the whole loop, so each check reads the damaged
    // files and not the built tree.
    TestSupport::ContentRootScope root(Root());
    for (const DamageCase& damageCase : cases) {
        SCOPED_TRACE(damageCase.name);
        // Each case on the undamaged copy.
        fs::remove_all(Root());
        // Removing and copying again before every case keeps one case's damage from reaching the
        // next.
        fs::copy(TestSupport::ContentDir(), Root(), fs::copy_options::recursive);
        damageCase.damage(Root());
        // Runs after the damage and before the check, so paths resolved and reports kept from the
        // previous case are not reused for files that have changed since.
        Platform::ClearPathCache();
        Platform::ResetContentReports();
        CheckReport report;
        damageCase.check(report);
        bool found = false;
        // Other errors may appear alongside the expected one; the loop needs only one error that
        // contains the expected text.
        for (const std::string& error : report.Errors()) found = found || error.find(damageCase.expected) != std::string::npos;
        EXPECT_TRUE(found) << "errors: " << ::testing::PrintToString(report.Errors());
    }
}

// The whole check, as the build runs it: a sound tree passes, and a missing
// catalogue picture fails it by name.
TEST_F(SelfCheckTest, TheWholeCheckPassesTheTreeAndNamesAMissingPicture) {
    // The undamaged copy must produce no errors at all, so the single error after the removal
    // comes from the missing picture. The message carries the ".\" prefix and backslashes.
    EXPECT_EQ(ContentMaker::CheckContentTree(Root(), 2), std::vector<std::string>());
    fs::remove(File("Images/MainMenu/Glass.png"));
    const auto errors = ContentMaker::CheckContentTree(Root(), 2);
    EXPECT_EQ(errors, std::vector<std::string>{".\\Images\\MainMenu\\Glass.png: missing"});
}

}  // namespace

namespace {

// The reachability check builds the screens on the tree: the level frame
// painted opaque all over, as it was before it was cut to its scenes, hides
// the level's menu button and the items beneath it, and each offence names
// the screen, the picture and what it hides.
TEST_F(SelfCheckTest, TheReachabilityCheckNamesAFrameThatCoversAButton) {
    // The scope covers both reachability runs, the baseline and the one after the frame is
    // replaced.
    TestSupport::ContentRootScope root(Root());
    {
        // The baseline must pass first, so any error in the second run comes from the repainted
        // frame.
        CheckReport report;
        ContentMaker::CheckReachability(report);
        EXPECT_EQ(report.Errors(), std::vector<std::string>());
    }
    // Fills the whole 1024 x 768 frame with alpha 255, so no pixel lets a click or a look through.
    ContentMaker::RgbaImage opaque(1024, 768);
    ContentMaker::Fill(opaque, {90, 60, 40, 255});
    // WritePicture returns an empty string when it succeeds, so a failed write stops the test
    // before the check runs.
    ASSERT_EQ(ContentMaker::WritePicture(ContentMaker::ContentTree(Root()), ".\\Images\\Ui\\ISpyScreen\\MainFrame.png",
                                         opaque),
              "");
    // Without clearing the cache, the check could resolve the frame from what the first run found.
    Platform::ClearPathCache();
    CheckReport report;
    ContentMaker::CheckReachability(report);
    const auto& errors = report.Errors();
    // Matches each whole error string exactly, unlike the substring search in the damage cases.
    auto named = [&](const std::string& text) {
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    };
    EXPECT_TRUE(named("the level screen: Images/Ui/ISpyScreen/MainFrame.png covers CMenuButtonClass"))
        << ::testing::PrintToString(errors);
    EXPECT_TRUE(named("the level screen: Images/Ui/ISpyScreen/MainFrame.png covers Entryway_1 i_vase_a1_p1"))
        << ::testing::PrintToString(errors);
    // The same frame picture is also reported on the main menu screen, where it hides a telegraph
    // button.
    EXPECT_TRUE(named("the main menu screen: Images/Ui/ISpyScreen/MainFrame.png covers CTelegraphButton3"))
        << ::testing::PrintToString(errors);
}

}  // namespace
