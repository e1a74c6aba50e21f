#include "game/data/GameDataFile.h"

#include "core/io/DataInputStream.h"
#include "game/data/GameData.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace {

// The caller that asks for the reason shows it itself; any other gets the
// report here. A damaged stream has named the file already.
bool Refuse(CGameData& data, const std::string& name, const std::string& reason, std::string* error,
            bool reported = false) {
    if (error) *error = Platform::ContentFileLine(name, reason);
    else if (!reported) Platform::ReportContentFile(name, reason);
    data = CGameData();
    return false;
}

}  // namespace

bool ReadGameDataFile(CGameData& data, const std::wstring& path, std::string* error) {
    const std::string name = Platform::WideToUtf8(path);
    if (!Platform::FindPath(name)) return Refuse(data, name, "the file is missing", error);
    Core::THolder<Core::IDataInputStream> opened = Core::CDataInputStream::Create();
    Core::THolder<Core::CMemoryInputStream> in = Core::HolderDynamicCast<Core::CMemoryInputStream>(opened);
    if (!in || !in->Open(path)) return Refuse(data, name, "the file cannot be opened", error);
    CGameData read;
    read.Read(opened);
    if (in->IsDamaged()) return Refuse(data, name, "a count runs past the end", error, true);
    // A file that held nothing is no data, whatever reading zeros made of it.
    if (in->EndMet() && read == CGameData()) return Refuse(data, name, "the file is empty or cut short", error);
    if (in->EndMet()) Platform::ReportContentFile(name, "cut short; the game runs on what it holds");
    data = std::move(read);
    return true;
}
