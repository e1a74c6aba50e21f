/*
 * Checks that a named instance lock has one holder at a time, and where its lock file lives. The
 * file sits directly under XDG_RUNTIME_DIR when that is set. Otherwise it goes in a folder of the
 * same name under XDG_DATA_HOME, which Acquire creates along with the file.
 */
#include <gtest/gtest.h>

#include "app/shell/InstanceLock.h"
#include "game/profile/ProfileManager.h"
#include "support/TestSupport.h"

TEST(InstanceLock, OneHolderAtATime) {
    TestSupport::TempDir dir;
    TestSupport::EnvScope runtime("XDG_RUNTIME_DIR", dir.Path().string());
    EXPECT_EQ(CInstanceLock::LockFilePath("Vantorelle"), (dir.Path() / "Vantorelle.lock").string());

    CInstanceLock first, second;
    EXPECT_TRUE(first.Acquire("Vantorelle"));
    EXPECT_FALSE(second.Acquire("Vantorelle"));
    EXPECT_FALSE(second.IsHeld());
    // Release frees the name, so the refused second object can now take it, and a third is then
    // refused in turn.
    first.Release();
    EXPECT_TRUE(second.Acquire("Vantorelle"));
    { CInstanceLock scoped; EXPECT_FALSE(scoped.Acquire("Vantorelle")); }
}

TEST(InstanceLock, WithoutARuntimeFolderTheLockLivesInTheSaveFolder) {
    TestSupport::TempDir dir;
    TestSupport::EnvScope runtime("XDG_RUNTIME_DIR", std::nullopt);
    TestSupport::EnvScope data("XDG_DATA_HOME", dir.Path().string());
    EXPECT_EQ(CInstanceLock::LockFilePath("Vantorelle"), (dir.Path() / "Vantorelle" / "Vantorelle.lock").string());
    CInstanceLock lock;
    EXPECT_TRUE(lock.Acquire("Vantorelle"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Vantorelle" / "Vantorelle.lock"));
}
