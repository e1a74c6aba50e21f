#pragma once
// The reference-counted stream interfaces: created unopened by a static
// Create, opened by name, read or written with the typed operations of
// CInputStream / COutputStream, closed when the last holder goes.

#include <string>

#include "core/io/InputStream.h"
#include "core/io/OutputStream.h"
#include "core/tree/RefCount.h"

namespace Core {

class IDataInputStream : public CRefCount, public CInputStream {
public:
    bool Open(const wchar_t* name) { return Open(std::wstring(name ? name : L"")); }
    // True when the stream can be read; on false every read gives zeros.
    virtual bool Open(const std::wstring& name) = 0;
    // Reads and drops single bytes; returns the number of one-byte reads
    // made, which at the end of the data is one more than the bytes skipped.
    virtual int Skip(int count) = 0;
};

class IDataOutputStream : public CRefCount, public COutputStream {
public:
    // Creates the file, or empties an existing one; true when it is open.
    virtual bool Open(const std::wstring& name) = 0;
    // Flushes and closes the file; false when no file was open, or when any
    // write, the flush or the close failed (reported with the file's name).
    // Writing afterwards has no effect.
    virtual bool Close() = 0;
    // Writes count zero bytes; returns the count written.
    virtual int WriteZeros(int count) = 0;
};

}  // namespace Core
