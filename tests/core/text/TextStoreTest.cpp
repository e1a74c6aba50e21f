#include <gtest/gtest.h>

#include <climits>

#include "core/text/TextStore.h"
#include "platform/DebugSink.h"
#include "support/TestSupport.h"

namespace {

class TextStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Core::TextStore::Instance().Clear(); }
    void TearDown() override { Core::TextStore::Instance().Clear(); }
};

class TextFixtureTest : public TextStoreTest {
protected:
    // As a member, the scope is set up before SetUp runs and ended after TearDown, so it covers
    // the whole test.
    TestSupport::ContentRootScope root{TestSupport::FixturesDir() / "texts"};
};

TEST_F(TextFixtureTest, ReadsEntriesOfTheDocument) {
    EXPECT_EQ(Core::GetText(L"ExitGameConfirm", L"UI"), L"Do you really want to leave the mansion?");

    // TextSize gives size, and the two TextOffset numbers give offsetX and offsetY.
    auto exit = Core::GetTextEntry(L"ExitGameConfirm", L"UI");
    EXPECT_EQ(exit.id, L"ExitGameConfirm");
    EXPECT_EQ(exit.size, 24.0f);
    EXPECT_EQ(exit.offsetX, 12.0f);
    EXPECT_EQ(exit.offsetY, -3.0f);

    // The first of two equal ids wins; no "TextSize" is size 0; a single
    // number as offset is (0, 0).
    auto reward = Core::GetTextEntry(L"Reward", L"UI");
    EXPECT_EQ(reward.text, L"Well done!");
    EXPECT_EQ(reward.size, 0.0f);
    EXPECT_EQ(reward.offsetX, 0.0f);
    EXPECT_EQ(reward.offsetY, 0.0f);

    // Any element name is a text; ids and texts are decoded from UTF-8.
    EXPECT_EQ(Core::GetText(L"Caf\u00E9", L"UI"), L"Caf\u00E9 au lait");
    EXPECT_EQ(Core::GetText(L"Accent", L"UI"), L"cr\u00E8me br\u00FBl\u00E9e");
    EXPECT_EQ(Core::GetText(L"", L"UI"), L"no id here");
}

TEST_F(TextFixtureTest, MissingTextsShowTheirReference) {
    // The document is loaded, but a missing id gives Document.Id as text, an empty id and size 1.
    auto missing = Core::GetTextEntry(L"Nothing", L"UI");
    EXPECT_EQ(missing.text, L"UI.Nothing");
    EXPECT_EQ(missing.id, L"");
    EXPECT_EQ(missing.size, 1.0f);

    // ResolveText splits at the dot into document and id. An unknown document, a dot at the very
    // end or an empty document part leaves the text as given.
    EXPECT_EQ(Core::ResolveText(L"UI.Reward"), L"Well done!");
    EXPECT_EQ(Core::ResolveText(L"Nowhere.Reward"), L"Nowhere.Reward");
    EXPECT_EQ(Core::ResolveText(L"The end."), L"The end.");
    EXPECT_EQ(Core::ResolveText(L".Reward"), L".Reward");
    // A document whose file is absent is not marked as loaded.
    EXPECT_FALSE(Core::TextStore::Instance().IsLoaded(L"Nowhere"));
}

TEST_F(TextFixtureTest, OnlyOneDotMakesAReference) {
    // Text with more or fewer than one dot, or with an empty part between dots, comes back
    // unchanged with size 1.
    for (const wchar_t* s : {L"Plain caption", L"UI.Reward.More", L"Wait...", L"UI..Reward", L""}) {
        EXPECT_EQ(Core::ResolveText(s), s);
        auto entry = Core::ResolveTextEntry(s);
        EXPECT_EQ(entry.text, s);
        EXPECT_EQ(entry.size, 1.0f);
    }
    EXPECT_FALSE(Core::TextStore::Instance().IsLoaded(L"UI"));  // no file was opened
}

// Document names match without regard to case, so both spellings share the one loaded file.
TEST_F(TextFixtureTest, DocumentNamesOfAnyCaseReachOneFile) {
    EXPECT_EQ(Core::ResolveText(L"UI.Reward"), L"Well done!");
    EXPECT_EQ(Core::ResolveText(L"Ui.Reward"), L"Well done!");
    EXPECT_TRUE(Core::TextStore::Instance().IsLoaded(L"UI"));
    EXPECT_TRUE(Core::TextStore::Instance().IsLoaded(L"Ui"));
}

