#pragma once
// The map scenes on the sample content (its fonts and text documents), with
// a screen in a scene of its own for the drawing order, and the helpers
// their tests share.

#include <string>

#include "registry/TextureCatalogue.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/rooms/OnScreenSceneTest.h"

namespace AnimsTest {

class MapSceneTest : public OnScreenSceneTest {
protected:
    // The catalogue path of a sprite's picture ("" for none).
    static std::string ImageOf(const Core::CComponent* component) {
        auto* sprite = dynamic_cast<const Core::CSprite*>(component);
        if (!sprite) return {};
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
            if (*entry.holder == sprite->GetTexture()) return entry.path;
        return {};
    }

    // Buttons ask for their hover and press sounds.
    TestSupport::FakeSoundScope sound;
};

}  // namespace AnimsTest
