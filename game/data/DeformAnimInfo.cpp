/*
 * Serializes deform frames: each grid is a count of columns, then each column's own count and
 * entries, followed by Rows, Time and Columns; an animation is its frame list, then its name.
 */
#include "game/data/DeformAnimInfo.h"

namespace {
// Per-entry sizes given to ReadCount: one for a point, one for a column, whose smallest form is
// its own count.
constexpr uint32_t kPointBytes = 9;
constexpr uint32_t kCountBytes = 4;
}  // namespace

void CDeformKeyFrame::Read(InStream in) {
    ValueGrid.assign(in->ReadCount(kCountBytes), {});
    for (auto& column : ValueGrid) RecordIo::ReadInt32List(in, column);
    DisplacementGrid.assign(in->ReadCount(kCountBytes), {});
    for (auto& column : DisplacementGrid) {
        column.assign(in->ReadCount(kPointBytes), Core::Vector2());
        for (Core::Vector2& point : column) RecordIo::ReadPoint(in, point);
    }
    // Rows and Columns come from the file, not from the grids; nothing here checks them against
    // the grid sizes.
    Rows = in->ReadInt32();
    RecordIo::ReadFloat(in, Time);
    Columns = in->ReadInt32();
}

void CDeformKeyFrame::Write(OutStream out) const {
    RecordIo::WriteCount(out, ValueGrid.size());
    for (const auto& column : ValueGrid) RecordIo::WriteInt32List(out, column);
    RecordIo::WriteCount(out, DisplacementGrid.size());
    for (const auto& column : DisplacementGrid) {
        RecordIo::WriteCount(out, column.size());
        for (const Core::Vector2& point : column) RecordIo::WritePoint(out, point);
    }
    out->WriteInt32(Rows);
    RecordIo::WriteFloat(out, Time);
    out->WriteInt32(Columns);
}

void CDeformAnimInfo::Read(InStream in) {
    RecordIo::ReadList(in, Frames);
    in->ReadString(Name);
}

void CDeformAnimInfo::Write(OutStream out) const {
    RecordIo::WriteList(out, Frames);
    out->WriteString(Name);
}
