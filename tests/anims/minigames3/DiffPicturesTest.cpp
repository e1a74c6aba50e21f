// The spot-the-difference pictures on the sample content (overlays are hit
// by alpha: opaque with clear rounded corners).

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "anims/minigames3/DiffPictures.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CComponent;
using Core::CSprite;
using Core::THolder;

// Built on the sample content, not on one folder, so the pictures' real textures and the texture
// catalogue are loaded.
class DiffPicturesTest : public AnimsTest::SceneTest {
protected:
    DiffPicturesTest() : SceneTest(TestSupport::ContentDir()) {}

    // The overlay numbers a picture lists, from its overlays' picture names
    // ("MonaLisa7.png" is overlay 7 of its pair).
    static std::vector<int> OverlayNumbers(CLelevAnim& picture) {
        // For each part the catalogue is scanned for entries whose holder matches the sprite's
        // texture; every match adds one number, so a texture listed twice would be counted twice.
        std::vector<int> numbers;
        for (const auto& part : picture.GetParts()) {
            auto sprite = Core::HolderDynamicCast<CSprite>(part);
            EXPECT_TRUE(sprite);
            // A part that is not a sprite fails the check above and is skipped, so the remaining
            // parts are still counted.
            if (!sprite) continue;
            for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
                if (*entry.holder != sprite->GetTexture()) continue;
                std::string path = entry.path;
                // The extension is cut at the last '.', and the scan walks back over the trailing
                // digits: "MonaLisa7.png" becomes "MonaLisa7", the digits begin at index 8, and
                // std::stoi reads 7; every overlay's name must end in digits.
                path = path.substr(0, path.rfind('.'));
                std::size_t digits = path.size();
                while (digits > 0 && std::isdigit(static_cast<unsigned char>(path[digits - 1]))) --digits;
                numbers.push_back(std::stoi(path.substr(digits)));
            }
        }
        return numbers;
    }
};

// Sixteen pictures form eight pairs (01 with 02, 03 with 04, and so on); between its two sides
// each pair lists overlays 1 to 10 exactly once.
TEST_F(DiffPicturesTest, ThePairsShareTheirTenOverlaysAndNeverListTheBase) {
    const std::vector<THolder<CLelevAnim>> pictures = {
        CDiffPicture01::Create(), CDiffPicture02::Create(), CDiffPicture03::Create(), CDiffPicture04::Create(),
        CDiffPicture05::Create(), CDiffPicture06::Create(), CDiffPicture07::Create(), CDiffPicture08::Create(),
        CDiffPicture09::Create(), CDiffPicture10::Create(), CDiffPicture11::Create(), CDiffPicture12::Create(),
        CDiffPicture13::Create(), CDiffPicture14::Create(), CDiffPicture15::Create(), CDiffPicture16::Create()};
    // Part counts per picture; each pair adds up to ten, for example 7 + 3 for pictures 05 and 06.
    const std::size_t sizes[] = {4, 6, 4, 6, 7, 3, 5, 5, 6, 4, 6, 4, 5, 5, 5, 5};
    for (std::size_t pair = 0; pair < 8; ++pair) {
        SCOPED_TRACE(pair + 1);
        std::multiset<int> numbers;
        for (std::size_t side = 0; side < 2; ++side) {
            CLelevAnim& picture = *pictures[2 * pair + side];
            EXPECT_EQ(picture.GetParts().size(), sizes[2 * pair + side]);
            // Every picture has one child more than it has parts: the base.
            EXPECT_EQ(picture.GetChildren().size(), picture.GetParts().size() + 1);
            for (int n : OverlayNumbers(picture)) numbers.insert(n);
            // The base is the one child outside the list, at the origin.
            for (const auto& child : picture.GetChildren()) {
                bool listed = false;
                // Children are matched to parts by pointer, so a child counts as listed only if it
                // is the same object.
                for (const auto& part : picture.GetParts()) listed |= part.Get() == child.Get();
                if (!listed) {
                    // The base sits at the origin with angle 0 and alpha 1; its scale is whatever
                    // the picture's size is.
                    EXPECT_EQ(PoseOf(*child), (std::vector<float>{0, 0, child->GetScale().x, child->GetScale().y, 0, 1}));
                }
            }
        }
        EXPECT_EQ(numbers, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }

    // Picture 07 makes overlays 1 and 7 before its base; they still lie above it.
    CLelevAnim& seven = *pictures[6];
    // Overlays 1 and 7 are children 0 and 1 and the base is child 2, yet the first overlay's layer
    // is higher than the base's, so it still draws above it.
    EXPECT_EQ(OverlayNumbers(seven), (std::vector<int>{1, 7, 8, 9, 10}));
    EXPECT_EQ(seven.GetParts()[0].Get(), seven.GetChildren()[0].Get());
    auto base = Core::HolderDynamicCast<CSprite>(seven.GetChildren()[2]);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->GetTexture(), Textures::Minigames_Difference_DiffPuzzle4_LudofishLeft);
    EXPECT_GT(seven.GetParts()[0]->GetLayer(), base->GetLayer());
    // Overlay 7 of picture 07 stands at (226.5, -143), scaled 36 x 120.
    EXPECT_EQ(PoseOf(*seven.GetParts()[1]), (std::vector<float>{226.5f, -143, 36, 120, 0, 1}));
    EXPECT_EQ(OverlayNumbers(*pictures[14]).front(), 3);
    EXPECT_EQ(pictures[4]->GetChildren()[0]->GetLayer(), 1);  // picture 05's base

    for (const auto& picture : pictures) picture->Destroy();
    // Destroy leaves the parts list as it was: picture 01 still lists its four parts.
    EXPECT_EQ(pictures[0]->GetParts().size(), 4u);
}

TEST_F(DiffPicturesTest, AnOverlayIsHitOnItsPictureNotOnItsClearCorner) {
    THolder<CDiffPicture01> picture = CDiffPicture01::Create();
    // Half extents 51 and 33, so the overlay spans x -45..57 and y -115..-49.
    const THolder<CComponent>& overlay = picture->GetParts()[1];  // 7: 102 x 66 at (6, -82)
    EXPECT_TRUE(overlay->HitTest({6, -82}));
    // Half a pixel inside the top-left corner is clear, so the alpha test rejects it; x = 58 is
    // one pixel past the right edge at 57.
    EXPECT_FALSE(overlay->HitTest({6 - 51 + 0.5f, -82 - 33 + 0.5f}));
    EXPECT_FALSE(overlay->HitTest({6 + 52, -82}));
    // The base picture is hit anywhere on it.
    EXPECT_TRUE(picture->GetChildren()[0]->HitTest({-251.5f, -371.5f}));
    picture->Destroy();
}

}  // namespace
