#pragma once
// The element records of a player's saved progress: level results, quest
// states, inventory items, named integers and statistics.

#include <cstdint>
#include <string>

#include "game/data/RecordStream.h"

struct CLevelResult {
    bool Won = false;
    int32_t Kind = 0;  // 0 regular, 1 special task, 2 mini-game, 3 shop level
    float Money = 0;
    std::string Key;   // the level's key; the map files the result under it
    int32_t LevelNumber = 0;
    float ReservedFloat = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CLevelResult&) const = default;
};

enum QuestStatus : int32_t { QuestHidden = 0, QuestOffered = 1, QuestAccepted = 2, QuestCompleted = 3 };

struct CQuestState {
    int32_t OfferedAt = 0;  // RegularLevelsCompleted when offered
    int32_t Collected = 0;
    int32_t QuestIndex = 0;
    int32_t Status = QuestHidden;
    int32_t Required = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CQuestState&) const = default;
};

struct CInventoryItem {
    std::wstring Name;
    int32_t Value = 0;  // worth in money

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CInventoryItem&) const = default;
};

struct CNamedInt {
    std::string Name;
    int32_t Value = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CNamedInt&) const = default;
};

struct CStatValue {
    std::string Name;
    float Value = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CStatValue&) const = default;
};
