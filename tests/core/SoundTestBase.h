#pragma once
// Gives each test a fresh sound system over a recording fake library.

#include <gtest/gtest.h>

#include <memory>

#include "core/GameSound.h"
#include "support/FakeSoundLibrary.h"

namespace CoreTest {

class SoundTestBase : public ::testing::Test {
protected:
    // Set-up of the fake (failing init and the like) goes into the lambda.
    template <class Prepare>
    void MakeSound(Prepare prepare) {
        auto library = std::make_unique<TestSupport::FakeSoundLibrary>();
        fake = library.get();
        prepare(*fake);
        Core::CGameSound::ResetInstance(std::move(library));
    }

    void SetUp() override {
        MakeSound([](TestSupport::FakeSoundLibrary&) {});
    }
    void TearDown() override { Core::CGameSound::ResetInstance(std::make_unique<TestSupport::FakeSoundLibrary>()); }

    Core::CGameSound& Sound() { return Core::CGameSound::Instance(); }
    void Pass(float dt) { Sound().Update(dt); }

    TestSupport::FakeSoundLibrary* fake = nullptr;
};

}  // namespace CoreTest
