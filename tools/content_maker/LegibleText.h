#pragma once
// What the drawn-picture surveys hold every text a player must read to, in
// pixels of the game's 1024 x 768 plane, which a window of that size shows
// one to one (full screen only enlarges it). Both are fixed: no text of the
// game is the yardstick, so none can shrink and take the yardstick with it.

namespace ContentMaker {

// The height of a capital letter's fill (or a digit's, or the tall strokes
// of b, d, h, k and l), within the dark rim round every letter of the
// sample's fonts.
constexpr int ReadableCapHeight = 8;

// The luminance contrast ratio between a text's letters and what lies
// beneath them, as the web's accessibility guidelines ask of text. They
// count a narrow border round a letter as the letter: the better of the
// letters' fill and their rim is what stands out.
constexpr float ReadableContrast = 4.5f;

// A letter that is its rim only reads as an outline: at the sizes the game
// draws its small texts, outlines run heavy and into their neighbours. So
// the letters' own fill stands out from what lies beneath them too, by the
// guidelines' ratio for large text.
constexpr float ReadableFillContrast = 3.0f;

}  // namespace ContentMaker
