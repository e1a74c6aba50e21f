/*
 * Checks CISpyGameObject: what a new object reports, that a hidden object is never hit, and how
 * WriteAttributes reads the Difficult attribute from additional object data loaded out of an XML
 * file in a temporary content root.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Xml/AdditionalObjectData.h"
#include "core/Xml/XmlDocument.h"
#include "game/objects/ISpyGameObject.h"
#include "support/Box.h"
#include "support/TestSupport.h"

namespace {

using Core::THolder;
using Core::Xml::CAdditionalObjectData;
using Core::Xml::CDocument;
using Core::Xml::CXmlException;

TEST(ISpyGameObjectTest, StartsInactiveAimedAtTheOrigin) {
    THolder<CISpyGameObject> object = CISpyGameObject::Create();
    // A new object already counts as found, aims at the origin and has difficulty 0.
    EXPECT_TRUE(object->IsFound());
    EXPECT_EQ(object->GetTargetPoint(), Core::Vector2(0, 0));
    EXPECT_EQ(object->GetDifficulty(), 0);
}

TEST(ISpyGameObjectTest, AnInvisibleObjectIsNeverHit) {
    THolder<CISpyGameObject> object = CISpyGameObject::Create();
    // The box gives the object a hit area around (50, 50).
    object->AddChild(TestSupport::Box::Create(50, 50, 20, 20));
    EXPECT_TRUE(object->HitTest({50, 50}));
    object->SetVisible(false);
    // Hiding the object stops every hit, even inside its box.
    EXPECT_FALSE(object->HitTest({50, 50}));
    object->Destroy();
}

TEST(ISpyGameObjectTest, ReadsTheDifficultyOfItsData) {
    TestSupport::TempDir dir;
    // Points the content root at the temporary folder, so the document loads the Data.xml written
    // for each case.
    TestSupport::ContentRootScope root(dir.Path());
    struct Case {
        const char* name;
        const char* attribute;  // as written in the element
        std::optional<int> difficulty;  // none: the wrapper's error, the value kept
    };
    const Case cases[] = {
        {"a whole number", " Difficult=\"3\"", 3},
        {"a negative one", " Difficult=\"-2\"", -2},
        {"missing", "", std::nullopt},
        {"not a number", " Difficult=\"hard\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the file, so only that case's attribute is read.
        dir.Write("Data.xml", std::string("<O Name=\"vase\"") + c.attribute +
                                  "><K><A Name=\"GameObject\"/></K></O>");
        CDocument doc = CDocument::Load("Data.xml");
        THolder<CAdditionalObjectData> data(new CAdditionalObjectData(doc.Root()));
        THolder<CISpyGameObject> object = CISpyGameObject::Create();
        if (c.difficulty) {
            object->WriteAttributes(data);
            EXPECT_EQ(object->GetDifficulty(), *c.difficulty);
        } else {
            try {
                object->WriteAttributes(data);
                ADD_FAILURE() << "no error";
            } catch (const CXmlException& e) {
                // The error names the file and its reason names the attribute.
                EXPECT_EQ(e.File(), "Data.xml");
                EXPECT_NE(e.Reason().find("Difficult"), std::string::npos) << e.Reason();
            }
            // A failed read leaves the difficulty at 0.
            EXPECT_EQ(object->GetDifficulty(), 0);
        }
        // After WriteAttributes the data has only the test's holder, so the object keeps no
        // reference to it.
        EXPECT_EQ(data->GetRefCount(), 1) << "the object keeps no reference";
    }
    THolder<CISpyGameObject> object = CISpyGameObject::Create();
    // With no data at all, the difficulty stays at 0.
    object->WriteAttributes(nullptr);
    EXPECT_EQ(object->GetDifficulty(), 0);
}

}  // namespace
