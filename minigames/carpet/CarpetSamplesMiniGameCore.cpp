/*
 * Runs the carpet samples game. Start reads the level, sets the board's origin, shuffles the
 * pattern pool and calls PlaceSamples, which takes pair patterns from the pool's back and single
 * ones from its front and drops each sample on a random free cell. OnClick hit-tests the samples:
 * one without a partner is taken off toward the win, one with a partner costs a lamp and adds a
 * penalty pattern from the pool, changing the count of singles.
 */
#include "minigames/carpet/CarpetSamplesMiniGameCore.h"

#include <numeric>
#include <string>
#include <utility>

#include "anims/minigames2/Memory.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "game/data/GameData.h"
#include "minigames/MiniGameMessage.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "registry/ResourceFolders.h"

namespace {

// A draw of the project generator scaled to 0 .. count - 1.
int32_t Draw(int32_t count) {
    // Multiplying in 64 bits keeps the product from overflowing; with count 5 a draw of RandMax
    // gives RandMax * 5 / (RandMax + 1) = 4, so results stay below count.
    return static_cast<int32_t>(static_cast<int64_t>(Platform::Rand()) * count / (Platform::RandMax + 1));
}

}  // namespace

CCarpetSamplesMiniGameCore::CCarpetSamplesMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CCarpetSamplesLevelInfo* CCarpetSamplesMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.CarpetSamples, "CarpetSamples");
}

CRewardInfo CCarpetSamplesMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CCarpetSamplesMiniGameCore::Start() {
    const CCarpetSamplesLevelInfo* level = GetLevelInfo();
    // An unplayable level leaves the board empty and the base Start uncalled.
    if (!level) return;
    m_wrongClicks = 0;
    m_wallpaper = Anims::CCarpetSampleWallpaper::Create();
    GetRoot()->AddChild(m_wallpaper);
    m_columns = level->BoardSize.First;
    m_rows = level->BoardSize.Second;
    const Core::Vector2 centre = m_wallpaper->GetPlace()->GetPosition();
    // Integer halves put the middle column on the wallpaper's place: with 7 columns the origin is
    // 3 * 82 = 246 pixels to its left, so column 3 sits there.
    m_boardOrigin = centre - Core::Vector2(static_cast<float>(m_columns / 2) * kCellWidth,
                                           static_cast<float>(m_rows / 2) * kCellHeight);

    m_pool.resize(kPatterns);
    std::iota(m_pool.begin(), m_pool.end(), 0);
    // Shuffles the patterns 0 to 31 in place: each position k from 1 up swaps with a drawn
    // position j in 0 .. k.
    for (std::size_t k = 1; k < m_pool.size(); ++k) {
        const std::size_t j = static_cast<std::size_t>(Platform::Rand()) % (k + 1);
        if (j != k) std::swap(m_pool[k], m_pool[j]);
    }
    PlaceSamples();
    m_removed = 0;
    CMiniGameCoreBase::Start();
}

void CCarpetSamplesMiniGameCore::PlaceSamples() {
    const CCarpetSamplesLevelInfo* level = GetLevelInfo();
    if (!level) return;
    m_pairs = level->Pairs;
    m_unpaired = level->SingleSamples;
    if (m_pairs + m_unpaired > m_columns * m_rows || static_cast<int32_t>(m_pool.size()) < m_pairs + m_unpaired) {
        Platform::DebugOutput("Error! Amount of 'patterns' more then can be placed on game board");
        return;
    }
    // Pair patterns leave the pool's back, so they never come again as penalties.
    for (int32_t pair = 0; pair < m_pairs; ++pair) {
        const int32_t pattern = m_pool.back();
        m_pool.pop_back();
        PlaceSample(pattern);
        PlaceSample(pattern);
    }
    // The single patterns stay at the front of the pool.
    for (int32_t k = 0; k < m_unpaired; ++k) PlaceSample(m_pool[static_cast<std::size_t>(k)]);
}

CCarpetSamplesMiniGameCore::Sample CCarpetSamplesMiniGameCore::PlaceSample(int32_t pattern) {
    // Taken-off samples still hold their cells; without this check the draw loop below could find
    // no free cell and never end.
    if (static_cast<int64_t>(m_samples.size()) >= static_cast<int64_t>(m_columns) * m_rows) {
        Platform::DebugOutput(Core::Format(std::string("No free cell left for carpet pattern {0}\n"), pattern));
        return nullptr;
    }
    int32_t column = 0;
    int32_t row = 0;
    do {
        column = Draw(m_columns);
        row = Draw(m_rows);
    } while (IsCellTaken(column, row));
    const Core::Vector2 position =
        m_boardOrigin + Core::Vector2(static_cast<float>(column) * kCellWidth, static_cast<float>(row) * kCellHeight);
    Core::THolder<Core::IContainerR> factory = Anims::CarpetSample::At(static_cast<std::size_t>(pattern));
    if (!factory) return nullptr;
    Sample sample(new CCarpetSample(factory->Create(), position, column, row, pattern));
    m_samples.push_back(sample);
    GetRoot()->AddChild(sample->GetScene());
    return sample;
}

