/*
 * Stores one slot's level record, its cell, position and held pipe.
 */
#include "minigames/pipes/PipeSlot.h"

CPipeSlot::CPipeSlot(const CPipeSlotInfo& record, Core::Vector2 position, float column, float row)
    : m_column(column), m_row(row), m_position(position), m_turn(record.Orientation), m_name(record.PieceName) {}
