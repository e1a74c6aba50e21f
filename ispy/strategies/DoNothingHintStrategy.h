#pragma once
// CDoNothingHintStrategy: the idle hint. After 15 seconds without a click
// into the room, the first item still to be found glows once (its colour is
// added to the picture, up to 100 and back to 0 over two seconds) and
// sparkles; then the count starts again. HUD clicks do not count as clicks.

#include <vector>

#include "core/render/Sprite.h"
#include "core/tree/Holder.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CDoNothingHintStrategy : public CBoardStrategyBase {
public:
    static constexpr float IdleSeconds = 15.0f;
    static constexpr float GlowSeconds = 1.0f;  // each way
    static constexpr float GlowColour = 100.0f;
    static constexpr int AddBlend = 3;  // the texel plus the colour

    std::vector<int> GetEvents() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void Update(float dt) override;

    float GetIdleTime() const { return m_idleTime; }

private:
    void ShowHint();
    void Sparkle(const Core::THolder<Core::CContainer>& view, const Core::THolder<Core::CSprite>& sprite);

    float m_idleTime = 0;
};

}  // namespace ISpy
