#pragma once
// CFairyHintStrategy: the fairy, a bonus object that finds an item for the
// player. At level start a regular level keeps one of its fairies, chosen
// at random, other levels none (a level opened from the command line keeps
// them all). A clicked fairy flies to the first item still to be found in
// three seconds, the item is found as if clicked, and the fairy flies off
// the screen in three more seconds, trailing sparkles, and is removed.

#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CFairyHintStrategy : public CBoardStrategyBase {
public:
    using ObjectHolder = Core::THolder<CISpyGameObject>;

    static constexpr float FlightSeconds = 3.0f;  // each way
    static constexpr int FlightLayer = 301;       // above the level's objects
    static inline const Core::Vector2 ExitPoint{-150, -150};

    std::vector<int> GetEvents() override;
    // Thins out the fairies.
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;

    // The end of a flight: the fairy leaves the scene.
    void RemoveFairy(ObjectHolder fairy);

    // The fairy of the last flight begun, until that flight ends.
    const ObjectHolder& GetFairy() const { return m_fairy; }

private:
    void OnFairyFound(const ObjectHolder& fairy);
    void ClearFound(ObjectHolder target);

    ObjectHolder m_fairy;
};

}  // namespace ISpy