bool CCarpetSamplesMiniGameCore::IsCellTaken(int32_t column, int32_t row) const {
    for (const Sample& sample : m_samples)
        if (sample->GetCell() == std::make_pair(column, row)) return true;
    return false;
}

CCarpetSamplesMiniGameCore::Sample CCarpetSamplesMiniGameCore::FindSampleAt(Core::Vector2 position) const {
    for (const Sample& sample : m_samples)
        if (sample->GetScene()->HitTest(position)) return sample;
    return nullptr;
}

bool CCarpetSamplesMiniGameCore::IsPaired(const Sample& sample) const {
    // A partner is another sample of the same pattern whose scene is still held.
    for (const Sample& other : m_samples)
        if (other != sample && other->HasScene() && other->GetPattern() == sample->GetPattern()) return true;
    return false;
}

void CCarpetSamplesMiniGameCore::OnWrongClick() {
    Core::PlaySound("wrong", false, 0);
    const Anims::PartList& lamps = m_wallpaper->GetLights();
    // The index is read before counting, so the first wrong click closes lamp 0; past the last
    // lamp a click only counts.
    const std::size_t index = static_cast<std::size_t>(m_wrongClicks);
    ++m_wrongClicks;
    if (index < lamps.size())
        if (auto lamp = Core::HolderDynamicCast<Anims::CMemoryLight>(lamps[index])) lamp->PlayClose();
    // Equality fails the game once, on the third wrong click.
    if (m_wrongClicks == kWrongClicksToLose) {
        SetInputLock(true);
        SetFailed();
    }
}

void CCarpetSamplesMiniGameCore::CheckComplete() {
    // Penalties raise or lower the count of singles, so the target can move.
    if (m_removed == m_unpaired) SetState(Won);
}

void CCarpetSamplesMiniGameCore::OnClick(Core::Vector2 position) {
    SetInputLock(true);
    Sample sample = FindSampleAt(position);
    if (!sample) {
        SetInputLock(false);
        return;
    }
    int32_t penaltyPattern = -1;
    // A sample without a partner is a right pick and leaves the board.
    if (!IsPaired(sample)) {
        sample->DestroyScene();
        ++m_removed;
        CheckComplete();
        Platform::DebugOutput("\nClick Unpaired");
    } else {
        OnWrongClick();
        if (m_pool.empty()) {
            ShowLosingPopUp();
            return;
        }
        penaltyPattern = m_pool.back();
        m_pool.pop_back();
        if (Sample penalty = PlaceSample(penaltyPattern)) {
            // A penalty that finds a partner turns a single into a pair, so one fewer single is
            // needed; otherwise it is a new single to pick off.
            if (IsPaired(penalty)) {
                Platform::DebugOutput("\nAdd Paired");
                --m_unpaired;
            } else {
                Platform::DebugOutput("\nAdd Unpaired");
                ++m_unpaired;
            }
        }
    }
    // The penalty pattern reads -1 when the click placed none.
    Platform::DebugOutput("\n\tSample# = " + std::to_string(penaltyPattern) + ", \tUnpaired = " +
                          std::to_string(m_unpaired) + ", \tremoved = " + std::to_string(m_removed) +
                          ", \twitout pair = " + std::to_string(m_pool.size()) + " \n");
    // The third wrong click has locked the input for good.
    if (m_wrongClicks < kWrongClicksToLose) SetInputLock(false);
}

void CCarpetSamplesMiniGameCore::ShowLosingPopUp() {
    // SetFailed goes to the message as its delegate; the Lost state is not set here.
    ShowMiniGameMessage(*this, L"CarpetLooseLabel", kLoseSeconds,
                        Core::MakeDelegate(this, &CCarpetSamplesMiniGameCore::SetFailed));
    SetInputLock(true);
}

void CCarpetSamplesMiniGameCore::Reset() {
    // Start, called last, also zeroes the wrong clicks.
    ClearWorkers();
    m_removed = 0;
    m_samples.clear();
    m_pool.clear();
    GetRoot()->DestroyChildren();
    Start();
}
