/*
 * Holds the shared field encodings for records: floats as raw bytes, points with a leading byte,
 * and counted lists of numbers or texts. Each writer is the exact mirror of its reader, so a
 * record written here reads back field for field. List readers size their vector from the stream's
 * checked ReadCount before filling it in place.
 */
#include "game/data/RecordStream.h"

namespace RecordIo {

// Copies sizeof(float) bytes straight into the float's memory, with no byte-order conversion in
// this code.
void ReadFloat(const InStream& in, float& value) { in->Read(&value, sizeof value); }

void WriteFloat(const OutStream& out, float value) { out->Write(&value, sizeof value); }

void ReadPoint(const InStream& in, Core::Vector2& point) {
    // The leading byte's value is dropped, and the writer always emits 0 in its place.
    in->ReadByte();
    ReadFloat(in, point.x);
    ReadFloat(in, point.y);
}

void WritePoint(const OutStream& out, const Core::Vector2& point) {
    out->WriteByte(0);
    WriteFloat(out, point.x);
    WriteFloat(out, point.y);
}

// The count goes out as an unsigned 32-bit value, matching what ReadCount reads back.
void WriteCount(const OutStream& out, size_t count) { out->WriteUInt32(static_cast<uint32_t>(count)); }

void ReadInt32List(const InStream& in, std::vector<int32_t>& list) {
    // Four is the least number of bytes each element takes, which lets ReadCount reject a count
    // the remaining stream could not hold before the vector is sized.
    list.assign(in->ReadCount(4), 0);
    for (int32_t& value : list) value = in->ReadInt32();
}

void WriteInt32List(const OutStream& out, const std::vector<int32_t>& list) {
    WriteCount(out, list.size());
    for (int32_t value : list) out->WriteInt32(value);
}

void ReadTextList(const InStream& in, std::vector<std::string>& list) {
    // Each string takes at least one byte, so one is the minimum passed to ReadCount.
    list.assign(in->ReadCount(1), std::string());
    for (std::string& text : list) in->ReadString(text);
}

void WriteTextList(const OutStream& out, const std::vector<std::string>& list) {
    WriteCount(out, list.size());
    for (const std::string& text : list) out->WriteString(text);
}

}  // namespace RecordIo
