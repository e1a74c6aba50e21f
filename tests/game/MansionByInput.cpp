#include "MansionByInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/profile/ProfileManager.h"
#include "hub/MainScreen.h"
#include "hub/UpgradeItemControl.h"

namespace MansionByInput {

namespace {

constexpr Core::Vector2 WindowMiddle{PlayDriver::WindowWidth / 2, PlayDriver::WindowHeight / 2};
// A point this near the window's edge is not aimed at.
constexpr float Margin = 10;

}  // namespace

std::optional<Core::Vector2> BringIntoView(PlayDriver& play, const Core::THolder<Core::UI::CControlBase>& control) {
    Core::THolder<CMainScreen> mansion = PlayDriver::Top<CMainScreen>();
    for (int attempt = 0; attempt < 8 && mansion; ++attempt) {
        // A gliding map takes no clicks: it is aimed at once it has stopped.
        play.Until([&] { return !mansion->IsMapGliding(); }, 5);
        const std::optional<Core::Vector2> point = PlayDriver::PointOn(control);
        if (point && point->x >= Margin && point->y >= Margin && point->x < PlayDriver::WindowWidth - Margin &&
            point->y < PlayDriver::WindowHeight - Margin && PlayDriver::ObstructedPress(*point, control).empty())
            return point;
        // The map glides on after a drag to about twice as far as the drag went.
        const Core::Rect bounds = control->GetBounds();
        const Core::Vector2 middle((bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2);
        const Core::Vector2 away = middle - WindowMiddle;
        const Core::Vector2 half(std::clamp(-away.x / 4.4f, -200.0f, 200.0f),
                                 std::clamp(-away.y / 4.4f, -150.0f, 150.0f));
        play.Drag(WindowMiddle - half, WindowMiddle + half);
        Core::THolder<Anims::CMainScreenMapLayer> map = mansion->GetMapLayer();
        play.Until([&] { return map->GetSpeed().x == 0 && map->GetSpeed().y == 0; }, 30);
    }
    return std::nullopt;
}

void OpenCatalog(PlayDriver& play, int item) {
    Core::THolder<CMainScreen> mansion = PlayDriver::OnTop<CMainScreen>();
    ASSERT_TRUE(mansion) << PlayDriver::Describe();
    const std::wstring name = CProfileManager::Instance().FindUpgradeItemByIndex(item).Name;
    Core::THolder<CUpgradeItemControl> picture;
    for (const auto& [pictureName, control] : mansion->GetPlacedItems())
        if (control && control->GetName() == name) picture = control;
    ASSERT_TRUE(picture) << "item " << item;
    ASSERT_TRUE(BringIntoView(play, picture)) << "item " << item << " stays out of view\n" << PlayDriver::Describe();
    ASSERT_TRUE(play.ClickOn(picture));
    play.Seconds(1);  // the catalog opens and the map glides to it
    ASSERT_TRUE(mansion->GetUpgradePanel()) << "item " << item << "\n" << PlayDriver::Describe();
}

}  // namespace MansionByInput
