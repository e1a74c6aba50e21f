#pragma once
// The carpet samples game: samples of 32 patterns lie on a
// board of cells, most patterns twice, some once. The player picks off the
// single ones. Clicking a sample that has a partner lights one of three
// lamps and adds a sample from the pattern pool; the third such click, or
// one when the pool is empty, loses. As many samples taken off as there are
// single ones: won.

#include <cstdint>
#include <vector>

#include "anims/minigames3/CarpetSamples.h"
#include "game/data/minigames/CarpetSamplesLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/carpet/CarpetSample.h"

class CCarpetSamplesMiniGameCore : public CMiniGameCoreBase {
public:
    using Sample = Core::THolder<CCarpetSample>;

    static constexpr float kCellWidth = 82;
    static constexpr float kCellHeight = 80;
    static constexpr int32_t kPatterns = 32;
    static constexpr int32_t kWrongClicksToLose = 3;
    static constexpr float kLoseSeconds = 2.0f;

    explicit CCarpetSamplesMiniGameCore(int32_t level);

    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2 position) override;
    void OnComplete() override {}
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CCarpetSamplesLevelInfo* GetLevelInfo();
    void PlaceSamples();
    // Places a sample of the pattern on a random free cell; with no free
    // cell left it reports on the debug sink and places nothing.
    Sample PlaceSample(int32_t pattern);
    bool IsCellTaken(int32_t column, int32_t row) const;
    Sample FindSampleAt(Core::Vector2 position) const;
    bool IsPaired(const Sample& sample) const;
    void OnWrongClick();
    void CheckComplete();
    void SetFailed() { SetState(Lost); }

    Core::THolder<Anims::CCarpetSampleWallpaper> GetWallpaper() const { return m_wallpaper; }
    const std::vector<Sample>& GetSamples() const { return m_samples; }
    const std::vector<int32_t>& GetPatternPool() const { return m_pool; }
    Core::Vector2 GetBoardOrigin() const { return m_boardOrigin; }
    int32_t GetUnpairedCount() const { return m_unpaired; }
    int32_t GetRemovedCount() const { return m_removed; }
    int32_t GetWrongClicks() const { return m_wrongClicks; }

private:
    void ShowLosingPopUp();

    Core::THolder<Anims::CCarpetSampleWallpaper> m_wallpaper;
    int32_t m_columns = 0;
    int32_t m_rows = 0;
    Core::Vector2 m_boardOrigin{0, 0};  // the cell of column 0, row 0
    std::vector<Sample> m_samples;      // in placing order, taken-off ones too
    std::vector<int32_t> m_pool;        // patterns not drawn for pairs or penalties
    int32_t m_pairs = 0;
    int32_t m_unpaired = 0;
    int32_t m_removed = 0;
    int32_t m_wrongClicks = 0;
};
