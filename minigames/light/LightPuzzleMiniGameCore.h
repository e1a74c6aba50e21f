#pragma once
// The light puzzle: a ray leaves a fixed start in a fixed
// direction; mirrors stand at fixed places, each in one of four
// orientations a quarter turn apart and reflecting on one side only. A
// click turns a mirror a quarter turn clockwise and the ray is traced again
// at once. The level is won when the ray's last, unobstructed piece reaches
// the gem: the gem fades out and a sun light fades in over two seconds.
//
// Root coordinates: the screen centre is the origin; level positions are
// screen pixels, less the screen centre.

#include <cstdint>
#include <vector>

#include "anims/minigames2/Light.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/data/minigames/LightPuzzleLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/light/LightPuzzleMirror.h"
#include "minigames/light/LightPuzzleRay.h"
#include "minigames/light/LightPuzzleRayTrace.h"

// The trace's geometry and limits are reached through the core as well;
// the core is the trace's view.
class CLightPuzzleMiniGameCore : public CMiniGameCoreBase,
                                 public CLightPuzzleRayTrace,
                                 private CLightPuzzleRayTrace::IView {
public:

    static constexpr float kTurnSeconds = 0.4f;
    static constexpr float kFadeSeconds = 2.0f;

    explicit CLightPuzzleMiniGameCore(int32_t level);

    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // Turns the first mirror under the point and traces the ray again.
    void OnClick(Core::Vector2 position) override;
    // Locks the input, wins, and fades the gem out and the sun light in.
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CLightPuzzleLevelInfo* GetLevelInfo();
    void BuildMirrors();
    Mirror FindMirrorAt(Core::Vector2 position) const;

    // Clears the drawn trace and traces the ray again.
    void TraceRay();
    void ClearTrace();
    void AddRaySegment(Core::Vector2 from, Core::Vector2 to, bool transparent) override;
    void AddBlink(Core::Vector2 p) override;
    bool IsEndReached();

    const MirrorList& GetMirrors() const { return m_mirrors; }
    const std::vector<Core::THolder<Anims::CLightPuzzleRay>>& GetSegments() const { return m_segments; }
    const std::vector<Core::THolder<Anims::CLightPuzzleBlink>>& GetBlinks() const { return m_blinks; }
    const Core::THolder<Anims::CLightPuzzleEnd>& GetEnd() const { return m_end; }
    const Core::THolder<Anims::CLightPuzzleEndSun>& GetSun() const { return m_sun; }

private:
    // The piece that no mirror stops: drawn, tested against the gem, the last.
    void AddFreePiece(CLightPuzzleRay& ray) override;
    std::size_t CountSegments() const override { return m_segments.size(); }

    Core::THolder<Anims::CLightPuzzleBack> m_back;
    std::vector<Core::THolder<Anims::CLightPuzzleRay>> m_segments;
    std::vector<Core::THolder<Anims::CLightPuzzleBlink>> m_blinks;
    MirrorList m_mirrors;
    Core::THolder<Anims::CLightPuzzleStart> m_start;
    Core::THolder<Anims::CLightPuzzleEnd> m_end;
    Core::THolder<Anims::CLightPuzzleEndSun> m_sun;
    Core::Vector2 m_startDirection{0, 0};
    float m_endAngle = 0;
};
