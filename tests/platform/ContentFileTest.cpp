/*
 * Checks that reading a whole file and loading resources through both engines fail cleanly on a
 * folder or a missing file, and that a plain file reads back byte for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ContentFile.h"
#include "platform/GlEngine.h"
#include "platform/HeadlessEngine.h"
#include "support/TestSupport.h"

TEST(ContentFile, WholeFileReadsAFileAndRefusesAFolder) {
    TestSupport::TempDir dir;
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(Platform::ReadWholeFile(dir.Write("a.bin", "abc"), bytes, error));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");

    std::filesystem::create_directories(dir.Path() / "Folder");
    // The folder is refused with the buffer emptied and an error filled in, even though the call
    // before had left "abc" in the same buffer.
    EXPECT_FALSE(Platform::ReadWholeFile(dir.Path() / "Folder", bytes, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Platform::ReadWholeFile(dir.Path() / "missing.bin", bytes, error));
}

TEST(ContentFile, EnginesFailToLoadAFolderWithoutCrashing) {
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root(dir.Path());
    std::filesystem::create_directories(dir.Path() / "Images" / "Folder");
    Platform::HeadlessEngine headless;
    Platform::GlEngine gl;  // loading needs no window
    for (Platform::IEngine* engine : {static_cast<Platform::IEngine*>(&headless), static_cast<Platform::IEngine*>(&gl)}) {
        std::vector<std::uint8_t> bytes;
        EXPECT_FALSE(engine->LoadResource("Images\\Folder", bytes));
        // A texture that cannot load comes back as handle 0, and the lower-case spelling of the
        // path must be refused as well.
        EXPECT_EQ(engine->LoadTexture("Images\\Folder"), 0u);
        EXPECT_EQ(engine->LoadTexture("images\\folder"), 0u);
    }
}
