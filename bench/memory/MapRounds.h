#pragma once
// The mansion and the rooms map, one after the other, many rounds: the real
// application (RunGame, as `main` runs it) in this process on the OpenGL
// engine (under the offscreen driver) and the sample content. A probe around
// the game's frame plays a new game's way to the mansion through the screens'
// own handlers (the intro skipped, a name given when the welcome asks, the
// story's lines clicked through); then each round leaves the mansion for the
// rooms map with the play button's handler and comes back with the map's
// back button's, after 90 frames on each screen alone (a story line that
// comes up on the mansion is clicked through first). The resident set is
// read every frame: per round, the map's low point (the map alone) and the
// mansion's peak (its frames, its fades in and out included), and the heap
// in use as the map is left. Memory kept per visit shows as a low point that
// climbs from round to round; with the heap in use flat, what climbs is
// freed memory the allocator did not hand back.

namespace Bench {

// Runs the rounds and prints a row per round, then the growth of the map's
// low point from round 5 to the last. 0 when every round was measured.
// With `stamps`, each row is followed by "map stamp <round> <from> <to>
// <low>": the seconds since the epoch (CLOCK_REALTIME) between which the
// map's low point was taken, so that a sampler outside the process can take
// its own low point over the same time.
int MeasureMapRounds(int rounds, bool stamps);

}  // namespace Bench
