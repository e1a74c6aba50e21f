/*
 * Checks how a scene file and its data file are loaded into game objects. Each layer becomes an
 * object centred on its rectangle and tagged with attributes from the data file. Its view holds
 * sprites built from a cut log, from a sheet entry, or from the whole image. The fixture comes
 * from a device test that records drawn quads and engine log lines, so tests can see what loading
 * drew and logged. Helpers look up objects, collect the view's sprites, build layers and catch
 * thrown XML exceptions. Most tests load the same room and end by calling Destroy on the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tree/Scene.h"
#include "core/render/Sprite.h"
#include "core/Xml/AnimFromXML.h"
#include "core/Xml/XmlDocument.h"
#include "platform/PathResolver.h"
#include "support/DeviceFixture.h"
#include "support/TestSupport.h"

using namespace Core;
using namespace Core::Xml;

namespace {

class SceneXmlTest : public TestSupport::DeviceTest {
protected:
    // Both paths are relative to the content root; the sizes, positions, layer numbers and
    // opacities asserted below come from these two room files.
    THolder<CAnimFromXML> LoadRoom() {
        return LoadAnimFromXML(".\\Scenes\\room\\scene.xml", ".\\Scenes\\room\\data.xml");
    }

    // Searches the object list, not the children, and returns the first match. If none matches, it
    // records a non-fatal failure and returns an empty holder.
    static THolder<CGameObject> Named(const THolder<CAnimFromXML>& scene, const std::string& name) {
        for (const auto& object : scene->GetObjects())
            if (object->GetObjectName() == name) return object;
        ADD_FAILURE() << "no object " << name;
        return {};
    }

    // Keeps only the view's direct children that cast to CSprite, in child order, so pieces[0] and
    // pieces[1] below follow the view's order.
    static std::vector<THolder<CSprite>> Pictures(const THolder<CGameObject>& object) {
        std::vector<THolder<CSprite>> sprites;
        for (const auto& child : object->GetView()->GetChildren())
            if (auto sprite = HolderDynamicCast<CSprite>(child)) sprites.push_back(sprite);
        return sprites;
    }

    // Only size and opacity are set; position and the other fields keep CSceneLayer's defaults
    // unless a test assigns them.
    static CSceneLayer Layer(float width, float height, float opacity) {
        CSceneLayer layer;
        layer.layerWidth = width;
        layer.layerHeight = height;
        layer.opacity = opacity;
        return layer;
    }

    // The exception a call throws (fails the test when it throws none).
    template <typename Fn>
    static CXmlException Thrown(Fn fn) {
        try {
            fn();
        } catch (const CXmlException& e) {
            return e;
        }
        ADD_FAILURE() << "no CXmlException";
        // A placeholder with empty file and reason lets the caller's find checks run and report
        // their own failures.
        return CXmlException("", "");
    }

    // EXPECT_FLOAT_EQ allows a few ULPs, so exact halves such as 20.5 are compared exactly.
    void ExpectVec(Vector2 actual, float x, float y) {
        EXPECT_FLOAT_EQ(actual.x, x);
        EXPECT_FLOAT_EQ(actual.y, y);
    }
};

}  // namespace

TEST_F(SceneXmlTest, LayersBecomeCentredObjectsWithTheFirstDataOfTheirName) {
    auto scene = LoadRoom();
    // The object list and the children hold the same three objects, in the order the layers appear
    // in the scene file.
    ASSERT_EQ(scene->GetObjects().size(), 3u);
    ASSERT_EQ(scene->GetChildren().size(), 3u);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 3; ++i) {
        names.push_back(scene->GetObjects()[i]->GetObjectName());
        EXPECT_EQ(scene->GetChildren()[i].Get(), scene->GetObjects()[i].Get());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"back", "vase", "rug"}));

    auto back = Named(scene, "back");  // 100 × 60 at (10, 0)
    // The centre is the corner plus half the size: (10 + 100/2, 0 + 60/2) = (60, 30).
    ExpectVec(back->GetPosition(), 60, 30);
    EXPECT_EQ(back->GetLayer(), 1);
    EXPECT_TRUE(back->GetAttributes().empty());
    EXPECT_EQ(back->GetChildren().size(), 1u);
    // The view is the object's only child, so all its pictures hang below it.
    EXPECT_EQ(back->GetChildren()[0].Get(), back->GetView().Get());

    auto vase = Named(scene, "vase");  // 101 × 41 at (10, 20): half a pixel on each odd axis
    // Half of 101 × 41 is 50.5 × 20.5, and each odd axis adds another half: 10 + 50.5 + 0.5 = 61,
    // 20 + 20.5 + 0.5 = 41.
    ExpectVec(vase->GetPosition(), 61, 41);
    EXPECT_EQ(vase->GetLayer(), 5);
    EXPECT_EQ(vase->GetAttributes(), (std::set<std::string>{"ClickableObject", "GameObject"}));
    EXPECT_FALSE(vase->HasAttribute("ShadowObject"));

    EXPECT_TRUE(Named(scene, "rug")->GetAttributes().empty());
    scene->Destroy();
}

TEST_F(SceneXmlTest, AnOddWholeSizeMovesTheCentreHalfAPixel) {
    struct Case {
        // The extra half depends on the whole part of the size. For 101, 10 + 50.5 + 0.5 = 61. For
        // 100, the whole part is even, giving 60. For 7.9, the whole part 7 is odd, so 3.95 + 0.5
        // = 4.45. For 8.5, the whole part 8 is even, so just 4.25. For the largest size, the
        // expected centre is just half of it.
        float pos, size, centre;
    } cases[] = {{10, 101, 61}, {10, 100, 60}, {0, 7.9f, 4.45f}, {0, 8.5f, 4.25f}, {0, 1e10f, 5e9f}};
    for (const auto& c : cases) {
        CSceneLayer layer = Layer(c.size, c.size, 1);
        layer.posX = layer.posY = c.pos;
        auto object = CreateGameObject(layer, {}, "none\\");
        ExpectVec(object->GetPosition(), c.centre, c.centre);
        // Each object is standalone, not in a scene, so each loop round destroys its own.
        object->Destroy();
    }
}

TEST_F(SceneXmlTest, OnlyZeroOpacityHitsTheWholeRectangle) {
    auto scene = LoadRoom();
    struct Case {
        const char* name;
        int hitMode;
    } cases[] = {{"back", CTextureResource::HitAlpha}, {"vase", CTextureResource::HitRect},
                 {"rug", CTextureResource::HitAlpha}};
    for (const auto& c : cases)
        for (const auto& sprite : Pictures(Named(scene, c.name)))
            EXPECT_EQ(sprite->GetTexture()->GetHitMode(), c.hitMode) << c.name;

    // Opacities of 0.5, 255 and -1 all keep alpha hits, so only exactly zero switches to the
    // rectangle.
    for (float opacity : {0.5f, 255.0f, -1.0f}) {
        auto object = CGameObject::Create();
        object->Load(".\\Scenes\\room\\back.png", Layer(8, 8, opacity), CSheetEntry());
        EXPECT_EQ(Pictures(object).at(0)->GetTexture()->GetHitMode(), CTextureResource::HitAlpha) << opacity;
    }
    scene->Destroy();
}

TEST_F(SceneXmlTest, CutLogPiecesArePlacedFromTheLayersCornerAndDrawnOnceAtLoad) {
    auto scene = LoadRoom();
    auto vase = Named(scene, "vase");
    auto pieces = Pictures(vase);
    ASSERT_EQ(pieces.size(), 2u);
    // The cut log beside ".\\Scenes\\room\\vase.png": only the file name's dot counts.
    EXPECT_EQ(pieces[0]->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\room\\vase_0.png");
    EXPECT_EQ(pieces[1]->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\room\\vase_1.png");
    // Pieces are placed by their centre measured from the layer's top-left corner: 0 + 60/2 = 30
    // and 0 + 41/2 = 20.5.
    ExpectVec(pieces[0]->GetPosition(), 30, 20.5f);
    ExpectVec(pieces[0]->GetScale(), 60, 41);
    EXPECT_EQ(pieces[0]->GetTexture()->GetRect(), Rect(0, 0, 60, 41));
    // No "y" is 0; "41px" is 41.
    ExpectVec(pieces[1]->GetPosition(), 80.5f, 10);
    ExpectVec(pieces[1]->GetScale(), 41, 20);
    // The view moves back by half the layer (-101/2, -41/2). Pieces placed from the corner then
    // sit around the object's centre.
    ExpectVec(vase->GetView()->GetPosition(), -50.5f, -20.5f);
    for (const auto& piece : pieces) EXPECT_FALSE(piece->GetScene());

    // Only the pieces were drawn, each once, with its image already loaded.
    auto quads = engine.Quads();
    // Loading the whole room drew exactly two quads, so neither back's nor rug's single fallback
    // sprite was drawn at load.
    ASSERT_EQ(quads.size(), 2u);
    for (const auto& q : quads) EXPECT_NE(q.texture, 0u);
    EXPECT_EQ(quads[0].texture, pieces[0]->GetTexture()->GetSheet()->GetTexture());
    EXPECT_EQ(quads[1].texture, pieces[1]->GetTexture()->GetSheet()->GetTexture());

    // The view's cached bounds, taken before the view joined the object.
    EXPECT_EQ(vase->GetHitBounds(), Rect(-50.5f, -20.5f, 50.5f, 20.5f));
    scene->Destroy();
}

TEST_F(SceneXmlTest, WithoutACutLogTheWholeImageIsOneCentredSprite) {
    auto scene = LoadRoom();
    auto back = Named(scene, "back");
    auto pictures = Pictures(back);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\room\\back.png");
    EXPECT_EQ(pictures[0]->GetTexture()->GetRect(), Rect(0, 0, 100, 60));
    // The sprite sits at the view's origin with the image's own size as its scale, so the view
    // needs no offset. The hit bounds are ±half of 100 × 60.
    ExpectVec(pictures[0]->GetPosition(), 0, 0);
    ExpectVec(pictures[0]->GetScale(), 100, 60);
    ExpectVec(back->GetView()->GetPosition(), 0, 0);
    EXPECT_EQ(back->GetHitBounds(), Rect(-50, -30, 50, 30));

    bool logged = false;
    // The cut log's file name is taken from the image's name. A load where it fails still succeeds
    // but writes a log line.
    for (const auto& line : engine.LogLines()) logged |= line.find("back_cut_log.xml") != std::string::npos;
    EXPECT_TRUE(logged) << "the failed cut log is written to the engine's log";
    scene->Destroy();
}

TEST_F(SceneXmlTest, AnEmptyCutLogStillMovesTheViewByHalfTheLayer) {
    auto scene = LoadRoom();
    auto rug = Named(scene, "rug");  // 8 × 8 at (0, 0); its image is opaque on the left half
    auto pictures = Pictures(rug);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\room\\empty.png");
    // The view moves by -4, -4 even though no pieces were cut from the empty log.
    ExpectVec(rug->GetView()->GetPosition(), -4, -4);
    // So the fallback picture is centred on the layer's top-left corner.
    EXPECT_TRUE(rug->HitTest({-2, 0}));
    EXPECT_FALSE(rug->HitTest({2, 0}));
    EXPECT_FALSE(rug->HitTest({6, 4}));
    scene->Destroy();
}

TEST_F(SceneXmlTest, AHiddenObjectIsNeverHit) {
    auto scene = LoadRoom();
    auto vase = Named(scene, "vase");
    // HitTest takes scene coordinates; (61, 41) is the vase's centre.
    EXPECT_TRUE(vase->HitTest({61, 41}));
    EXPECT_TRUE(vase->HitTest({20, 25}));  // a transparent spot: the whole rectangle hits
    vase->SetVisible(false);
    // Hidden, even the centre of a whole-rectangle object misses.
    EXPECT_FALSE(vase->HitTest({61, 41}));
    scene->Destroy();
}

TEST_F(SceneXmlTest, ASheetEntryTakesItsRectangleFromTheSheetBesideTheImage) {
    CSheetEntry entry;
    entry.x = 2;
    entry.y = 3;
    entry.width = 4;
    entry.height = 5;
    entry.fileName = "vase.png";
    entry.sheetName = "sheet.png";
    auto object = CGameObject::Create();
    // vase.png has a cut log, but a sheet entry wins; slashes become backslashes.
    object->Load("./Scenes/room/vase.png", Layer(101, 41, 1), entry);
    auto pictures = Pictures(object);
    ASSERT_EQ(pictures.size(), 1u);
    // Only sheetName names the file, in the image's folder; the entry's fileName does not appear
    // in the path.
    EXPECT_EQ(pictures[0]->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\room\\sheet.png");
    // The rectangle runs from the entry's corner to corner plus size: (2, 3) to (2 + 4, 3 + 5) =
    // (6, 8).
    EXPECT_EQ(pictures[0]->GetTexture()->GetRect(), Rect(2, 3, 6, 8));
    ExpectVec(pictures[0]->GetScale(), 4, 5);
    ExpectVec(object->GetView()->GetPosition(), 0, 0);
    // Nothing drawn and nothing logged: the sheet path does no load-time drawing and, unlike back,
    // writes no log line.
    EXPECT_TRUE(engine.Quads().empty());
    EXPECT_TRUE(engine.LogLines().empty());
}

TEST_F(SceneXmlTest, CutLogPiecePathsUseBackslashes) {
    auto object = CGameObject::Create();
    // Forward slashes in the image path still give backslashed piece names.
    object->Load("./Scenes/room/vase.png", Layer(101, 41, 0), CSheetEntry());
    auto pictures = Pictures(object);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->GetTexture()->GetSheet()->GetFileName(), ".\\Scenes\\room\\vase_0.png");
}

TEST_F(SceneXmlTest, SetHitAreaReplacesTheViewWithoutAddingIt) {
    auto object = CGameObject::Create();
    object->Load(".\\Scenes\\room\\back.png", Layer(8, 8, 1), CSheetEntry());
    auto old = object->GetView();
    const int oldRefs = old->GetRefCount();
    auto area = CContainer::Create();
    area->SetPosition(5, 6);
    area->AddChild(Pictures(object).at(0)->Clone());
    // The area sits at (5, 6) with an 8 × 8 sprite centred on it. Its bounds are (5 - 4, 6 - 4) to
    // (5 + 4, 6 + 4) = (1, 2, 9, 10).
    object->SetHitArea(area);
    EXPECT_EQ(object->GetView().Get(), area.Get());
    EXPECT_EQ(object->GetHitBounds(), Rect(1, 2, 9, 10));
    // Neither the new view nor the old one is among the object's children afterwards.
    EXPECT_TRUE(object->GetChildren().empty());
    // The replaced view, in no tree, stays with the object until it is
    // destroyed, which frees it and the new view with their pictures.
    EXPECT_EQ(old->GetRefCount(), oldRefs);
    object->Destroy();
    EXPECT_TRUE(old->GetChildren().empty());
    EXPECT_TRUE(area->GetChildren().empty());
    // A count of 1 means only the test's holder remains for each view.
    EXPECT_EQ(old->GetRefCount(), 1);
    EXPECT_EQ(area->GetRefCount(), 1);
}

TEST_F(SceneXmlTest, AnObjectLoadedTwiceFreesBothViews) {
    auto object = CGameObject::Create();
    object->Load(".\\Scenes\\room\\back.png", Layer(8, 8, 1), CSheetEntry());
    Core::THolder<CComponent> first = Pictures(object).at(0);
    object->Load(".\\Scenes\\room\\back.png", Layer(8, 8, 1), CSheetEntry());
    Core::THolder<CComponent> second = Pictures(object).at(0);
    // A second Load builds a new picture instead of reusing the first.
    EXPECT_NE(first, second);
    // Releasing the test's holder of the object is what frees it here; no Destroy is called.
    object = nullptr;
    // Only the test's holders are left: each picture is out of its view.
    EXPECT_FALSE(first->GetParent());
    EXPECT_FALSE(second->GetParent());
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(second->GetRefCount(), 1);
}

TEST_F(SceneXmlTest, ObjectListIsSeparateFromTheChildren) {
    auto scene = LoadRoom();
    auto vase = Named(scene, "vase");
    // AddObject appends a second entry for an object already listed, without adding it to the
    // children.
    scene->AddObject(vase);
    ASSERT_EQ(scene->GetObjects().size(), 4u);
    EXPECT_EQ(scene->GetChildren().size(), 3u);
    // Going from 4 to 2 entries shows that RemoveObject drops every entry of the object. The
    // children still hold all three.
    scene->RemoveObject(vase);
    EXPECT_EQ(scene->GetObjects().size(), 2u);
    EXPECT_EQ(scene->GetChildren().size(), 3u);
    scene->Destroy();
}

TEST_F(SceneXmlTest, ADataElementWithoutObjectsGivesNoAttributes) {
    auto scene = LoadAnimFromXML(".\\Scenes\\room\\scene.xml", ".\\Scenes\\room\\nodata.xml");
    // With no objects to match, every layer loads with an empty attribute set.
    for (const auto& object : scene->GetObjects()) EXPECT_TRUE(object->GetAttributes().empty());
    scene->Destroy();
}

TEST_F(SceneXmlTest, BrokenFilesFailTheLoadNamingTheFile) {
    TestSupport::TempDir dir;
    // Relative paths resolve inside the temporary directory while the scope lives.
    TestSupport::ContentRootScope scope(dir.Path());
    const std::string layer =
        "<layer name=\"vase\" layer=\"1\" posX=\"0\" posY=\"0\" opacity=\"1\" %FILL% layerwidth=\"8\" "
        "layerheight=\"8\" filename=\"vase.png\"/>";
    auto sceneWith = [&](const std::string& fill) {
        std::string l = layer;
        // The 6 characters replaced are the length of "%FILL%".
        l.replace(l.find("%FILL%"), 6, fill);
        return "<doc><scene name=\"s\"><layers>" + l + "</layers></scene></doc>";
    };
    const std::string goodScene = sceneWith("fillOpacity=\"1\"");
    const std::string goodData = "<doc><objects/></doc>";
    struct Case {
        const char* what;
        std::string scene, data, file, mentions;
    } cases[] = {
        {"no fillOpacity", sceneWith(""), goodData, "scene.xml", "layer 'vase'"},
        {"non-numeric fillOpacity", sceneWith("fillOpacity=\"x\""), goodData, "scene.xml", "layer 'vase'"},
        {"malformed scene", "<doc><scene name=\"s\">", goodData, "scene.xml", ""},
        {"scene without layer list", "<doc><scene name=\"s\"/></doc>", goodData, "scene.xml", ""},
        {"scene without name", "<doc><scene><layers/></scene></doc>", goodData, "scene.xml", "name"},
        {"object without child", goodScene, "<doc><objects><object Name=\"vase\"/></objects></doc>", "data.xml", ""},
        {"attribute without Name", goodScene,
         "<doc><objects><object Name=\"vase\"><a><b/></a></object></objects></doc>", "data.xml", "Name"},
        {"empty data root", goodScene, "<doc/>", "data.xml", ""},
        {"missing data file", goodScene, "", "data.xml", ""},
    };
    for (const auto& c : cases) {
        // Each round starts from an empty folder with the path cache cleared, so no earlier file
        // or cached lookup carries over. The missing-data case relies on this, since it writes no
        // data file.
        std::filesystem::remove_all(dir.Path() / "lvl");
        Platform::ClearPathCache();
        dir.Write("lvl/scene.xml", c.scene);
        if (!c.data.empty()) dir.Write("lvl/data.xml", c.data);
        CXmlException e = Thrown([] { LoadAnimFromXML("lvl\\scene.xml", "lvl\\data.xml"); });
        // An empty "mentions" is found at position 0 of any message, so those cases only check the
        // file name.
        EXPECT_NE(e.File().find(c.file), std::string::npos) << c.what << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.what << ": " << e.what();
    }
    // A missing scene file is reported under the scene's own name.
    CXmlException missing = Thrown([] { LoadAnimFromXML("lvl\\nothing.xml", "lvl\\data.xml"); });
    EXPECT_NE(missing.File().find("nothing.xml"), std::string::npos);
}
