/*
 * Counts a label's number from m_from to m_to. Each Update adds the frame time, turns the elapsed
 * time into a fraction of the duration and shows the linear blend between the two ends. Stop shows
 * the end value.
 */
#include "core/actions/SetNumberAction.h"

#include "core/text/Format.h"

namespace Core {

THolder<CSetNumberAction> CSetNumberAction::Create(THolder<CLabel> label, std::int64_t from, std::int64_t to,
                                                   float seconds, const std::wstring& format) {
    THolder<CSetNumberAction> action(new CSetNumberAction);
    action->m_label = std::move(label);
    action->m_from = from;
    action->m_to = to;
    action->m_duration = seconds;
    action->m_format = format;
    return action;
}

void CSetNumberAction::Update(const float& dt) {
    m_elapsed += dt;
    float f;
    if (m_elapsed >= m_duration) {
        SetFinished();
        // Pinning the elapsed time to the duration keeps any later update at fraction 1.
        m_elapsed = m_duration;
        f = 1.0f;
    } else {
        f = m_elapsed / m_duration;
    }
    // Counting from 10 to 110 over 2 seconds, 0.5 s elapsed gives f = 0.25, and 10 + 100 * 0.25 =
    // 35.
    double value = static_cast<double>(m_from) + static_cast<double>(m_to - m_from) * f;
    Show(static_cast<std::int64_t>(value));
}

void CSetNumberAction::Stop() { Show(m_to); }

void CSetNumberAction::Show(std::int64_t value) {
    // The number is shown as a 32-bit value.
    m_label->SetText(Format(m_format, static_cast<std::int32_t>(static_cast<std::uint32_t>(value))));
}

}  // namespace Core
