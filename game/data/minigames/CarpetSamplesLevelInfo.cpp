/*
 * Reads and writes a carpet samples level: the board size, the pair count, the reward and then the
 * single-sample count.
 */
#include "game/data/minigames/CarpetSamplesLevelInfo.h"

void CCarpetSamplesLevelInfo::Read(InStream in) {
    BoardSize.Read(in);
    Pairs = in->ReadInt32();
    Reward.Read(in);
    SingleSamples = in->ReadInt32();
}

void CCarpetSamplesLevelInfo::Write(OutStream out) const {
    BoardSize.Write(out);
    out->WriteInt32(Pairs);
    Reward.Write(out);
    out->WriteInt32(SingleSamples);
}
