#pragma once
// A trivia level: the questions and the check state each answer must have.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/OptionalRange.h"
#include "game/data/RewardInfo.h"

struct CTriviaQuestionInfo {
    std::vector<int32_t> Answers;  // 1 checked, 0 unchecked

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTriviaQuestionInfo&) const = default;
};

struct CTriviaPuzzleLevelInfo {
    std::vector<CTriviaQuestionInfo> Questions;
    CRewardInfo Reward;  // the base of the reward

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTriviaPuzzleLevelInfo&) const = default;
};
