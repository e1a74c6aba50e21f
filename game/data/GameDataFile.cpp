#include "game/data/GameDataFile.h"

#include "core/io/DataInputStream.h"
#include "game/data/GameData.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace {

// The caller that asks for the line shows it itself; any other gets the
// report here.
bool Refuse(CGameData& data, const std::string& line, std::string* error) {
    if (error) *error = line;
    data = CGameData();
    return false;
}

bool Refuse(CGameData& data, const std::string& name, const std::string& reason, std::string* error) {
    if (!error) Platform::ReportContentFile(name, reason);
    return Refuse(data, Platform::ContentFileLine(name, reason), error);
}

}  // namespace

bool ReadGameDataFile(CGameData& data, const std::wstring& path, std::string* error) {
    const std::string name = Platform::WideToUtf8(path);
    if (!Platform::FindPath(name)) return Refuse(data, name, "the file is missing", error);
    Core::THolder<Core::IDataInputStream> opened = Core::CDataInputStream::Create();
    Core::THolder<Core::CMemoryInputStream> in = Core::HolderDynamicCast<Core::CMemoryInputStream>(opened);
    if (!in) return Refuse(data, name, "the file cannot be opened", error);
    // The stream names its own faults; a caller that shows the line gets it instead.
    if (error) in->KeepFaultsQuiet();
    if (!in->Open(path)) return Refuse(data, in->GetFaultLine(), error);
    CGameData read;
    read.Read(opened);
    if (in->IsDamaged()) return Refuse(data, in->GetFaultLine(), error);
    // The data has no header or count of its own: a file that ends early is
    // all that tells a cut one, and none of it is trusted.
    if (in->EndMet())
        return Refuse(data, name, read == CGameData() ? "the file is empty or cut short" : "the file is cut short", error);
    data = std::move(read);
    return true;
}
