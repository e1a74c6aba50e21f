#include "ContentMaker.h"

#include "CataloguePictures.h"
#include "Fonts.h"
#include "Levels.h"
#include "Particles.h"
#include "PictureCuts.h"
#include "RoomCovers.h"
#include "SampleGameData.h"
#include "ScreenPictures.h"
#include "ScreenSurvey.h"
#include "SelfCheck.h"
#include "Sounds.h"
#include "StoryFiles.h"
#include "TextDocuments.h"

namespace ContentMaker {

namespace {

using FamilyMaker = void (*)(const MakeContext&, std::vector<Job>&);

// Every family of the tree but the fonts, which come first, and the
// levels, which are placed around the level screen's HUD once the screens
// can be built. A new family adds its maker here and its check to
// CheckContentTree.
const FamilyMaker kFamilies[] = {
    AddCataloguePictureJobs,  // the texture catalogue's pictures under Images
    AddScreenPictureJobs,     // flip-books, splash, wallpapers
    AddTextDocumentJobs,      // the text documents under Texts
    AddStoryFileJobs,         // dialogs, quests, prices and link under Texts
    AddParticleJobs,          // particle files and their pictures
    AddSoundJobs,             // the sounds under Sounds
    AddGameDataJobs,          // gamedata.bin
};

std::filesystem::path Beside(const std::filesystem::path& folder, const std::string& suffix) {
    return folder.parent_path() / (folder.filename().string() + suffix);
}

}  // namespace

std::vector<std::string> WriteContent(const MakeContext& context, int threads) {
    // The bitmap fonts under Fonts, first: the families read scenes for
    // their layouts, and the labels of those scenes load their fonts from
    // the tree through the game's own reader.
    std::vector<Job> jobs;
    AddFontJobs(context, jobs);
    std::vector<std::string> errors = RunJobs(std::move(jobs), threads);
    if (!errors.empty()) return errors;
    jobs.clear();
    try {
        for (FamilyMaker family : kFamilies) family(context, jobs);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    errors = RunJobs(std::move(jobs), threads);
    if (!errors.empty()) return errors;

    // The screens, built on what was written, tell which pictures lie over
    // what, and where the level screen leaves the picture free to click.
    const auto layouts = SurveyScreens(context.tree.Root(), {}, errors);
    if (!errors.empty()) return errors;
    FreeArea area;
    for (const ScreenLayout& layout : layouts)
        if (!layout.freeCells.empty()) area.cells = layout.freeCells, area.tips = layout.tips;
    if (area.cells.empty()) return {"the level screen: its free area cannot be read"};
    jobs.clear();
    try {
        AddCutPictureJobs(context, PictureCuts(layouts), jobs);
        // The scene project and the levels under Scenes, their items clear
        // of what their rooms draw in front of them.
        AddLevelJobs(context, area, RoomCovers(context.tree.Root(), LevelRooms(), FirstItemLayer), jobs);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    return RunJobs(std::move(jobs), threads);
}

std::vector<std::string> MakeContent(const MakeOptions& options) {
    namespace fs = std::filesystem;
    const fs::path output = fs::absolute(options.output).lexically_normal();
    const fs::path staging = Beside(output, ".new"), work = Beside(output, ".work");
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::remove_all(work, ec);
    fs::create_directories(staging, ec);
    fs::create_directories(work, ec);
    if (ec) return {staging.string() + ": cannot be created: " + ec.message()};

    const MakeContext context{ContentTree(staging), options.fontFolder, work};
    std::vector<std::string> errors = WriteContent(context, options.threads);
    fs::remove_all(work, ec);
    if (errors.empty()) errors = CheckContentTree(staging, options.threads);
    if (!errors.empty()) return errors;

    fs::remove_all(output, ec);
    fs::rename(staging, output, ec);
    if (ec) return {output.string() + ": cannot be put in place: " + ec.message()};
    return {};
}

}  // namespace ContentMaker
