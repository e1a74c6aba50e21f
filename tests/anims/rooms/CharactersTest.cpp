// The story characters made by name through the folder Anims::Characters:
// the picture, the eye part the dialog player shows and hides, and the
// invisible speech place.

#include <algorithm>
#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/rooms/CharacterEyes.h"
#include "anims/rooms/Characters.h"
#include "hub/Character.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/rooms/OnScreenSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

class CharactersTest : public AnimsTest::OnScreenSceneTest {
protected:
    // A new character from the folder's factory of that name.
    static THolder<CCharacter> Make(const std::string& name) {
        THolder<Core::IContainerR> factory = Characters::Get(name);
        return factory ? Core::HolderDynamicCast<CCharacter>(factory->Create()) : THolder<CCharacter>();
    }
    // The catalogue path of a sprite's picture.
    static std::string ImageOf(const CSprite& sprite) {
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
            if (*entry.holder == sprite.GetTexture()) return entry.path;
        return {};
    }
    // The widths of the pictures a render draws at an alpha above 0.
    std::vector<float> LitWidths() {
        std::vector<float> widths;
        for (const Platform::Quad& q : LitQuads()) {
            float minX = q.v[0].x, maxX = q.v[0].x;
            for (const auto& v : q.v) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            widths.push_back(maxX - minX);
        }
        std::sort(widths.begin(), widths.end());
        return widths;
    }
};

TEST_F(CharactersTest, EveryCharacterIsAPictureWithEyesAndAnInvisibleSpeechPlace) {
    ASSERT_EQ(Characters::Count(), 18u);
    for (const auto& [name, factory] : Characters::s_containerMap) {
        SCOPED_TRACE(name);
        const bool left = name.ends_with("_left");
        THolder<CCharacter> character = Make(name);
        ASSERT_TRUE(character);
        EXPECT_EQ(PoseOf(*character), (std::vector<float>{0, 0, 1, 1, 0, 1}));
        ASSERT_EQ(character->GetChildren().size(), 3u);

        auto body = Child<CSprite>(character, 0);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->GetLayer(), 0);
        EXPECT_EQ(body->GetPosition().x, 0);
        EXPECT_TRUE(ImageOf(*body).ends_with(left ? "_2.png" : "_1.png")) << ImageOf(*body);

        // Each getter hands out the same child every time.
        THolder<Core::CComponent> eyes = character->GetEyes();
        EXPECT_EQ(eyes.Get(), character->GetChildren()[1].Get());
        EXPECT_EQ(character->GetEyes(), eyes);
        EXPECT_EQ(eyes->GetAlpha(), 1);
        EXPECT_EQ(eyes->GetLayer(), 1);
        if (name != "Bill") {  // Bill's scale is its picture's size
            EXPECT_EQ(eyes->GetScale().x, left ? -1 : 1);
        }

        THolder<Core::CComponent> speech = character->GetSpeechPlace();
        EXPECT_EQ(speech.Get(), character->GetChildren()[2].Get());
        EXPECT_EQ(character->GetSpeechPlace(), speech);
        EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(speech));
        EXPECT_EQ(speech->GetAlpha(), 0);
        EXPECT_EQ(speech->GetLayer(), 0);
        EXPECT_EQ(speech->GetPosition().x > 0, left);

        // The eye picture lies above the body: one layer for Bill's plain
        // sprite and DarivJo's overlay, two for the other overlays.
        THolder<Core::CComponent> picture = eyes;
        if (auto overlay = Core::HolderDynamicCast<Core::CContainer>(eyes)) {
            ASSERT_EQ(overlay->GetChildren().size(), 1u);
            picture = overlay->GetChildren()[0];
        }
        if (name == "Snipetooth") {
            EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(picture));
        } else {
            ASSERT_TRUE(Core::HolderDynamicCast<CSprite>(picture));
            EXPECT_EQ(picture->GetAlpha(), 1);
            EXPECT_EQ(picture->GetLayer(), name == "Bill" || name == "DarivJo" ? 1 : 2);
        }
        character->Destroy();
    }
    EXPECT_FALSE(Make("Zoz_left"));
}

TEST_F(CharactersTest, DiziveOnTheLeftIsItsOwnMirroredClass) {
    THolder<CCharacter> left = Make("Dizive_left");
    THolder<CCharacter> plain = Make("Dizive");
    ASSERT_TRUE(Core::HolderDynamicCast<CDizive_left>(left));
    ASSERT_TRUE(Core::HolderDynamicCast<CDizive>(plain));
    EXPECT_EQ(ImageOf(*Child<CSprite>(left, 0)), ".\\Images\\Dialogs\\Characters\\Dizive Rozavar_2.png");
    EXPECT_TRUE(Core::HolderDynamicCast<CDizive_eye>(left->GetEyes()));
    EXPECT_TRUE(Core::HolderDynamicCast<CDizive_eye>(plain->GetEyes()));
    EXPECT_EQ(left->GetEyes()->GetScale().x, -1);
    EXPECT_GT(left->GetSpeechPlace()->GetPosition().x, 0);
    EXPECT_LT(plain->GetSpeechPlace()->GetPosition().x, 0);

    // The same eye picture, flipped about its own centre.
    auto picture = Child<CSprite>(Core::HolderDynamicCast<Core::CContainer>(left->GetEyes()), 0);
    const Core::Vector2 centre = picture->LocalToWorld({0, 0});
    EXPECT_EQ(centre.x, left->GetEyes()->GetPosition().x);
    EXPECT_GT(picture->LocalToWorld({-0.5f, 0}).x, picture->LocalToWorld({0.5f, 0}).x);
    left->Destroy();
    plain->Destroy();
}

TEST_F(CharactersTest, HidingTheEyesHidesOnlyTheEyePicture) {
    THolder<CCharacter> bill = Make("Bill");
    auto eyes = Core::HolderDynamicCast<CSprite>(bill->GetEyes());
    ASSERT_TRUE(eyes);
    EXPECT_EQ(PoseOf(*eyes), (std::vector<float>{-14, -112, 52, 50, 0, 1}));
    EXPECT_EQ(eyes->GetLayer(), 1);

    struct Case {
        THolder<CCharacter> character;
        std::vector<float> shown, hidden;  // widths of the pictures drawn
    };
    const Case cases[] = {
        {bill, {52, 434}, {434}},
        {Make("Zoz"), {148, 480}, {480}},
        {Make("Snipetooth"), {432}, {432}},  // its eye part draws nothing either way
    };
    for (const Case& c : cases) {
        screen->AddChild(c.character);
        THolder<Core::CComponent> part = c.character->GetEyes();
        EXPECT_EQ(LitWidths(), c.shown);
        part->SetAlpha(0);  // "looksaway"
        EXPECT_EQ(LitWidths(), c.hidden);
        part->SetAlpha(1);  // "lookforward"
        EXPECT_EQ(LitWidths(), c.shown);
        screen->RemoveChild(c.character);
        c.character->Destroy();
    }
}

}  // namespace
