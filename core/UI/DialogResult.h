#pragma once
// The answer a dialog closes with.

#include <cstdint>

namespace Core::UI {

enum DialogResult : std::int32_t {
    ResultNone = 0,    // no answer given
    ResultCancel = 1,  // resume or cancel
    ResultYes = 2,     // yes, OK or replay
    ResultNo = 3,      // no, skip or restart
};

}  // namespace Core::UI
