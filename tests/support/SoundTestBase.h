#pragma once
// Gives each test a fresh sound system over a recording fake library.

#include <gtest/gtest.h>

#include "core/sound/GameSound.h"
#include "support/FakeSoundLibrary.h"

namespace TestSupport {

class SoundTestBase : public ::testing::Test {
protected:
    // Set-up of the fake (failing init and the like) goes into the lambda.
    template <class Prepare>
    void MakeSound(Prepare prepare) {
        fake = &m_sound.Install(prepare);
    }

    Core::CGameSound& Sound() { return Core::CGameSound::Instance(); }
    void Pass(float dt) { Sound().Update(dt); }

private:
    FakeSoundScope m_sound;

protected:
    FakeSoundLibrary* fake = &m_sound.Fake();
};

}  // namespace TestSupport
