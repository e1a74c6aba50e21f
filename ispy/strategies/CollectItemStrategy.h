#pragma once
// CCollectItemStrategy: reads the player's clicks on the level picture. For
// each board click it takes the topmost clickable object under the cursor
// and, by its kind, finds it (an item, through BE_ItemClicked), charges the
// hint (a wand), calls the fairy, takes a diamond or a catalog page, passes
// over a decoration, or reports a wrong click. A found item leaves the list
// of clickable objects at once, bubbles, fades out in a second and leaves
// the scene; its shadow shrinks away in half a second. A found wand swells,
// spins and flies off. It also serves the developer key that finds an item.

#include <string>
#include <vector>

#include "core/particles/Particle2.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CCollectItemStrategy : public CBoardStrategyBase {
public:
    using ObjectHolder = Core::THolder<CISpyGameObject>;

    static constexpr int FoundLayer = 300;        // a found object is drawn above the picture
    static constexpr float ItemFadeSeconds = 1.0f;
    static constexpr float ShadowShrinkSeconds = 0.5f;
    static constexpr float HintSwellSeconds = 0.5f;
    static constexpr float HintFlightSeconds = 1.0f;

    std::vector<int> GetEvents() override;
    // Clickable objects hit only where their picture is opaque.
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    // Advances the bubbles of the found items.
    void Update(float dt) override;
    void OnDetach() override;

    const std::vector<Core::THolder<Core::CParticle2>>& GetBubbles() const { return m_bubbles; }

    void OnItemFound(const ObjectHolder& item);
    void SpawnBubbles(const ObjectHolder& item);
    void RemoveShadow(const ObjectHolder& item);
    void OnItemFlownAway(ObjectHolder item);
    void OnHintFound(const ObjectHolder& hint);
    void OnHintFlownAway(ObjectHolder hint);
    // The first picture of every object of the kind hit-tests by its alpha.
    void SetPixelHitTest(const std::string& kind);

private:
    void OnClick(const Core::Vector2& point);
    void OnRandomFind();
    void Send(int code, const ObjectHolder& object);

    std::vector<Core::THolder<Core::CParticle2>> m_bubbles;
};

}  // namespace ISpy
