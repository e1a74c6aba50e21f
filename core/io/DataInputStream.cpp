/*
 * Opens a file by resolving its name and reading it whole into the memory cursor, where all later
 * reads and count checks run.
 */
#include "core/io/DataInputStream.h"

#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace Core {

THolder<IDataInputStream> CDataInputStream::Create() { return THolder<IDataInputStream>(new CDataInputStream()); }

bool CDataInputStream::Open(const std::wstring& name) {
    const std::string narrowName = Platform::WideToUtf8(name);
    // Cleared first, so a failed open leaves an unopened stream under the new name, and its reads
    // give zeros.
    ClearData(narrowName);
    auto path = Platform::ResolvePath(name);  // a miss is reported by the resolver
    if (!path) return false;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!Platform::ReadWholeFile(*path, bytes, error)) {
        ReportFault(Platform::ContentFileLine(narrowName, error));
        return false;
    }
    SetData(std::move(bytes), narrowName);
    return true;
}

}  // namespace Core
