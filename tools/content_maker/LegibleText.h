#pragma once
// What the drawn-picture surveys hold every text a player must read to, in
// pixels of the game's 1024 x 768 plane, which a window of that size shows
// one to one (full screen only enlarges it). All are fixed: no text of the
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

// The contrast by which a text at rest must tell its letters' fill from
// what lies beneath them, whatever its rim: below it a pale letter on a
// pale panel shows as its rim alone.
constexpr float DistinctFill = 1.5f;

// On a panel made to carry texts (a board, a dialog, a card), a light
// letter whose fill barely stands out reads as its dark rim, an outline,
// heavy and running into its neighbours at the sizes the game draws its
// small texts: there light letters' own fill stands out by the
// guidelines' ratio for large text.
constexpr float ReadableFillContrast = 3.0f;

}  // namespace ContentMaker
