/*
 * Runs the piano memory game. Start builds a keyboard whose width grows with the level, then
 * shuffles the candle numbers over all the keys. A click plays the key's press and note and either
 * lights that key's candle or puts all candles out. Keys are identified by one number: white keys
 * from 0, black keys from kFirstBlackKey, and m_candleNumbers is indexed the same way. The game is
 * won when kCandles distinct candles are lit without a wrong key in between.
 */
#include "minigames/piano/PianoMemoryMiniGameCore.h"

#include "core/sound/SoundActions.h"
#include "game/data/GameData.h"
#include "platform/Random.h"

namespace {

// The white keys (0-based from the left) that have no black key beside
// them: the gaps between the groups of two and three black keys.
bool HasBlackKey(int32_t whiteKey) { return whiteKey != 0 && whiteKey != 3 && whiteKey != 7 && whiteKey != 10; }

constexpr int kBlackKeyLayer = 100;

}  // namespace

CPianoMemoryMiniGameCore::CPianoMemoryMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {
    Core::THolder<Anims::CpianoMainAnim> main = Anims::CpianoMainAnim::Create();
    m_piano = main->GetPianoAnim();
    GetRoot()->AddChild(main);
}

const CPianoMemoryLevelInfo* CPianoMemoryMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.PianoMemory, "Piano", kLevels);
}

CRewardInfo CPianoMemoryMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CPianoMemoryMiniGameCore::Start() {
    if (!GetLevelInfo()) return;
    // Reset puts the candles out but does not rebuild the keyboard, so the candle positions stay
    // the same until Start runs again.
    m_litFlags.assign(kCandles, false);
    BuildKeyboard();
    AssignCandles();
    CMiniGameCoreBase::Start();
}

void CPianoMemoryMiniGameCore::BuildKeyboard() {
    const int32_t keys = GetLevel() + kWhiteKeysAtLevel0;
    const float half = static_cast<float>(keys) / 2 * kKeyWidth;
    // Both cursors start half the keyboard to the left. AddKeys advances them before it places a
    // key, so the first white key lies one key width right of that start.
    m_whiteCursor = m_piano->GetWhiteKeyPlace()->GetPosition() - Core::Vector2(half, 0);
    m_blackCursor = m_piano->GetBlackKeyPlace()->GetPosition() - Core::Vector2(half, 0);
    Core::THolder<Core::CSprite> keyboard = m_piano->GetPianoPart();
    keyboard->SetScale(2 * half + 7, keyboard->GetScale().y);
    for (int32_t i = 0; i < keys; ++i) AddKeys(1, HasBlackKey(i) ? 1 : 0);
}

void CPianoMemoryMiniGameCore::AddKeys(int32_t whiteCount, int32_t blackCount) {
    for (int32_t i = 0; i < whiteCount; ++i) {
        m_whiteCursor.x += kKeyWidth;
        m_blackCursor.x += kKeyWidth;
        Core::THolder<Anims::CpianoKey> key = Anims::CpianoKey::Create();
        key->SetPosition(m_whiteCursor);
        GetRoot()->AddChild(key);
        m_whiteKeys.push_back(key);
    }
    for (int32_t i = 0; i < blackCount; ++i) {
        Core::THolder<Anims::CpianoKeyBlack> key = Anims::CpianoKeyBlack::Create();
        key->SetLayer(kBlackKeyLayer);  // above the white keys
        // A black key takes the black cursor just after its white key has advanced it, so it sits
        // at the same x offset as that white key.
        key->SetPosition(m_blackCursor);
        GetRoot()->AddChild(key);
        m_blackKeys.push_back(key);
    }
}

