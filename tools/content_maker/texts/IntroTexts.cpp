// Document "Intro": the intro's panels and the outro's pages ({0}, where
// present, is the player's name).
#include "TextDocuments.h"

namespace ContentMaker {

TextDocument IntroTexts() {
    return {"Intro",
            {
                {"IntroPanel_1_1", "Far out on the coast stands an old mansion"},
                {"IntroPanel_1_2", "Once it was the pride of the bay"},
                {"IntroPanel_2_1", "But years passed, and nobody came to visit"},
                {"IntroPanel_3_1", "Dust settled on every shelf and the garden grew wild"},
                {"IntroPanel_4_1", "Then a letter arrived with a key inside"},
                {"IntroPanel_4_2", "The mansion was waiting for a new keeper"},
                {"IntroPanel_6_1", "Bill, the old caretaker, was still there"},
                {"IntroPanel_6_2", "He had kept the door open all those years"},
                {"IntroPanel_6_3", "Now the work could begin!"},
                {"Outro_1", "The mansion shines again"},
                // The photos' captions do not wrap: their lines break here, so
                // that each stays on its photo (752 pixels wide, the second's
                // starting 220 pixels short of its right edge).
                {"Outro_2", "Visitors come from all\nalong the coast"},
                {"Outro_3_1", "The garden is in full bloom"},
                {"Outro_3_2", "Children play by the fountain"},
                {"Outro_4_1", "Every room has its story"},
                {"Outro_4_2", "And every story has been heard"},
                {"Outro_5", "Bill smiles from the porch"},
                {"Outro_6", "Thank you, {0},\nfor bringing the mansion\nback to life!"},
                {"Outro_7", "The market is busy every day"},
                {"Outro_8", "Old friends return"},
                {"Outro_9", "New friends arrive"},
                {"Outro_10", "The lights are on in every window"},
                {"Outro_11", "The sea sparkles in the evening sun"},
                {"Outro_12", "The puzzles wait for the next guest"},
                {"Outro_13", "The attic holds no more secrets"},
                {"Outro_14", "The house is a home again"},
                {"Outro_15", "Come back soon, {0}!"},
                {"Outro_16", "The end"},
            }};
}

}  // namespace ContentMaker
