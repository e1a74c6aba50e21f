/*
 * Puts a new fake sound library into the sound singleton before each test and swaps in another
 * fake after it, so no test sees recordings from an earlier test.
 */
#pragma once
// A fresh sound system over the recording fake library for each test.

#include <gtest/gtest.h>

#include <memory>

#include "core/GameSound.h"
#include "support/FakeSoundLibrary.h"

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto library = std::make_unique<TestSupport::FakeSoundLibrary>();
        // Taken before the move. The singleton then owns the library, and this pointer stays
        // usable until the next ResetInstance.
        fake = library.get();
        Core::CGameSound::ResetInstance(std::move(library));
    }
    void TearDown() override { Core::CGameSound::ResetInstance(std::make_unique<TestSupport::FakeSoundLibrary>()); }

    Core::CGameSound& Sound() { return Core::CGameSound::Instance(); }

    TestSupport::FakeSoundLibrary* fake = nullptr;
};
