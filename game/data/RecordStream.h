#pragma once
// The field encodings that the records of "gamedata.bin" and of the save
// file share beyond the stream's own typed readers and writers: floats as
// their raw bytes, points, and lists. Counts go through the stream's checked
// ReadCount, so a damaged count allocates nothing and marks the stream.

#include <cstdint>
#include <string>
#include <vector>

#include "core/io/DataStream.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

using InStream = Core::THolder<Core::IDataInputStream>;
using OutStream = Core::THolder<Core::IDataOutputStream>;

namespace RecordIo {

// Floats travel as their four raw bytes.
void ReadFloat(const InStream& in, float& value);
void WriteFloat(const OutStream& out, float value);

// A point: a byte written as 0 and ignored when read, then x and y.
void ReadPoint(const InStream& in, Core::Vector2& point);
void WritePoint(const OutStream& out, const Core::Vector2& point);

void WriteCount(const OutStream& out, size_t count);

// A list of records: count, resize to default elements, read each in place.
template <class T>
void ReadList(const InStream& in, std::vector<T>& list, uint32_t minElementBytes = 1) {
    uint32_t count = in->ReadCount(minElementBytes);
    list.clear();
    list.resize(count);
    for (T& element : list) element.Read(in);
}

template <class T>
void WriteList(const OutStream& out, const std::vector<T>& list) {
    WriteCount(out, list.size());
    for (const T& element : list) element.Write(out);
}

void ReadInt32List(const InStream& in, std::vector<int32_t>& list);
void WriteInt32List(const OutStream& out, const std::vector<int32_t>& list);
void ReadTextList(const InStream& in, std::vector<std::string>& list);
void WriteTextList(const OutStream& out, const std::vector<std::string>& list);

}  // namespace RecordIo
