#include "CataloguePictures.h"

#include <filesystem>
#include <stdexcept>

#include "CornerPanel.h"
#include "PictureFiles.h"
#include "PointerPictures.h"
#include "core/fonts/FontRegistry.h"
#include "core/io/ResourceInputStream.h"
#include "minigames/MiniGameScenes.h"
#include "platform/HeadlessEngine.h"
#include "platform/PathResolver.h"
#include "registry/TextureCatalogue.h"

namespace ContentMaker {

std::vector<CataloguePicture> CataloguePictures() {
    std::vector<CataloguePicture> pictures;
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
        CataloguePicture picture{entry.path, entry.width, entry.height, entry.hitMode};
        if (const PictureRule* rule = FindPictureRule(Platform::NormaliseContentPath(entry.path))) {
            picture.look = rule->look;
            if (picture.width == 0 && picture.height == 0) {
                picture.width = rule->width;
                picture.height = rule->height;
            }
        }
        if (picture.width <= 0 || picture.height <= 0)
            throw std::runtime_error(std::string(entry.path) + ": the catalogue gives no size and no picture rule does");
        pictures.push_back(picture);
    }
    return pictures;
}

namespace {

Job PictureJob(const MakeContext& context, const CataloguePicture& picture, PictureCut cut) {
    return {picture.path, static_cast<double>(picture.width) * picture.height, [&context, picture, cut = std::move(cut)] {
                GlyphPainter& painter = ThreadGlyphPainter(context.LabelFont());
                const std::string path = Platform::NormaliseContentPath(picture.path);
                RgbaImage image = PaintCataloguePicture(path, picture.width, picture.height, picture.hitMode,
                                                        picture.look, painter, cut);
                return WritePicture(context.tree, picture.path, image);
            }};
}

// While it lives, the game's readers read the tree being made, through an
// engine of their own; it puts back the content root it found, and the
// fonts loaded meanwhile go with it (fonts are kept by their name, which
// another tree's share), also when a reading throws.
class ReadingTheTree {
public:
    explicit ReadingTheTree(const std::filesystem::path& root) : m_previousRoot(Platform::GetContentRoot()) {
        Platform::SetContentRoot(root);
        Core::CResourceInputStream::SetEngine(&m_reader);
    }
    ~ReadingTheTree() {
        Core::CResourceInputStream::SetEngine(nullptr);
        Core::ClearFonts();
        Platform::SetContentRoot(m_previousRoot);
    }
    ReadingTheTree(const ReadingTheTree&) = delete;
    ReadingTheTree& operator=(const ReadingTheTree&) = delete;

private:
    Platform::HeadlessEngine m_reader;
    std::filesystem::path m_previousRoot;
};

}  // namespace

void AddCataloguePictureJobs(const MakeContext& context, std::vector<Job>& jobs) {
    // Here, on the main thread, before any picture job needs them. Their
    // labels load their fonts as the game does, from the tree being made,
    // whose fonts are written by now.
    {
        const ReadingTheTree reading(context.tree.Root());
        ReadMiniGameScenes();
        ReadPointerScenes();
        CornerPanelRows(1);
    }
    for (const CataloguePicture& picture : CataloguePictures()) jobs.push_back(PictureJob(context, picture, {}));
}

void AddCutPictureJobs(const MakeContext& context, const std::map<std::string, PictureCut>& cuts, std::vector<Job>& jobs) {
    for (const CataloguePicture& picture : CataloguePictures()) {
        auto found = cuts.find(Platform::NormaliseContentPath(picture.path));
        if (found != cuts.end()) jobs.push_back(PictureJob(context, picture, found->second));
    }
}

}  // namespace ContentMaker
