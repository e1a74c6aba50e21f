#pragma once
// CInteractiveZoneStrategy: keeps a room's switchable part consistent. The
// objects of kind "InteractiveOFF" show it switched off, those of kind
// "InteractiveON" switched on; one set is visible at a time. A click on the
// visible set switches it (telling the other rules with BE_Code37 or
// BE_Code38), other rules switch it with BE_InteractiveOn/Off, and a hand
// cursor shows while the mouse is over a switchable object.

#include <vector>

#include "core/tree/Component.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CInteractiveZoneStrategy : public CBoardStrategyBase {
public:
    std::vector<int> GetEvents() override;
    // The switched-off set shows.
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void OnDetach() override;

    // Shows the one set and hides the other, then re-runs the hover test.
    void SetInteractive(bool on);
    void ShowHandCursor();
    // Gives back the game's cursor, or the system one, if the hand is still the cursor.
    void RestoreCursor();

    bool IsHandCursorShown() const { return m_handCursor.IsValid(); }

private:
    void OnWrongClick(const CBoardValueData& value);
    void OnMouseMove(const Core::Vector2& point);
    void ShowZone(const char* kind, bool visible);

    Core::THolder<Core::CComponent> m_handCursor;  // set while this rule's hand is shown
};

}  // namespace ISpy
