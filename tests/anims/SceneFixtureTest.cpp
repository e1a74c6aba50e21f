#include <gtest/gtest.h>

#include "tests/anims/SceneFixture.h"

TEST(SceneFixture, Builds) { EXPECT_TRUE(Anims::CFixtureStill::Create()); }
