// "gamedata.bin": the start-up read of the game's static data.
#include "FuzzSupport.h"
#include "game/data/GameData.h"
#include "game/data/GameDataFile.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    Fuzz::WriteContent("gamedata.bin", Fuzz::AsString(data, size));
    CGameData read;
    ReadGameDataFile(read, kGameDataFile);
    return 0;
}