void CPianoMemoryMiniGameCore::AssignCandles() {
    m_candleNumbers.assign(kMaxWhiteKeys + kMaxBlackKeys, kNoCandle);
    const std::size_t white = m_whiteKeys.size();
    // The deal holds one entry per key, with the candles 1 to kCandles at its front, so the level
    // needs at least kCandles keys. After the shuffle, the keys left at kNoCandle are the wrong
    // keys.
    std::vector<int32_t> deal(white + m_blackKeys.size(), kNoCandle);
    for (int32_t candle = 1; candle <= kCandles; ++candle) deal[static_cast<std::size_t>(candle - 1)] = candle;
    Platform::Shuffle(deal.begin(), deal.end());
    for (std::size_t j = 0; j < white; ++j) m_candleNumbers[j] = deal[j];
    // Black keys are stored from kFirstBlackKey, not straight after the whites, so each key number
    // indexes m_candleNumbers the same way GetKeyAtPos reports it.
    for (std::size_t i = 0; i < m_blackKeys.size(); ++i) m_candleNumbers[kFirstBlackKey + i] = deal[white + i];
}

int32_t CPianoMemoryMiniGameCore::GetKeyAtPos(Core::Vector2 point) {
    // Black keys lie over the white ones, so they are asked first.
    for (std::size_t i = 0; i < m_blackKeys.size(); ++i)
        if (m_blackKeys[i]->HitTest(point)) return kFirstBlackKey + static_cast<int32_t>(i);
    for (std::size_t j = 0; j < m_whiteKeys.size(); ++j)
        if (m_whiteKeys[j]->HitTest(point)) return static_cast<int32_t>(j);
    return -1;
}

Core::THolder<Core::CActionBase> CPianoMemoryMiniGameCore::PlayNote(int32_t note) {
    return Core::CActionsPlaySound::Create(1, "note" + std::to_string(note), false, 0);
}

void CPianoMemoryMiniGameCore::OnClick(Core::Vector2 position) {
    const int32_t key = GetKeyAtPos(position);
    if (key < 0) return;
    if (key >= kFirstBlackKey) m_blackKeys[static_cast<std::size_t>(key - kFirstBlackKey)]->PlayPress();
    else m_whiteKeys[static_cast<std::size_t>(key)]->PlayPress();
    // Notes 1 to 14 are the white keys, 15 to 24 the black ones.
    RunAction(PlayNote(key + 1));

    // Candles can be found in any order.
    const int32_t candle = m_candleNumbers[static_cast<std::size_t>(key)];
    if (candle == kNoCandle) {
        // A wrong key only puts the candles out: the notes still sounding go on.
        PutCandlesOut();
        return;
    }
    LightCandle(candle);
    if (m_litCount == kCandles) {
        SetState(Won);
        OnComplete();
    }
}

void CPianoMemoryMiniGameCore::LightCandle(int32_t candle) {
    const std::size_t index = static_cast<std::size_t>(candle - 1);
    // Pressing the key of a candle that is already lit does nothing more, so a repeat neither
    // counts twice nor counts as a mistake.
    if (m_litFlags.at(index)) return;
    ++m_litCount;
    m_litFlags[index] = true;
    if (auto light = Core::HolderDynamicCast<Anims::CCandleLight>(m_piano->GetCandleLights().at(index)))
        light->PlayLight();
    // The sound plays even when the part is not a candle light.
    Core::PlaySound("piano_light", false, 0);
}

void CPianoMemoryMiniGameCore::PutCandlesOut() {
    // Every light is stopped and rewound, and the lit flags are cleared, so the next candle starts
    // the count again from 1.
    m_litCount = 0;
    for (const auto& part : m_piano->GetCandleLights()) {
        if (auto light = Core::HolderDynamicCast<Anims::CCandleLight>(part)) {
            light->Stop();
            light->SetProgress(0);
        }
    }
    m_litFlags.assign(kCandles, false);
}

void CPianoMemoryMiniGameCore::Reset() {
    ClearWorkers();
    PutCandlesOut();
}

void CPianoMemoryMiniGameCore::OnComplete() {
    // Each level opens the drawer with its own index, when the piano has one, and the input locks
    // either way.
    const Anims::PartList& drawers = m_piano->GetDrawers();
    const std::size_t level = static_cast<std::size_t>(GetLevel());
    // A refused level (no drawer) can still be won by the cheat key.
    if (GetLevel() >= 0 && level < drawers.size())
        if (auto drawer = Core::HolderDynamicCast<Core::CAnimation>(drawers[level])) drawer->Play();
    SetInputLock(true);
}
