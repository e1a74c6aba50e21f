#pragma once
// A looping music track or ambience that a screen starts from a list of
// names and later stops: the record remembers which one plays, so the stop
// fades exactly that one.

#include <cstdint>
#include <string>

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"

struct CCurrentSound {
    std::string Name;  // the loop that plays; empty when none
    int32_t Kind = 0;  // 2 music, anything else ambient
};

// Picks one of the ";"-separated names at random, stores it with the kind
// and returns the action that plays it looping with a 2 second fade-in. An
// empty list gives the null action (it finishes at once) and leaves the record.
Core::THolder<Core::CActionBase> MakePlayCurrentSoundAction(CCurrentSound& record, const std::string& names,
                                                            int32_t kind);

// The action that fades out the record's loop (music 1 second, ambience
// 0.5 second); clears the name at once. Without a name, the null action.
Core::THolder<Core::CActionBase> MakeStopCurrentSoundAction(CCurrentSound& record);
