#pragma once
// CChangeColorAction: tweens a sprite's colour over a duration, each of the
// four channels (0 to 255) driven by its own strategy from the channel's
// current value; optionally eased with (1 - cos(pi t)) / 2. ChangeColor is
// the usual form: red, green and blue on one strategy, alpha untouched.

#include "core/actions/ActionBase.h"
#include "core/anim/DoBaseStrategy.h"
#include "core/render/Sprite.h"
#include "core/tree/Holder.h"

namespace Core {

class CChangeColorAction : public CActionBase {
public:
    using Strategy = THolder<DoBaseStrategy<float>>;

    static THolder<CChangeColorAction> Create(THolder<CSprite> sprite, float duration, Strategy alpha, Strategy red,
                                              Strategy green, Strategy blue, bool smooth);

    CChangeColorAction(THolder<CSprite> sprite, float duration, Strategy alpha, Strategy red, Strategy green,
                       Strategy blue, bool smooth);

    void SetSmooth(bool smooth) { m_smooth = smooth; }
    void SetAlphaStrategy(Strategy strategy) { m_alpha = std::move(strategy); }
    void SetRedStrategy(Strategy strategy) { m_red = std::move(strategy); }
    void SetGreenStrategy(Strategy strategy) { m_green = std::move(strategy); }
    void SetBlueStrategy(Strategy strategy) { m_blue = std::move(strategy); }

    // Lets the sprite go.
    void Stop() override;
    // Finishes at the update where the progress reaches 1, writing the
    // channels at exactly 1; a duration of 0 or less finishes at once.
    void Update(const float& dt) override;

private:
    bool m_smooth;
    float m_duration;
    float m_elapsed = 0;
    Strategy m_alpha;
    Strategy m_red;
    Strategy m_green;
    Strategy m_blue;
    THolder<CSprite> m_sprite;
};

// The red, green and blue channels on one strategy; the alpha byte keeps its value.
THolder<CChangeColorAction> ChangeColor(THolder<CSprite> sprite, float duration,
                                        THolder<DoBaseStrategy<float>> strategy, bool smooth);

}  // namespace Core
