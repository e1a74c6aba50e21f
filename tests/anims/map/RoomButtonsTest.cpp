// The twenty room buttons: their parts and poses, the part getters the rooms
// map screen reads, and the looks that uncover a room under the mouse.

#include <functional>
#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/map/RoomButtons.h"
#include "core/fonts/Label.h"
#include "hub/RoomButtonBase.h"
#include "tests/anims/map/MapSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::THolder;

using RoomButtonsTest = AnimsTest::MapSceneTest;

// One room: the word that builds its three image names "<word>.png", "<word>Pic.png" and
// "<word>Black.png", a maker for a new button, and which sprite GetPicture answers.
struct Room {
    std::string word;  // of the images
    std::function<THolder<CRoomButtonBase>()> create;
    bool keepsSilhouette;  // GetPicture answers the silhouette
};

template <class B>
Room Make(std::string word, bool keepsSilhouette = false) {
    // Each call of create builds a new button, typed as the base, so each check gets its own
    // button to destroy.
    return {std::move(word), [] { return THolder<CRoomButtonBase>(B::Create()); }, keepsSilhouette};
}

std::vector<Room> AllRooms() {
    return {Make<CbtnAttic>("Attic"),
            Make<CbtnBackPorch>("BackPorch"),
            Make<CbtnBalcony>("Balcony", true),
            Make<CbtnBasement>("Basement"),
            Make<CbtnChildrensQuarters>("ChildrensQuarters"),
            Make<CbtnDiningRoom>("DiningRoom"),
            Make<CbtnEntryway>("Entryway"),
            Make<CbtnGallery>("Gallery"),
            Make<CbtnGarage>("Garage"),
            Make<CbtnGardenShed>("GardenShed"),
            Make<CbtnRuvudazeesBedroom>("RuvudazeesBedroom"),
            Make<CbtnKitchen>("Kitchen"),
            Make<CbtnLibrary>("Library"),
            Make<CbtnLivingRoom>("LivingRoom"),
            Make<CbtnMusicRoom>("MusicRoom"),
            Make<CbtnOffice>("Office"),
            Make<CbtnPergola>("Pergola", true),
            Make<CbtnPlayRoom>("PlayRoom", true),
            Make<CbtnStairway>("Stairway"),
            Make<CbtnTreeHouse>("Treehouse")};
}

const std::string kRooms = ".\\Images\\Map\\Rooms\\";

// Every button: a name label and a place, then its three sprites; the
// getters answer its own parts, and a new button shows the idle look.
TEST_F(RoomButtonsTest, EveryButtonHasItsPartsAndStartsIdle) {
    for (const Room& room : AllRooms()) {
        SCOPED_TRACE(room.word);
        THolder<CRoomButtonBase> button = room.create();
        const auto& children = button->GetChildren();
        ASSERT_EQ(children.size(), 5u);
        ASSERT_EQ(button->GetAnimators().size(), 5u);
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_FALSE(button->IsPlaying());
        EXPECT_EQ(button->GetLength(), 1);
        EXPECT_EQ(button->GetLoopCount(), 0);

        THolder<Core::CComponent> name = button->GetNameLabel();
        EXPECT_EQ(name.Get(), children[0].Get());
        auto label = Core::HolderDynamicCast<Core::CLabel>(name);
        ASSERT_TRUE(label);
        // Only Pergola's label carries its own name. Every other room shows "Room Name".
        EXPECT_EQ(label->GetText(), room.word == "Pergola" ? L"Pergola" : L"Room Name");
        EXPECT_EQ(label->GetAlpha(), 0);
        EXPECT_EQ(label->GetScale(), Core::Vector2(0.8f, 0.8f));
        EXPECT_EQ(label->GetLayer(), 3);

        THolder<Core::CComponent> place = button->GetPlace();
        EXPECT_EQ(place.Get(), children[1].Get());
        EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(place));
        EXPECT_EQ(place->GetAlpha(), 0);

        // The picture and the silhouette: same spot, same size.
        const Core::CComponent *picture = nullptr, *silhouette = nullptr;
        // The three sprites come in a different order per room (see the four rooms below), so the
        // picture and the silhouette are found by image name.
        for (std::size_t i = 2; i < 5; ++i) {
            const std::string image = ImageOf(children[i].Get());
            if (image == kRooms + room.word + "Pic.png") picture = children[i].Get();
            if (image == kRooms + room.word + "Black.png") silhouette = children[i].Get();
        }
        ASSERT_TRUE(picture && silhouette);
        EXPECT_EQ(PoseOf(*picture), PoseOf(*silhouette));
        // The picture's layer is never above the silhouette's. In Balcony they are 0 and 2.
        EXPECT_LT(picture->GetLayer(), silhouette->GetLayer() + 1);
        EXPECT_EQ(button->GetPicture().Get(), room.keepsSilhouette ? silhouette : picture);
        button->Destroy();
    }
}

