/*
 * Stores a path as a point count, the points, then the name; Read mirrors Write's order.
 */
#include "game/data/FlyPathInfo.h"

void CFlyPathInfo::Read(InStream in) {
    Points.assign(in->ReadCount(9), Core::Vector2());
    for (Core::Vector2& point : Points) RecordIo::ReadPoint(in, point);
    in->ReadString(Name);
}

void CFlyPathInfo::Write(OutStream out) const {
    RecordIo::WriteCount(out, Points.size());
    for (const Core::Vector2& point : Points) RecordIo::WritePoint(out, point);
    out->WriteString(Name);
}
