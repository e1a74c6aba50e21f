#pragma once
// Thinning out a level's bonus objects at its start: the objects of a kind
// are shuffled and all but `keep` of them leave the level (out of the
// object list and the scene). A level opened from the command line keeps
// every one, for testing.

namespace ISpy {

class CISpyBoard;

// Returns how many objects of the kind the level had.
int ThinOutObjects(CISpyBoard& board, const char* kind, int keep);

}  // namespace ISpy
