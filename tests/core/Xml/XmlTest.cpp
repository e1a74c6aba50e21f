/*
 * Checks the XML document reader: loading a file under a temporary content root, walking the root,
 * children and first children, converting attributes to typed values, and reading condensed text.
 * Failures throw CXmlException. It carries the path as passed to Load plus a reason, and what()
 * joins the two with ": ". Each test writes its inputs into the fixture's temporary directory
 * before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Xml/XmlDocument.h"
#include "support/AllocationWatch.h"
#include "support/TestSupport.h"

namespace {

using Core::Xml::CDocument;
using Core::Xml::CElement;
using Core::Xml::CXmlException;

class XmlTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    // Declared after dir, so the directory exists before the scope uses its path and outlives the
    // scope.
    TestSupport::ContentRootScope root{dir.Path()};

    // The exception a call throws (fails the test when it throws none).
    template <typename Fn>
    CXmlException Thrown(Fn fn) {
        try {
            fn();
        } catch (const CXmlException& e) {
            return e;
        }
        ADD_FAILURE() << "no CXmlException";
        return CXmlException("", "");
    }
};

// The XML declaration puts the Scene element on the second XML line and the first Layer on the
// third. The error messages below quote those numbers.
const char* kScene =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Scene name=\"Attic\">\n"
    "  <Layer name=\"back\" layer=\"3\" posX=\"-12.5\" opacity=\"0.5\" visible=\"true\" bad=\"abc\"/>\n"
    "  <!-- a comment is no element -->\n"
    "  <Note>Hello &amp; caf\xC3\xA9</Note>\n"
    "  <Layer name=\"front\" layer=\" 7\"/>\n"
    "</Scene>\n";

TEST_F(XmlTest, ReadsElementsAttributesAndText) {
    dir.Write("Scenes/Attic.xml", kScene);
    // Backslashes and a different letter case still find the file written as "Scenes/Attic.xml".
    CDocument doc = CDocument::Load(".\\scenes\\attic.XML");
    CElement scene = doc.Root("Scene");
    EXPECT_EQ(scene.Attribute<std::string>("name"), "Attic");

    std::vector<std::string> all, layers;
    // Unnamed Children() yields elements only, skipping the comment; the named form also filters
    // by tag.
    for (CElement child : scene.Children()) all.push_back(child.Name());
    for (CElement layer : scene.Children("Layer")) layers.push_back(layer.Attribute<std::string>("name"));
    EXPECT_EQ(all, (std::vector<std::string>{"Layer", "Note", "Layer"}));
    EXPECT_EQ(layers, (std::vector<std::string>{"back", "front"}));

    CElement back = scene.FirstChild("Layer");
    EXPECT_EQ(back.Attribute<int>("layer"), 3);
    EXPECT_EQ(back.Attribute<float>("posX"), -12.5f);
    EXPECT_EQ(back.Attribute<double>("opacity"), 0.5);
    EXPECT_TRUE(back.Attribute<bool>("visible"));
    // The fallback applies only when the attribute is absent; a present but malformed value still
    // throws, as the last error case shows.
    EXPECT_EQ(back.AttributeOr<int>("fillOpacity", 100), 100);
    EXPECT_EQ(back.FindAttribute("bad"), "abc");
    EXPECT_FALSE(back.FindAttribute("none"));
    EXPECT_EQ(scene.FirstChild("Note").Text(), "Hello & caf\xC3\xA9");
    EXPECT_EQ(back.Text(), "");
    EXPECT_FALSE(scene.FindFirstChild("Missing"));
    // A missing child gives an empty element whose own lookups also come up empty instead of
    // throwing.
    EXPECT_FALSE(scene.FindFirstChild("Missing").FindFirstChild("Deeper"));
    EXPECT_EQ(scene.Children("Missing").begin(), scene.Children("Missing").end());
}

TEST_F(XmlTest, ErrorsNameTheFileAndTheReason) {
    dir.Write("Scenes/Attic.xml", kScene);
    dir.Write("Broken.xml", "<Scene>\n  <Layer name=\"a\">\n</Scene>\n");
    dir.Write("Empty.xml", "");
    CDocument doc = CDocument::Load("Scenes/Attic.xml");
    CElement back = doc.Root().FirstChild("Layer");

    struct Case { const char* what; CXmlException error; const char* file; const char* reason; };
    const Case cases[] = {
        {"missing file", Thrown([] { CDocument::Load("Texts\\None.xml"); }), "Texts\\None.xml", "the file is missing"},
        {"malformed", Thrown([] { CDocument::Load("Broken.xml"); }), "Broken.xml", "malformed XML at line"},
        {"empty", Thrown([] { CDocument::Load("Empty.xml"); }), "Empty.xml", "malformed XML"},
        {"folder", Thrown([] { CDocument::Load("Scenes"); }), "Scenes", "the file is missing"},
        {"wrong root", Thrown([&] { doc.Root("TextDocument"); }), "Scenes/Attic.xml",
         "root element is 'Scene', expected 'TextDocument'"},
        {"missing child", Thrown([&] { doc.Root().FirstChild("texts"); }), "Scenes/Attic.xml",
         "line 2, element 'Scene': missing child element 'texts'"},
        {"missing attribute", Thrown([&] { back.Attribute<int>("width"); }), "Scenes/Attic.xml",
         "line 3, element 'Layer': missing attribute 'width'"},
        {"not a number", Thrown([&] { back.Attribute<int>("bad"); }), "Scenes/Attic.xml",
         "attribute 'bad' is not a whole number: 'abc'"},
        {"not a float", Thrown([&] { back.Attribute<float>("bad"); }), "Scenes/Attic.xml", "is not a number"},
        {"not a bool", Thrown([&] { back.Attribute<bool>("bad"); }), "Scenes/Attic.xml", "is not true or false"},
        {"not unsigned", Thrown([&] { back.Attribute<unsigned>("posX"); }), "Scenes/Attic.xml",
         "is not an unsigned number"},
        {"malformed but present beats the fallback", Thrown([&] { back.AttributeOr<int>("bad", 1); }),
         "Scenes/Attic.xml", "'abc'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.error.File(), c.file);
        EXPECT_NE(c.error.Reason().find(c.reason), std::string::npos) << c.error.Reason();
        // what() is exactly the file, then ": ", then the reason.
        EXPECT_EQ(std::string(c.error.what()), std::string(c.file) + ": " + c.error.Reason());
    }
}

TEST_F(XmlTest, DocumentMovesKeepElementsValid) {
    dir.Write("a.xml", "<Root><Child/></Root>");
    CDocument first = CDocument::Load("a.xml");
    CElement child = first.Root().FirstChild("Child");
    // Elements taken from a document keep working after it is moved, and their errors still name
    // the file.
    CDocument moved = std::move(first);
    EXPECT_EQ(child.Name(), "Child");
    EXPECT_EQ(moved.File(), "a.xml");
    auto error = Thrown([&] { child.FirstChild("x"); });
    EXPECT_EQ(error.File(), "a.xml");
}

TEST_F(XmlTest, TextIsCondensedAndEntitiesDecodedAsTheContentExpects) {
    dir.Write("t.xml",
              "<R>\r\n"
              "  <E a=\"  two  spaces &amp; &lt;&#65;&#x42;&gt; &foo; &#xZZ; &#0;\">\r\n  Hello \t  world\r\n  </E>\n"
              "  <E>&#32; kept&#32;space &amp;&amp; &bogus; &#233;</E>\n"
              "  <E><![CDATA[  raw  &amp; ]]></E>\n"
              "  <E>  <!-- first --> after a comment</E>\n"
              "  <E>   \n  <Child/>text after a child</E>\n"
              "  <E>  &#32;  </E>\n"
              "  <E a=\"line\r\nbreak\"/>\n"
              "</R>\n");
    CDocument doc = CDocument::Load("t.xml");
    std::vector<std::string> texts;
    for (CElement e : doc.Root().Children("E")) texts.push_back(e.Text());
    // Text is trimmed, with whitespace runs, tabs and CRLF condensed to single spaces. Unknown
    // entities stay literal, and Text() returns only the first text run. So a leading comment or
    // blank text followed by a child element both give "".
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Hello world",
                         "  kept space && &bogus; \xC3\xA9",  // an entity space is no whitespace to condense
                         "  raw  &amp; ",                      // CDATA as written
                         "",                                   // a comment comes first
                         "",                                   // blank text is skipped, then an element
                         "",                                   // only an entity space: blank
                         "",
                     }));
    CElement first = doc.Root().FirstChild("E");
    // Attributes keep their whitespace as written, decode known and numeric references, and leave
    // unknown or malformed ones such as &#0; literal.
    EXPECT_EQ(first.Attribute<std::string>("a"), "  two  spaces & <AB> &foo; &#xZZ; &#0;");
    EXPECT_EQ(first.Line(), 2);
    CElement last;
    for (CElement e : doc.Root().Children("E")) last = e;
    // A CRLF inside an attribute value becomes a single "\n".
    EXPECT_EQ(last.Attribute<std::string>("a"), "line\nbreak");
}

TEST_F(XmlTest, MalformedDocumentsGiveLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {"<Scene>\n  <Layer name=\"a\">\n</Scene>\n", "line 2, column 3"},
        {"<Scene>\n\t<Layer name=\"a\" name=\"b\"/>\n</Scene>\n", "line 2, column 2"},
        {"<Scene>\n  <Layer name=a/>\n</Scene>\n", "line 2, column 3"},
        {"", "line 0, column 0"},
        {"   ", "line 0, column 0"},
    };
    for (const auto& c : cases) {
        dir.Write("bad.xml", c.text);
        const CXmlException error = Thrown([] { CDocument::Load("bad.xml"); });
        EXPECT_EQ(error.File(), "bad.xml");
        EXPECT_NE(error.Reason().find(std::string("malformed XML at ") + c.where), std::string::npos)
            << error.Reason();
    }
}

// A file found by fuzzing that made the former parser read past its buffer.
TEST_F(XmlTest, FuzzedDocumentIsRefusedByName) {
    TestSupport::ContentRootScope fixtures(TestSupport::FixturesDir() / "bad-inputs");
    TestSupport::AllocationWatch watch;
    const CXmlException error = Thrown([] { CDocument::Load("xml-tinyxml-overread.xml"); });
    EXPECT_EQ(error.File(), "xml-tinyxml-overread.xml");
    EXPECT_NE(error.Reason().find("malformed XML at line 1"), std::string::npos) << error.Reason();
    // 1u << 20 is 1,048,576 bytes. The refused load must stay under that peak allocation.
    EXPECT_LT(watch.PeakBytes(), 1u << 20);
}

}  // namespace