// The member table's values of four rooms, in their build order, as a new
// button shows them (the poses of time 0).
TEST_F(RoomButtonsTest, FourRoomsHaveTheirPosesLayersAndOrder) {
    struct Part {
        std::string image;  // "" for the label and the place
        std::vector<float> pose;
        int layer;
    };
    struct Case {
        THolder<CRoomButtonBase> button;
        std::vector<Part> parts;
    };
    std::vector<Case> cases;
    cases.push_back({CbtnAttic::Create(),
                     {{"", {-27, -39, 0.8f, 0.8f, 0, 0}, 3},
                      {"", {42, 24, 1, 1, 0, 0}, 3},
                      {"Attic.png", {0, 0, 110, 120, 0, 1}, 0},
                      {"AtticPic.png", {8, -6, 80, 94, 0, 1}, 1},
                      {"AtticBlack.png", {8, -6, 80, 94, 0, 1}, 2}}});
    cases.push_back({CbtnBackPorch::Create(),
                     {{"", {-62, -39, 0.8f, 0.8f, 0, 0}, 3},
                      {"", {-17, 24, 1, 1, 0, 0}, 0},
                      {"BackPorchPic.png", {-37, -6, 74, 90, 0, 1}, 1},
                      {"BackPorch.png", {-45, -2, 102, 114, 0, 1}, 0},
                      {"BackPorchBlack.png", {-37, -6, 74, 90, 0, 1}, 2}}});
    cases.push_back({CbtnBalcony::Create(),
                     {{"", {-42, -41, 0.8f, 0.8f, 0, 0}, 3},  // its key of time 0, a pixel off the build
                      {"", {51, 37, 1, 1, 0, 0}, 3},
                      {"BalconyBlack.png", {5, -4, 106, 98, 0, 1}, 2},
                      {"Balcony.png", {0, 0, 136, 126, 0, 1}, 0},
                      {"BalconyPic.png", {5, -4, 106, 98, 0, 1}, 0}}});
    cases.push_back({CbtnPergola::Create(),
                     {{"", {70, -43, 0.8f, 0.8f, 0, 0}, 3},
                      {"", {107, 37, 1, 1, 0, 0}, 3},
                      {"PergolaBlack.png", {98, -13, 90, 102, 0, 1}, 2},
                      {"Pergola.png", {91, -9, 120, 130, 0, 1}, 0},
                      {"PergolaPic.png", {98, -13, 90, 102, 0, 1}, 1}}});
    for (Case& c : cases) {
        const auto& children = c.button->GetChildren();
        ASSERT_EQ(children.size(), c.parts.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(ImageOf(children[i].Get()) + " child " + std::to_string(i));
            const Part& part = c.parts[i];
            // The label and the place have no image, so they are compared with an empty name.
            EXPECT_EQ(ImageOf(children[i].Get()), part.image.empty() ? "" : kRooms + part.image);
            EXPECT_EQ(PoseOf(*children[i]), part.pose);
            EXPECT_EQ(children[i]->GetLayer(), part.layer);
        }
        c.button->Destroy();
    }
}

TEST_F(RoomButtonsTest, HoverUncoversThePictureAndShowsTheName) {
    THolder<CbtnAttic> attic = CbtnAttic::Create();
    const auto& children = attic->GetChildren();
    const auto& name = children[0];
    const auto& silhouette = children[4];
    const auto& frame = children[2];

    attic->OnMouseEnter();
    // At 0.125 s the silhouette and the name are both at 0.5, and at 0.25 s they are at 0 and 1.
    // So the hover look fades linearly over 0.25 s while the frame stays opaque.
    Play(0.125f, 0.025f);
    EXPECT_NEAR(silhouette->GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(name->GetAlpha(), 0.5f, 1e-4f);
    Play(0.125f, 0.025f);
    EXPECT_NEAR(silhouette->GetAlpha(), 0, 1e-4f);
    EXPECT_NEAR(name->GetAlpha(), 1, 1e-4f);
    EXPECT_EQ(frame->GetAlpha(), 1);

    // A press and a release show nothing of their own.
    attic->OnMouseDown({0, 0}, 1);
    Play(0.3f);
    attic->OnMouseUp({0, 0}, 1);
    Play(0.3f);
    EXPECT_NEAR(silhouette->GetAlpha(), 0, 1e-4f);
    EXPECT_NEAR(name->GetAlpha(), 1, 1e-4f);

    attic->OnMouseLeave();
    Play(0.3f);
    // After leaving, the button stops with the silhouette opaque and the name hidden again.
    EXPECT_FALSE(attic->IsPlaying());
    EXPECT_EQ(silhouette->GetAlpha(), 1);
    EXPECT_EQ(name->GetAlpha(), 0);

    // Leaving during the hover-in fades back from the lit look.
    attic->OnMouseEnter();
    Play(0.1f);
    attic->OnMouseLeave();
    // Leaving after 0.1 s starts from the full hover look, not from the partial one. 0.05 of 0.25
    // s gives a silhouette of 0.2 and a name of 0.8.
    Play(0.05f);
    EXPECT_NEAR(silhouette->GetAlpha(), 0.2f, 1e-4f);
    EXPECT_NEAR(name->GetAlpha(), 0.8f, 1e-4f);
    attic->Destroy();
}

TEST_F(RoomButtonsTest, BalconyPlaceMovesOverTheTimeline) {
    THolder<CbtnBalcony> balcony = CbtnBalcony::Create();
    THolder<Core::CComponent> place = balcony->GetPlace();
    // The place moves linearly by (-4, -4) over the timeline: (51, 37), then (49, 35) at half,
    // then (47, 33) at the end.
    EXPECT_EQ(place->GetPosition(), Core::Vector2(51, 37));
    balcony->SetProgress(0.5f);
    EXPECT_EQ(place->GetPosition(), Core::Vector2(49, 35));
    balcony->SetProgress(1);
    EXPECT_EQ(place->GetPosition(), Core::Vector2(47, 33));
    EXPECT_EQ(ImageOf(balcony->GetPicture().Get()), kRooms + "BalconyBlack.png");
    balcony->Destroy();
}

TEST_F(RoomButtonsTest, BareBaseAnswersEmptyParts) {
    // A base built without parts answers empty holders from all three getters.
    THolder<CRoomButtonBase> bare(new CRoomButtonBase());
    EXPECT_FALSE(bare->GetNameLabel());
    EXPECT_FALSE(bare->GetPlace());
    EXPECT_FALSE(bare->GetPicture());
}

}  // namespace
