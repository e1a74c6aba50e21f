/*
 * Round-trips records through the game's streams inside a temporary folder. The folder is made the
 * content root for the object's lifetime, so relative stream names land in it. Write hands an open
 * output stream to a callback, closes it and returns the file's bytes. Reader stores bytes under a
 * name and returns an input stream already opened on them. WriteRecord and ReadRecord wrap these
 * for types with Write and Read members.
 */
#pragma once
// Writes records through the game's own output stream into a temporary
// content folder and reads them back through the input stream.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/io/DataInputStream.h"
#include "core/io/DataOutputStream.h"
#include "game/data/RecordStream.h"
#include "support/TestSupport.h"

using Bytes = std::vector<std::uint8_t>;

class RecordFiles {
public:
    TestSupport::TempDir dir;
    TestSupport::ContentRootScope root{dir.Path()};

    Bytes Write(const std::function<void(const OutStream&)>& write, const std::wstring& name = L"out.bin") {
        OutStream out = Core::CDataOutputStream::Create();
        out->Open(name);
        write(out);
        out->Close();
        std::ifstream file(dir.Path() / std::filesystem::path(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    template <class T>
    Bytes WriteRecord(const T& record) {
        return Write([&](const OutStream& out) { record.Write(out); });
    }

    InStream Reader(const Bytes& bytes, const std::string& name = "in.bin") {
        dir.Write(name, std::string(bytes.begin(), bytes.end()));
        InStream in = Core::CDataInputStream::Create();
        in->Open(std::wstring(name.begin(), name.end()));
        return in;
    }

    template <class T>
    T ReadRecord(const Bytes& bytes) {
        T record;
        record.Read(Reader(bytes));
        return record;
    }
};

// Little-endian byte helpers for hand-made files.
inline void PutU32(Bytes& b, uint32_t v) {
    // Least significant byte first: 0x01020304 is pushed as 04 03 02 01.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutF32(Bytes& b, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(b, v);
}
