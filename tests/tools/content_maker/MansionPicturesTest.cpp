// The mansion's pictures are painted for the spot where the scenes lay each
// of them on the main screen's map: a scene that moved one away from its
// spot would draw that part of the house out of place.
#include <gtest/gtest.h>

#include <string>

#include "MansionPictures.h"
#include "anims/map/MapSource.h"
#include "anims/panels/MainScreen.h"
#include "platform/PathResolver.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

class MansionPicturesTest : public AnimsTest::SceneTest {
protected:
    // Every sprite among the children, checked against its picture's spot;
    // `offset` is where the children's coordinates lie on the map.
    int CheckSprites(const Core::THolder<Core::CContainer>& scene, Core::Vector2 offset, const std::string& what) {
        int checked = 0;
        for (const auto& child : scene->GetChildren()) {
            const std::string picture = Platform::NormaliseContentPath(ImageOf(child.Get()));
            const auto spot = ContentMaker::MansionPictureSpot(picture);
            if (!spot) continue;
            ++checked;
            EXPECT_FLOAT_EQ(child->GetPosition().x + offset.x, spot->x) << what << ": " << picture;
            EXPECT_FLOAT_EQ(child->GetPosition().y + offset.y, spot->y) << what << ": " << picture;
        }
        return checked;
    }
};

TEST_F(MansionPicturesTest, EachPartIsPaintedForTheSpotItsSceneGivesIt) {
    int stages = 0;
    for (const char* item : {"BuildingBalcony", "BuildingChimney", "BuildingColumns", "BuildingDoor", "BuildingPaint",
                             "BuildingRoof", "BuildingSteps", "BuildingWindows"}) {
        for (int stage = 1; stage <= 4; ++stage) {
            const std::string name = item + std::to_string(stage);
            if (!Anims::UpdateAnims::Contains(name)) continue;
            const Core::THolder<Core::CContainer> picture = Anims::UpdateAnims::Get(name)->Create();
            EXPECT_GE(CheckSprites(picture, {0, 0}, name), 1) << name << " draws no part of the house";
            picture->Destroy();
            ++stages;
        }
    }
    EXPECT_EQ(stages, 31);

    // The map's own pictures over the house lie in the map picture, which
    // the map layer places.
    const Core::THolder<Anims::CMainScreenMapLayer> layer = Anims::CMainScreenMapLayer::Create();
    int found = 0;
    for (const auto& child : Core::THolder<Core::CContainer>(layer)->GetChildren())
        if (auto source = Core::HolderDynamicCast<Anims::CMapSourceAnim>(child))
            found += CheckSprites(source, source->GetPosition(), "the map picture");
    EXPECT_EQ(found, 3);
    layer->Destroy();
}

}  // namespace
