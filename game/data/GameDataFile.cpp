#include "game/data/GameDataFile.h"

#include "core/io/DataInputStream.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

bool ReadGameDataFile(CGameData& data, const std::wstring& path) {
    const std::string name = Platform::WideToUtf8(path);
    // A missing file is a normal first state: the game runs on empty tables.
    if (!Platform::FindPath(name)) return false;
    InStream in = Core::CDataInputStream::Create();
    if (!in->Open(path)) return false;
    CGameData read;
    read.Read(in);
    if (in->IsDamaged()) {
        Platform::DebugOutput("The game data file '" + name + "' is damaged; the game runs without its content.\n");
        data = CGameData();
        return false;
    }
    data = std::move(read);
    return true;
}
