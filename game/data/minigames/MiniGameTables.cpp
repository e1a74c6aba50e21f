/*
 * Streams every table through ForEachTable, so Read and Write use one shared table order.
 */
#include "game/data/minigames/MiniGameTables.h"

// Each table is read with RecordIo::ReadList, in the order ForEachTable lists them. The stream
// holds no table names, so this order is all that says which list goes to which game.
void CMiniGameTables::Read(InStream in) {
    ForEachTable(*this, [&](auto& table) { RecordIo::ReadList(in, table); });
}

// Writes the tables in the same order Read expects them, so a written block can be read back.
void CMiniGameTables::Write(OutStream out) const {
    ForEachTable(*this, [&](const auto& table) { RecordIo::WriteList(out, table); });
}
