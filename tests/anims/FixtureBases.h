#pragma once
// Hand-written classes that the scene fixture (SceneFixture.scene) uses: a
// base template like the game's tagged buttons, with a part getter, a part
// list and a segment of its own, and a nested class whose creation can fail.

#include "anims/SceneBuild.h"
#include "core/fonts/Label.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"

template <class Base, class Tag>
class CFixtureTagged : public Base {
public:
    virtual Core::THolder<Core::CLabel> GetCaption() = 0;
    virtual Anims::PartList& GetParts() = 0;
    virtual void PlayFold() {}

    Tag tag{};
};

class CFixtureThrowingPart : public Core::CContainer {
public:
    // While set, Create throws std::runtime_error.
    static bool s_armed;
    static Core::THolder<CFixtureThrowingPart> Create();
};
