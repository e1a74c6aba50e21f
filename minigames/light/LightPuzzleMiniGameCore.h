#pragma once
// The light puzzle (game index 17): a ray leaves a fixed start in a fixed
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
#include "platform/ScreenCentre.h"

class CLightPuzzleMiniGameCore : public CMiniGameCoreBase {
public:
    using Mirror = Core::THolder<CLightPuzzleMirror>;
    using MirrorList = std::vector<Mirror>;

    static constexpr float kTurnSeconds = 0.4f;
    static constexpr float kFadeSeconds = 2.0f;
    // Each piece is tested, and drawn when nothing stops it, this long.
    static constexpr float kProbeLength = 1024.0f;
    // The mirror nearest to a piece's origin is left out when its centre is nearer than this.
    static constexpr float kNearDistance = 32.0f;
    // A hit reflects when Dot(origin - hit, normal) is above this.
    static constexpr float kReflectTolerance = -1.0f;
    // Half the screen: the root's origin is its centre.
    static constexpr float kHalfWidth = Platform::ScreenCentreX;
    static constexpr float kHalfHeight = Platform::ScreenCentreY;
    // Mirrors turned into a loop would bounce the ray for ever.
    static constexpr std::size_t kMaxPieces = 64;

    explicit CLightPuzzleMiniGameCore(int32_t level);

    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // Turns the first mirror under the point and traces the ray again.
    void OnClick(Core::Vector2 position) override;
    // Locks the input, wins, and fades the gem out and the sun light in.
    void OnComplete() override;
    int32_t GetGameIndex() override { return 17; }
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CLightPuzzleLevelInfo* GetLevelInfo();
    void BuildMirrors();
    Mirror FindMirrorAt(Core::Vector2 position) const;

    // The ray trace.
    void TraceRay();
    void ClearTrace();
    MirrorList GetMirrorsByDistance(Core::Vector2 point);
    // Where segment a-b meets segment c-d (ends included), else the no-point
    // marker; parallel and collinear segments never meet.
    static Core::Vector2 IntersectSegments(Core::Vector2 a, Core::Vector2 b, Core::Vector2 c, Core::Vector2 d);
    static float Dot(Core::Vector2 u, Core::Vector2 v) { return u.x * v.x + u.y * v.y; }
    // With v from the hit back to the origin and n the unit normal: the way out.
    static Core::Vector2 ReflectDirection(Core::Vector2 v, Core::Vector2 n);
    static bool IsOnScreen(Core::Vector2 p);
    void AddRaySegment(Core::Vector2 from, Core::Vector2 to, bool transparent);
    void AddBlink(Core::Vector2 p);
    bool IsEndReached();

    const MirrorList& GetMirrors() const { return m_mirrors; }
    const std::vector<Core::THolder<Anims::CLightPuzzleRay>>& GetSegments() const { return m_segments; }
    const std::vector<Core::THolder<Anims::CLightPuzzleBlink>>& GetBlinks() const { return m_blinks; }
    const Core::THolder<Anims::CLightPuzzleEnd>& GetEnd() const { return m_end; }
    const Core::THolder<Anims::CLightPuzzleEndSun>& GetSun() const { return m_sun; }

private:
    // The piece that no mirror stops: drawn, tested against the gem, the last.
    void AddFreePiece(CLightPuzzleRay& ray);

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
