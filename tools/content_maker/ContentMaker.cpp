#include "ContentMaker.h"

#include "CataloguePictures.h"
#include "Fonts.h"
#include "Levels.h"
#include "Particles.h"
#include "SampleGameData.h"
#include "ScreenPictures.h"
#include "SelfCheck.h"
#include "Sounds.h"
#include "StoryFiles.h"
#include "TextDocuments.h"

namespace ContentMaker {

namespace {

using FamilyMaker = void (*)(const MakeContext&, std::vector<Job>&);

// Every family of the tree. A new family adds its maker here and its check
// to CheckContentTree.
const FamilyMaker kFamilies[] = {
    AddCataloguePictureJobs,  // the texture catalogue's pictures under Images
    AddScreenPictureJobs,     // flip-books, splash, wallpapers
    AddLevelJobs,             // the scene project and the levels under Scenes
    AddTextDocumentJobs,      // the text documents under Texts
    AddStoryFileJobs,         // dialogs, quests, prices and link under Texts
    AddFontJobs,              // the bitmap fonts under Fonts
    AddParticleJobs,          // particle files and their pictures
    AddSoundJobs,             // the sounds under Sounds
    AddGameDataJobs,          // gamedata.bin
};

std::filesystem::path Beside(const std::filesystem::path& folder, const std::string& suffix) {
    return folder.parent_path() / (folder.filename().string() + suffix);
}

}  // namespace

std::vector<std::string> WriteContent(const MakeContext& context, int threads) {
    std::vector<Job> jobs;
    try {
        for (FamilyMaker family : kFamilies) family(context, jobs);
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