// A document that fails to parse is not stored, so the next lookup reads the file again. Once it
// parses, later edits to the file are not seen. The lookup against the absent file writes no
// message.
TEST_F(TextStoreTest, FailedDocumentIsTriedAgainLoadedOneIsKept) {
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root(dir.Path());
    Platform::DebugCapture capture;
    EXPECT_EQ(Core::ResolveText(L"Menu.Play"), L"Menu.Play");
    dir.Write("Texts/Menu.xml", "<TextDocument><texts><t ID=\"Play\" Text=\"Play\"/></texts>");
    EXPECT_EQ(Core::ResolveText(L"Menu.Play"), L"Menu.Play");  // malformed: still not stored
    EXPECT_FALSE(Core::TextStore::Instance().IsLoaded(L"Menu"));
    dir.Write("Texts/Menu.xml", "<TextDocument><texts><t ID=\"Play\" Text=\"Play\"/></texts></TextDocument>");
    EXPECT_EQ(Core::ResolveText(L"Menu.Play"), L"Play");
    dir.Write("Texts/Menu.xml", "<TextDocument><texts><t ID=\"Play\" Text=\"Changed\"/></texts></TextDocument>");
    EXPECT_EQ(Core::ResolveText(L"Menu.Play"), L"Play");
    // A document guessed from a text may well be missing; a file that is there but broken is named, once.
    EXPECT_EQ(capture.Messages().size(), 1u) << capture.Joined();
    EXPECT_EQ(capture.Count("'Texts/Menu.xml' cannot be read"), 1) << capture.Joined();
}

// GetText names its document directly, so an absent file is reported; the repeated lookup adds no
// second message.
TEST_F(TextStoreTest, ADocumentTheGameAsksForByNameIsReportedWhenMissing) {
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root(dir.Path());
    Platform::DebugCapture capture;
    EXPECT_EQ(Core::GetText(L"BtnOk", L"UI"), L"UI.BtnOk");
    EXPECT_EQ(Core::GetText(L"BtnOk", L"UI"), L"UI.BtnOk");
    EXPECT_EQ(capture.Messages().size(), 1u) << capture.Joined();
    EXPECT_EQ(capture.Count("'Texts/UI.xml' cannot be read"), 1) << capture.Joined();
}

// A wrong root element or a missing texts child fails the load, so lookups fall back to
// Document.Id. Wrong is asked for twice but reported once.
TEST_F(TextStoreTest, DocumentWithoutTextsGivesFallbacks) {
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root(dir.Path());
    dir.Write("Texts/Wrong.xml", "<Other><texts><t ID=\"A\" Text=\"a\"/></texts></Other>");
    dir.Write("Texts/NoTexts.xml", "<TextDocument><t ID=\"A\" Text=\"a\"/></TextDocument>");
    Platform::DebugCapture capture;
    EXPECT_EQ(Core::GetText(L"A", L"Wrong"), L"Wrong.A");
    EXPECT_EQ(Core::GetText(L"A", L"Wrong"), L"Wrong.A");
    EXPECT_EQ(Core::GetText(L"A", L"NoTexts"), L"NoTexts.A");
    EXPECT_EQ(capture.Count("Texts/Wrong.xml"), 1) << capture.Joined();
    EXPECT_EQ(capture.Count("missing child element 'texts'"), 1) << capture.Joined();
}

TEST_F(TextStoreTest, OutOfRangeNumbersClampAndNamesAreUtf8) {
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root(dir.Path());
    // The file name is written in UTF-8 and found from the wide document name. Numbers are read as
    // clamped integers: the oversized TextSize becomes INT_MAX, and each TextOffset part, split at
    // the semicolon, clamps on its own.
    dir.Write("Texts/Men\xC3\xBC.xml",
              "<TextDocument><texts>"
              "<t ID=\"Big\" Text=\"b\" TextSize=\"99999999999999999999\" TextOffset=\" 7;-99999999999\"/>"
              "</texts></TextDocument>");
    auto big = Core::GetTextEntry(L"Big", L"Men\u00FC");
    EXPECT_EQ(big.text, L"b");
    EXPECT_EQ(big.size, static_cast<float>(INT_MAX));
    EXPECT_EQ(big.offsetX, 7.0f);  // leading white space skipped, as atoi does
    EXPECT_EQ(big.offsetY, static_cast<float>(INT_MIN));
}

}  // namespace
