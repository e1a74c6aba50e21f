/*
 * Tests CAnimFromXML2 loading a level from a scene file and a data file that LevelFiles writes for
 * each test. Each scene layer becomes one object, in both the object list and the child tree,
 * named after the layer and given the kinds its data entry lists; a layer may name an image that a
 * sheet table cuts from a packed sheet. The tests cover placement, anchors, sheet tables, read
 * failures with their single message, deferred building, hit tests by kind, collecting, removing
 * and detaching, and cut-log notes. Messages are read from the fixture's debug sink and engine
 * log.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/render/Sprite.h"
#include "core/Xml/AnimFromXML2.h"
#include "platform/ContentPathName.h"
#include "platform/ContentReport.h"
#include "support/DeviceFixture.h"
#include "support/LevelFiles.h"

using namespace Core;
using namespace Core::Xml;
using TestSupport::LevelFiles;
using TestSupport::LevelLayer;
using TestSupport::LevelObject;

namespace {

// The framework's own game object stands in for the level's: the scene is a
// template over the object type.
using Scene = CAnimFromXML2<CGameObject>;

class LevelSceneTest : public TestSupport::TempRootDeviceTest {
protected:
    // Writes the level's files under the fixture's dir.
    LevelFiles files{dir};

    // defer leaves the build unstarted; layerFactor multiplies each object's layer.
    THolder<Scene> Load(bool defer = false, int layerFactor = 1) {
        return LoadScene<CGameObject>(LevelFiles::SceneFile, LevelFiles::DataFile, defer, layerFactor);
    }

    static std::vector<std::string> Names(const THolder<Scene>& scene) {
        std::vector<std::string> names;
        for (const auto& object : scene->GetObjects()) names.push_back(object->GetObjectName());
        return names;
    }
    static std::vector<std::string> Names(const Scene::ObjectList& list) {
        std::vector<std::string> names;
        for (const auto& object : list) names.push_back(object->GetObjectName());
        return names;
    }
    // The first child of an object's view as a sprite, or empty when there is no view or it has no
    // children.
    static THolder<CSprite> Picture(const THolder<CGameObject>& object) {
        if (!object->GetView() || object->GetView()->GetChildren().empty()) return {};
        return HolderDynamicCast<CSprite>(object->GetView()->GetChildren()[0]);
    }

    // Three overlapping 8 × 8 clickable objects at the top-left corner.
    THolder<Scene> LoadOverlapping() {
        // All share the default size at the origin, so every one covers (2, 2); each entry is a
        // name and a layer.
        files.WriteScene({{"low", 2}, {"high", 5}, {"tie", 5}, {"other", 9}});
        files.WriteData({{"low", {"ClickableObject", "GameObject"}},
                         {"high", {"ClickableObject"}},
                         {"tie", {"ClickableObject", "GameObject"}},
                         {"other", {"GameObject"}}});
        return Load();
    }
};

TEST_F(LevelSceneTest, EachLayerBecomesAnObjectInOrderWithTheKindsOfItsData) {
    // "ghost" has data but no layer and makes no object; "back" has no data entry and gets no
    // kinds.
    files.WriteScene({{"back", 1}, {"vase", 5, 10, 20, 41, 40}, {"rug", 2}});
    files.WriteData({{"vase", {"ClickableObject", "GameObject"}}, {"rug", {"ShadowObject"}}, {"ghost", {"GameObject"}}});
    auto scene = Load();
    ASSERT_TRUE(scene);
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"back", "vase", "rug"}));
    ASSERT_EQ(scene->GetChildren().size(), 3u);
    // The objects are the scene's children, in the same order.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(scene->GetChildren()[i].Get(), scene->GetObjects()[i].Get());

    const auto& objects = scene->GetObjects();
    EXPECT_TRUE(objects[0]->GetAttributes().empty());
    EXPECT_EQ(objects[1]->GetAttributes(), (std::set<std::string>{"ClickableObject", "GameObject"}));
    EXPECT_EQ(objects[2]->GetAttributes(), (std::set<std::string>{"ShadowObject"}));
    EXPECT_EQ(objects[1]->GetLayer(), 5);
    // Positions are centres: 10 + 41 / 2 = 30.5, stored as 31, and 20 + 40 / 2 = 40.
    EXPECT_EQ(objects[1]->GetPosition(), Vector2(31, 40));  // 41 × 40 at (10, 20)
    EXPECT_EQ(objects[1]->GetScale(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(objects[1]->GetAlpha(), 1.0f);
    EXPECT_EQ(objects[1]->GetChildren()[0].Get(), objects[1]->GetView().Get());
    // Three layers, all built, so the build position is 3.
    EXPECT_EQ(scene->GetLayerCount(), 3);
    EXPECT_EQ(scene->GetBuildPosition(), 3);
    // Bounds reach the object's centre plus half its size: 31 + 20.5 = 51.5 and 40 + 20 = 60.
    EXPECT_EQ(scene->GetSceneBounds(), Rect(0, 0, 51.5f, 60));
    scene->Destroy();

    // The layer factor multiplies every object's layer.
    scene = Load(false, 3);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->GetObjects()[0]->GetLayer(), 3);
    EXPECT_EQ(scene->GetObjects()[1]->GetLayer(), 15);
    scene->Destroy();
}

TEST_F(LevelSceneTest, ObjectsSitOnTheirLayersCentreHalfAPixelFurtherOnOddAxes) {
    // An even 40 gives 10 + 20 = 30; an odd 41 gives 30.5, stored half a pixel further as 31, and
    // likewise on y.
    struct Case {
        float width, height;
        Vector2 centre;
    } cases[] = {{40, 40, {30, 40}}, {41, 40, {31, 40}}, {40, 41, {30, 41}}};
    files.WriteData({});
    for (const auto& c : cases) {
        files.WriteScene({{"vase", 1, 10, 20, c.width, c.height}});
        auto scene = Load();
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->GetObjects()[0]->GetPosition(), c.centre) << c.width << " × " << c.height;
        scene->Destroy();
    }
}

TEST_F(LevelSceneTest, APlaceLayerIsAnAnchorAndNamesAreTrimmedOfSpaces) {
    // Only a name that begins with "place_" makes an anchor, a view with no picture that is still
    // the object's first child; leading and trailing spaces are cut from names.
    files.WriteScene({{"place_basket", 1}, {"basket_place_", 2}, {"  vase  ", 3}});
    files.WriteData({});
    auto scene = Load();
    ASSERT_TRUE(scene);
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"place_basket", "basket_place_", "vase"}));
    const auto& objects = scene->GetObjects();
    ASSERT_TRUE(objects[0]->GetView());
    EXPECT_TRUE(objects[0]->GetView()->GetChildren().empty());
    EXPECT_EQ(objects[0]->GetChildren()[0].Get(), objects[0]->GetView().Get());
    ASSERT_TRUE(Picture(objects[1]));
    // A layer that names no image draws solid.png from the scene folder.
    EXPECT_EQ(Picture(objects[1])->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\Test\\solid.png");
    scene->Destroy();
}

TEST_F(LevelSceneTest, PackedImagesAreCutFromTheirSheetAndTheTableKeepsWhatPrecedesABadElement) {
    files.WriteScene({{"vase", 1, 0, 0, 8, 8, "vase.png"}, {"jug", 2, 0, 0, 8, 8, "jug.png"}});
    files.WriteData({});
    // vase's element has every field; jug's lacks Y, so one message names sheetData.xml and the
    // table keeps only vase.
    files.Write(LevelFiles::SheetFile,
                "<sheets>"
                "<i FileName=\"vase.png\" SheetName=\"sheet1.png\" Group=\"0\" Height=\"8\" Width=\"6\" X=\"16\" Y=\"24\"/>"
                "<i FileName=\"jug.png\" SheetName=\"sheet1.png\" Group=\"0\" Height=\"8\" Width=\"8\" X=\"0\"/>"
                "</sheets>");
    auto scene = Load();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->GetSheetTable().size(), 1u);
    EXPECT_EQ(scene->GetSheetTable().at("vase.png").sheetName, "sheet1.png");
    EXPECT_EQ(debug.Count("sheetData.xml"), 1) << debug.Joined();

    auto vase = Picture(scene->GetObjects()[0]);
    EXPECT_EQ(vase->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\Test\\sheet1.png");
    // The rectangle runs from X, Y to X + Width, Y + Height: 16 + 6 = 22 and 24 + 8 = 32.
    EXPECT_EQ(vase->GetTexture()->GetRect(), Rect(16, 24, 22, 32));
    // The element without "Y" made no entry: the whole image.
    auto jug = Picture(scene->GetObjects()[1]);
    EXPECT_EQ(jug->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\Test\\jug.png");
    scene->Destroy();
}

TEST_F(LevelSceneTest, AFolderWithoutASheetTableIsQuiet) {
    files.WriteScene({{"vase", 1}});
    files.WriteData({});
    auto scene = Load();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->GetSheetTable().empty());
    // No sheet table raises no message.
    EXPECT_EQ(debug.Count("sheetData"), 0) << debug.Joined();
    scene->Destroy();
}

TEST_F(LevelSceneTest, ASceneWithoutLayersBuildsNothingAndReadsNoSheetTable) {
    files.WriteScene({});
    files.WriteData({});
    // A broken sheet table is never read when there are no layers, so there is no message.
    files.Write(LevelFiles::SheetFile, "<sheets><broken");
    auto scene = Load();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->GetObjects().empty());
    EXPECT_TRUE(scene->GetChildren().empty());
    EXPECT_EQ(debug.Count("sheetData"), 0) << debug.Joined();
    scene->Destroy();
}

TEST_F(LevelSceneTest, AFileThatCannotBeReadGivesNoSceneAndOneMessageNamingIt) {
    struct Case {
        const char* what;
        const char* file;
        const char* content;  // null: the file is missing
    } cases[] = {
        {"missing scene", LevelFiles::SceneFile, nullptr},
        {"malformed scene", LevelFiles::SceneFile, "<SceneDocument><scene name=\"x\">"},
        {"scene without a scene element", LevelFiles::SceneFile, "<SceneDocument/>"},
        {"layer without its size", LevelFiles::SceneFile,
         "<R><scene name=\"x\"><layers><layer name=\"a\" layer=\"1\"/></layers></scene></R>"},
        {"missing data", LevelFiles::DataFile, nullptr},
        {"malformed data", LevelFiles::DataFile, "<Data><Objects>"},
        {"data without its object list", LevelFiles::DataFile, "<Data/>"},
    };
    for (const auto& c : cases) {
        // Each case gets its own root and files, with one file removed or damaged.
        TestSupport::TempDir other;
        TestSupport::ContentRootScope root(other.Path());
        LevelFiles level(other);
        level.WriteScene({{"vase", 1}});
        level.WriteData({{"vase", {"GameObject"}}});
        if (c.content)
            level.Write(c.file, c.content);
        else
            level.Remove(c.file);
        debug.Clear();
        // Content reports are reset so each case's message is issued as on a fresh start.
        Platform::ResetContentReports();  // each case is a start of its own
        EXPECT_FALSE(Load()) << c.what;
        // Exactly one message, and it names the normalised path of the bad file.
        ASSERT_EQ(debug.Messages().size(), 1u) << c.what << ": " << debug.Joined();
        EXPECT_NE(debug.Messages()[0].find(Platform::NormaliseContentPath(c.file)), std::string::npos)
            << c.what << ": " << debug.Joined();
    }
}

TEST_F(LevelSceneTest, WithoutADataFileNameNoObjectHasKinds) {
    files.WriteScene({{"vase", 1}});
    // An empty data file name loads the scene without reading any data.
    auto scene = LoadScene<CGameObject>(LevelFiles::SceneFile, "", false, 1);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->GetObjects()[0]->GetAttributes().empty());
    scene->Destroy();
}

TEST_F(LevelSceneTest, ADeferredBuildBuildsStepByStep) {
    files.WriteScene({{"back", 1}, {"vase", 2}});
    files.WriteData({});
    auto scene = Load(true);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->GetObjects().empty());
    // A deferred load has built nothing and stands at -1.
    EXPECT_EQ(scene->GetBuildPosition(), -1);

    // Restarting builds the first layer; the step is the container's.
    THolder<CContainer> container = scene;
    // ApplyStep through the CContainer base, with restart true, builds one layer and moves the
    // position to 0.
    container->ApplyStep(true);
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"back"}));
    EXPECT_EQ(scene->GetBuildPosition(), 0);
    scene->Destroy();

    // Without a restart, a build that has not begun builds every layer.
    scene = Load(true);
    // With no restart and no build begun, a step builds every layer at once.
    scene->BuildStep(false);
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"back", "vase"}));
    scene->Destroy();

    // After a full build the position is past the last layer: a step builds nothing.
    scene = Load();
    // After a full build the position is past the last layer, so no object is added.
    scene->BuildStep(false);
    EXPECT_EQ(scene->GetObjects().size(), 2u);
    scene->Destroy();
}

TEST_F(LevelSceneTest, TheTopObjectAtAPointIsTheHighestLayeredThenTheEarliest) {
    auto scene = LoadOverlapping();
    ASSERT_TRUE(scene);
    // "high" and "tie" both sit on layer 5 above "low" on 2, and the earlier in the list wins;
    // among GameObject kinds "other" on 9 is highest; no object has HintObject, and nothing lies
    // at (20, 2).
    EXPECT_EQ(scene->FindTopObjectAt({2, 2}, "ClickableObject")->GetObjectName(), "high");
    EXPECT_EQ(scene->FindTopObjectAt({2, 2}, "GameObject")->GetObjectName(), "other");
    EXPECT_FALSE(scene->FindTopObjectAt({2, 2}, "HintObject"));
    EXPECT_FALSE(scene->FindTopObjectAt({20, 2}, "ClickableObject"));

    // Hiding "high" lets "tie" win.
    scene->GetObjects()[1]->SetVisible(false);  // a hidden object is never hit
    EXPECT_EQ(scene->FindTopObjectAt({2, 2}, "ClickableObject")->GetObjectName(), "tie");
    scene->Destroy();
}

TEST_F(LevelSceneTest, ObjectsAreCollectedByKindInListOrder) {
    auto scene = LoadOverlapping();
    ASSERT_TRUE(scene);
    // Order follows the object list, not the layers; the second call needs every listed kind.
    EXPECT_EQ(Names(scene->CollectObjectsWith("GameObject")), (std::vector<std::string>{"low", "tie", "other"}));
    EXPECT_EQ(Names(scene->CollectObjectsWithAll({"ClickableObject", "GameObject"})),
              (std::vector<std::string>{"low", "tie"}));
    EXPECT_TRUE(scene->CollectObjectsWith("ShadowObject").empty());
    scene->Destroy();
}

TEST_F(LevelSceneTest, RemovingTouchesTheListAndDetachingTheTree) {
    auto scene = LoadOverlapping();
    ASSERT_TRUE(scene);
    auto high = scene->GetObjects()[1];
    auto tie = scene->GetObjects()[2];

    // RemoveObject takes the object out of the list, so hit tests skip it, but leaves it in the
    // tree.
    scene->RemoveObject(high);
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"low", "tie", "other"}));
    EXPECT_EQ(high->GetParent().Get(), scene.Get());  // still drawn
    EXPECT_EQ(scene->FindTopObjectAt({2, 2}, "ClickableObject")->GetObjectName(), "tie");

    // DetachObject does the opposite: out of the tree, still in the list.
    scene->DetachObject(tie);
    EXPECT_FALSE(tie->GetParent());
    EXPECT_EQ(scene->GetChildren().size(), 3u);
    EXPECT_EQ(Names(scene), (std::vector<std::string>{"low", "tie", "other"}));  // the list is not touched
    scene->Destroy();
}

// Most pictures have no cut log: the miss is one line in the log for their
// folder and none on the debug sink. One that is there but damaged is
// reported as any content file. Either way the picture is drawn whole.
TEST_F(LevelSceneTest, AMissingCutLogIsOneLogLinePerFolderAndADamagedOneIsReported) {
    // vase and lamp draw solid.png and rug draws holed.png, all from the scene folder.
    files.WriteScene({{"vase", 1}, {"lamp", 2}, {"rug", 3, 0, 0, 8, 8, "holed.png"}});
    files.WriteData({{"vase", {"GameObject"}}});
    auto scene = Load();
    ASSERT_TRUE(scene);
    int notes = 0;
    for (const std::string& line : engine.LogLines()) notes += line.find("cut log") != std::string::npos;
    EXPECT_EQ(notes, 1) << ::testing::PrintToString(engine.LogLines());
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
    scene->Destroy();

    // Written under solid.png's cut-log name, so the next load reads it.
    files.Write(".\\Scenes\\Test\\solid_cut_log.xml", "<Pieces><P name=");
    scene = Load();
    ASSERT_TRUE(scene);
    EXPECT_EQ(debug.Count("The file 'Scenes/Test/solid_cut_log.xml' cannot be read: "), 1) << debug.Joined();
    EXPECT_EQ(debug.Messages().size(), 1u) << debug.Joined();
    EXPECT_EQ(scene->GetObjects()[0]->GetView()->GetChildren().size(), 1u);
    scene->Destroy();
}

}  // namespace
