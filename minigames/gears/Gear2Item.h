#pragma once
// CGear2Item: one gear of the gears puzzle. It owns the gear's scene (a
// drag piece of the folder GearsPuzzle, picked by size and look), knows its
// meshing radius, remembers the turning gear that drove it when it last
// started, and turns the scene either way.

#include <cstdint>

#include "anims/minigames3/GearBaseAnim.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "game/data/minigames/Gears2LevelInfo.h"

class CGear2Item : public Core::CRefCount {
public:
    static constexpr int32_t kNewLayer = 60;
    static constexpr int32_t kTurningLayer = 45;

    // Builds the scene "Gear<size>_<picture>Anim" at the record's position;
    // the driving and target gears (placement above 0) show the looks 3 and 4.
    explicit CGear2Item(const CGearItemInfo& info);
    // The scene leaves its parent.
    ~CGear2Item() override;

    // The scene's name for a record.
    static std::string SceneName(const CGearItemInfo& info);

    // Empty when the folder has no scene of that name.
    Core::THolder<CGearBaseAnim> GetAnimation() const { return m_scene; }
    float GetRadius() const;
    // The meshing radius of a size (1 the largest to 4), 0 for any other.
    static float RadiusOfSize(int32_t size);
    int32_t GetSize() const { return m_size; }
    bool IsTurning() const { return m_rotating; }
    bool IsForward() const { return m_forward; }

    // Turns the scene without end at speed +1 forward, -1 backward, on the turning layer.
    void StartRotation();
    // Halts the scene where it stands; the driver stays.
    void StopRotation();
    void ToggleDirection() { m_forward = !m_forward; }
    void SetDriver(Core::THolder<CGear2Item> driver) { m_driver = std::move(driver); }
    Core::THolder<CGear2Item> GetDriver() const { return m_driver; }

private:
    Core::THolder<CGearBaseAnim> m_scene;
    Core::THolder<CGear2Item> m_driver;
    int32_t m_size = 0;
    bool m_rotating = false;
    bool m_forward = true;
};
