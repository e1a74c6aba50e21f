#pragma once
// The binary output file stream. A failed open, write, flush or close is
// never reported as success: Write returns the bytes really written, and
// Close returns false (with a report naming the file) when anything failed.

#include <cstdio>
#include <string>

#include "core/io/DataStream.h"
#include "core/tree/Holder.h"

namespace Core {

class CDataOutputStream : public IDataOutputStream {
public:
    static THolder<IDataOutputStream> Create();
    ~CDataOutputStream() override;

    bool Open(const std::wstring& name) override;
    bool Close() override;
    int WriteZeros(int count) override;
    int Write(const void* data, int count) override;

protected:
    CDataOutputStream() = default;

private:
    void Fail(const std::string& what);

    std::FILE* m_file = nullptr;
    bool m_failed = false;
    std::string m_name;
};

}  // namespace Core
