/*
 * Implements the colour tween. Each update turns elapsed time into progress t and optionally eases
 * it. It then unpacks the sprite's ARGB colour into four float channels, lets each channel's
 * strategy move its value for t, and packs the result back. Finishing is marked before the sprite
 * check, so a stopped action still finishes on time.
 */
#include "game/actions/ChangeColorAction.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/paths/DoNothingStrategy.h"

namespace Core {

namespace {

// Truncated toward zero. Strategies keep channels within 0 to 255 and they
// are not clamped; only values no integer can hold become 0.
std::uint32_t TruncateChannel(float value) {
    // The negated test also sends NaN to 0.
    if (!(value > -2147483648.0f && value < 2147483648.0f)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

// A null strategy leaves the channel as it was read.
void RunStrategy(const CChangeColorAction::Strategy& strategy, float& channel, float t) {
    if (strategy) strategy->Calculate(channel, t);
}

}  // namespace

THolder<CChangeColorAction> CChangeColorAction::Create(THolder<CSprite> sprite, float duration, Strategy alpha,
                                                       Strategy red, Strategy green, Strategy blue, bool smooth) {
    return THolder<CChangeColorAction>(new CChangeColorAction(std::move(sprite), duration, std::move(alpha),
                                                              std::move(red), std::move(green), std::move(blue),
                                                              smooth));
}

CChangeColorAction::CChangeColorAction(THolder<CSprite> sprite, float duration, Strategy alpha, Strategy red,
                                       Strategy green, Strategy blue, bool smooth)
    : m_smooth(smooth),
      m_duration(duration),
      m_alpha(std::move(alpha)),
      m_red(std::move(red)),
      m_green(std::move(green)),
      m_blue(std::move(blue)),
      m_sprite(std::move(sprite)) {}

void CChangeColorAction::Stop() { m_sprite = nullptr; }

void CChangeColorAction::Update(const float& dt) {
    m_elapsed += dt;
    // With a duration of 0 or less, t is 1 at once. For example, duration 2 and elapsed 0.5 give t
    // = 0.25, eased to about 0.146.
    float t = m_duration > 0 ? m_elapsed / m_duration : 1.0f;
    if (m_smooth) {
        // Clamping before easing keeps the cosine from coming back down: an unclamped t of 1.5
        // would ease to 0.5.
        if (!(t < 1)) t = 1;
        t = (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    }
    if (t >= 1) {
        t = 1;
        SetFinished();
    }
    if (!m_sprite) return;

    const std::uint32_t colour = m_sprite->GetColor();
    float a = static_cast<float>((colour >> 24) & 0xFF);
    float r = static_cast<float>((colour >> 16) & 0xFF);
    float g = static_cast<float>((colour >> 8) & 0xFF);
    float b = static_cast<float>(colour & 0xFF);
    RunStrategy(m_alpha, a, t);
    RunStrategy(m_red, r, t);
    RunStrategy(m_green, g, t);
    RunStrategy(m_blue, b, t);
    // Each channel goes back to its own byte, alpha highest.
    m_sprite->SetColor((TruncateChannel(a) << 24) + (TruncateChannel(r) << 16) + (TruncateChannel(g) << 8) +
                       TruncateChannel(b));
}

THolder<CChangeColorAction> ChangeColor(THolder<CSprite> sprite, float duration,
                                        THolder<DoBaseStrategy<float>> strategy, bool smooth) {
    // Alpha gets a do-nothing strategy. The one colour strategy is handed to red, green and blue,
    // so it is called three times per update.
    return CChangeColorAction::Create(std::move(sprite), duration, MakeDoNothingStrategy<float>(), strategy, strategy,
                                      strategy, smooth);
}

}  // namespace Core
