/*
 * Gives the fixture's part an armed flag and a factory that throws while it is set.
 */
#include "tests/anims/FixtureBases.h"

#include <stdexcept>

bool CFixtureThrowingPart::s_armed = false;

Core::THolder<CFixtureThrowingPart> CFixtureThrowingPart::Create() {
    if (s_armed) throw std::runtime_error("armed");
    return Core::THolder<CFixtureThrowingPart>(new CFixtureThrowingPart());
}
