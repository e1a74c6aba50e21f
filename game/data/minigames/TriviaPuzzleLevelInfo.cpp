/*
 * Streams trivia levels: each question is just its answer list, and the level is its question list
 * followed by the reward.
 */
#include "game/data/minigames/TriviaPuzzleLevelInfo.h"

void CTriviaQuestionInfo::Read(InStream in) {
    RecordIo::ReadInt32List(in, Answers);
}

void CTriviaQuestionInfo::Write(OutStream out) const {
    RecordIo::WriteInt32List(out, Answers);
}

void CTriviaPuzzleLevelInfo::Read(InStream in) {
    RecordIo::ReadList(in, Questions);
    Reward.Read(in);
}

void CTriviaPuzzleLevelInfo::Write(OutStream out) const {
    RecordIo::WriteList(out, Questions);
    Reward.Write(out);
}
