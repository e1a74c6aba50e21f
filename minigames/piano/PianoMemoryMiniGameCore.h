#pragma once
// The piano memory game: a keyboard under six candles. Six
// keys, drawn when the level starts, each light one candle; any other key
// puts every candle out. The numbering stays for the whole game, so what
// the player learnt stays true. Six burning candles open the level's
// drawer: won. Every key plays its own note; notes may overlap.

#include <cstdint>
#include <vector>

#include "anims/minigames2/Piano.h"
#include "core/actions/ActionBase.h"
#include "game/data/minigames/PianoMemoryLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"

class CPianoMemoryMiniGameCore : public CMiniGameCoreBase {
public:
    // Level L has L + 7 white keys; there is a drawer for levels 0 to 7.
    static constexpr int32_t kLevels = 8;
    static constexpr int32_t kWhiteKeysAtLevel0 = 7;
    static constexpr int32_t kMaxWhiteKeys = 14;
    static constexpr int32_t kMaxBlackKeys = 10;
    static constexpr int32_t kCandles = 6;
    static constexpr float kKeyWidth = 48;
    // Black key i has key index kFirstBlackKey + i.
    static constexpr int32_t kFirstBlackKey = kMaxWhiteKeys;
    static constexpr int32_t kNoCandle = -1;

    // Makes the piano scene and puts it under the root.
    explicit CPianoMemoryMiniGameCore(int32_t level);

    // Puts every candle out; the keys keep their candles.
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2 position) override;
    // Opens the level's drawer and locks the input.
    void OnComplete() override;
    CRewardInfo GetReward() override;

    void BuildKeyboard();
    void AddKeys(int32_t whiteCount, int32_t blackCount);
    void AssignCandles();
    // The key index under the point (black keys first), or -1.
    int32_t GetKeyAtPos(Core::Vector2 point);
    // Plays "note" + number and finishes when the note has ended.
    Core::THolder<Core::CActionBase> PlayNote(int32_t note);
    void LightCandle(int32_t candle);
    // Null when the level cannot be played.
    const CPianoMemoryLevelInfo* GetLevelInfo();

    Core::THolder<Anims::CpianoAnim> GetPiano() const { return m_piano; }
    // By key index: the candle (1 to 6) the key lights, or -1.
    const std::vector<int32_t>& GetCandleNumbers() const { return m_candleNumbers; }
    int32_t GetLitCount() const { return m_litCount; }
    const std::vector<bool>& GetLitFlags() const { return m_litFlags; }
    const std::vector<Core::THolder<Anims::CpianoKey>>& GetWhiteKeys() const { return m_whiteKeys; }
    const std::vector<Core::THolder<Anims::CpianoKeyBlack>>& GetBlackKeys() const { return m_blackKeys; }

private:
    void PutCandlesOut();

    Core::THolder<Anims::CpianoAnim> m_piano;
    std::vector<int32_t> m_candleNumbers;
    int32_t m_litCount = 0;
    std::vector<bool> m_litFlags;
    std::vector<Core::THolder<Anims::CpianoKey>> m_whiteKeys;
    std::vector<Core::THolder<Anims::CpianoKeyBlack>> m_blackKeys;
    Core::Vector2 m_whiteCursor;
    Core::Vector2 m_blackCursor;
};
