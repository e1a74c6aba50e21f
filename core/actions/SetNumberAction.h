#pragma once
// Counts a number on a label from one value to another over a time. Stopped
// early (cleared or aborted), it still shows the final value.

#include <cstdint>
#include <string>

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"
#include "core/fonts/Label.h"

namespace Core {

class CSetNumberAction : public CActionBase {
public:
    // The label shows Format(format, value): "{0}" stands for the number.
    static THolder<CSetNumberAction> Create(THolder<CLabel> label, std::int64_t from, std::int64_t to,
                                            float seconds, const std::wstring& format);
    void Update(const float& dt) override;
    void Stop() override;

private:
    CSetNumberAction() = default;
    void Show(std::int64_t value);

    std::wstring m_format;
    THolder<CLabel> m_label;
    float m_elapsed = 0;
    float m_duration = 0;
    std::int64_t m_from = 0;
    std::int64_t m_to = 0;
};

}  // namespace Core
