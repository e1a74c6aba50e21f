/*
 * Serializes gameplay constants and answers two range lookups, each a linear scan returning the
 * first matching row, so earlier rows win where ranges overlap.
 */
#include "game/data/GameplaySettings.h"

void CSpecialCardReward::Read(InStream in) {
    // The file stores Last before First.
    Last = in->ReadInt32();
    First = in->ReadInt32();
    RecordIo::ReadFloat(in, Money);
}

void CSpecialCardReward::Write(OutStream out) const {
    out->WriteInt32(Last);
    out->WriteInt32(First);
    RecordIo::WriteFloat(out, Money);
}

void CCardTip::Read(InStream in) {
    Upper = in->ReadInt32();
    RecordIo::ReadFloat(in, Percent);
    Lower = in->ReadInt32();
}

void CCardTip::Write(OutStream out) const {
    out->WriteInt32(Upper);
    RecordIo::WriteFloat(out, Percent);
    out->WriteInt32(Lower);
}

float CGameplaySettings::FindSpecialCardMoney(int32_t levelNumber) const {
    for (const CSpecialCardReward& row : SpecialCardRewards)
        if (row.First <= levelNumber && levelNumber <= row.Last) return row.Money;
    return 0;
}

float CGameplaySettings::FindCardTipPercent(float seconds) const {
    for (const CCardTip& row : CardTips)
        if (static_cast<float>(row.Lower) <= seconds && seconds <= static_cast<float>(row.Upper))
            return row.Percent;
    return 0;
}

void CGameplaySettings::Read(InStream in) {
    RecordIo::ReadFloat(in, ComboStep);
    RecordIo::ReadFloat(in, ComboWindow);
    NoHintsBonus = in->ReadInt32();
    RecordIo::ReadList(in, SpecialCardRewards, 12);
    RecordIo::ReadList(in, CardTips, 12);
}

void CGameplaySettings::Write(OutStream out) const {
    RecordIo::WriteFloat(out, ComboStep);
    RecordIo::WriteFloat(out, ComboWindow);
    out->WriteInt32(NoHintsBonus);
    RecordIo::WriteList(out, SpecialCardRewards);
    RecordIo::WriteList(out, CardTips);
}
