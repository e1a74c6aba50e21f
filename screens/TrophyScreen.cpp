/*
 * Runs the trophy list dialog: one row per trophy level, scrolled a row at a time. Init binds the
 * close, up and down buttons and sets m_layout as a vertical list anchored at the list item's
 * position. BuildList then fills the list, and UpdateButtons shows only the arrows that can move.
 * BuildList reads the levels from CTrophies and the counters from the current player's profile. It
 * marks each level complete or shows its progress, then writes the completed-of-total line. Update
 * drives the scroll animation and repeats an arrow's step while the left mouse button stays held
 * over it.
 */
#include "screens/TrophyScreen.h"

#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/render/Device.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "platform/Engine.h"
#include "screens/DialogRules.h"

namespace {

// The key passed to KeyHeld and to the handlers for the left mouse button.
constexpr Core::Input::Key LeftButton = 1;

// The level's name: a counted level names its threshold ("Collect 50 ...").
std::wstring LevelName(const CTrophyLevel& level) {
    if (level.Flag) {
        const std::wstring text = Core::GetText(Core::Format(L"Trophy_{0}_plural", level.Trophy), L"Trophies");
        return Core::Format(text, level.Threshold);
    }
    // Levels without a count use the plain text, which has no number.
    return Core::GetText(Core::Format(L"Trophy_{0}", level.Trophy), L"Trophies");
}

// Whether the mouse is over the button as its own input handling sees it.
bool IsOver(Core::UI::CControlBase& button, const Core::Vector2& mouse) {
    // Uses the button's own hit target, so the held-button repeat covers the same area as a click.
    // A button without a hit target is never hovered.
    Core::THolder<Core::CComponent> target = button.GetHitTarget();
    return target && target->HitTest(mouse);
}

}  // namespace

Core::THolder<CTrophyScreen> CTrophyScreen::Create() { return Core::THolder<CTrophyScreen>(new CTrophyScreen()); }

void CTrophyScreen::Init() {
    Anims::CTrophyScreen::Init();
    PlaceDialog(*this, DialogLayerStep);
    GetCloseButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CTrophyScreen::OnClose));
    GetCloseButton()->GetLabel()->SetText(Core::GetText(L"BtnClose", L"UI"));
    GetDownButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CTrophyScreen::OnNext));
    GetUpButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CTrophyScreen::OnPrevious));

    m_layout.trait.direction = Core::Vector2(0, 1);
    const Core::Vector2 marker = GetListItem()->GetPosition();
    m_layout.trait.origin = Core::Vector2(marker.x + ListOffsetX, marker.y + ListOffsetY);
    m_layout.extent = ListExtent;
    m_layout.spacing = 0;
    m_layout.duration = ScrollSeconds;

    BuildList();
    UpdateButtons();
}

void CTrophyScreen::BuildList() {
    Core::THolder<Anims::CControlPlace> place = GetListPlace();
    // Removes the old rows and returns the scroll to the top, so the list can be rebuilt from
    // scratch.
    place->DestroyChildren();
    m_layout.items.clear();
    m_layout.first = 0;

    const std::vector<CTrophyLevel> levels = CTrophies::Instance().GetLevelList();
    // Taken as a copy, so the counters stay fixed while the rows are built.
    const std::vector<int32_t> counters = CProfileManager::Instance().GetCurrentPlayer().TrophyCounters;
    int completed = 0;
    int layer = 1;
    for (const CTrophyLevel& level : levels) {
        Core::THolder<Anims::CTrophyListItem> entry = Anims::CTrophyListItem::Create();
        Core::THolder<Core::CLabel> name = entry->GetNameLabel();
        // A name label drawn below full scale gets the narrower wrap width.
        name->SetWrapWidth(name->GetScale().x < 1 ? NarrowNameWrapWidth : NameWrapWidth);
        name->SetText(LevelName(level));

        const size_t trophy = static_cast<size_t>(level.Trophy);
        // A trophy index beyond the stored counters counts as 0.
        const int32_t count = trophy < counters.size() ? counters[trophy] : 0;
        Core::THolder<Core::CComponent> icon;
        // A count of 0 never completes a level, even one with a threshold of 0 or less. With a
        // threshold of 50, the level completes at a count of 50.
        if (count > 0 && count >= level.Threshold) {
            icon = Anims::CTrophyComplete::Create();
            entry->GetProgressLabel()->SetText(L"");
            ++completed;
        } else {
            Core::THolder<Anims::CTrophyNotComplete> notComplete = Anims::CTrophyNotComplete::Create();
            float missing = 1;
            if (level.Flag) {
                entry->GetProgressLabel()->SetText(Core::Format(L"{0}/{1}", count, level.Threshold));
                // A threshold of 0 or less has no share to show: the cup stays empty.
                if (level.Threshold > 0) missing = 1 - static_cast<float>(count) / static_cast<float>(level.Threshold);
            } else {
                entry->GetProgressLabel()->SetText(L"");
            }
            // A level that is not counted and not finished shows 1, an empty cup.
            notComplete->GetFiller()->SetProgress(missing);
            icon = notComplete;
        }
        icon->SetPosition(IconX, 0);
        entry->AddChild(icon);
        entry->GetRewardLabel()->SetText(Core::Format(L"{0}", level.Reward));

        entry->SetLayer(layer);
        place->AddChild(entry);
        m_layout.AddItem(entry);
        // Rows stack upward from layer 1, each EntryLayerStep above the one before.
        layer += EntryLayerStep;
    }

    GetProgressLabel()->SetText(
        Core::Format(Core::GetText(L"TrophyProgres", L"UI"), completed, static_cast<int>(levels.size())));
    m_layout.Snap();
    // Counted after Snap, so UpdateButtons knows how many rows fit.
    m_visibleCount = m_layout.CountVisible();
}

void CTrophyScreen::UpdateButtons() {
    const int entries = static_cast<int>(m_layout.items.size());
    const bool up = m_layout.first > 0;
    // With 12 rows and 5 visible, down stays enabled while first is below 7.
    const bool down = m_layout.first < entries - m_visibleCount;
    GetUpButton()->SetEnabled(up);
    // A disabled arrow is also hidden by setting its alpha to 0.
    GetUpButton()->SetAlpha(up ? 1.0f : 0.0f);
    GetDownButton()->SetEnabled(down);
    GetDownButton()->SetAlpha(down ? 1.0f : 0.0f);
}

void CTrophyScreen::OnNext(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    m_layout.Scroll(1);
    UpdateButtons();
}

void CTrophyScreen::OnPrevious(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    m_layout.Scroll(-1);
    UpdateButtons();
}

void CTrophyScreen::OnClose(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
}

void CTrophyScreen::Update(const float& dt) {
    Anims::CTrophyScreen::Update(dt);
    m_layout.Update(&dt);

    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    // Read straight from the engine each frame, apart from the buttons' click events.
    const bool held = engine->KeyHeld(static_cast<int>(LeftButton));
    // Repeating requires the button to be held both in the last frame and in this one.
    if (m_buttonHeld && held) {
        m_holdTime += dt;
        Core::THolder<CTrophyScreen> self(this);
        // The sender is this screen itself; OnPrevious and OnNext do not read it.
        Core::THolder<Core::UI::CControlBase> sender(this);
        if (IsOver(*GetUpButton(), mouse) && GetUpButton()->IsEnabled()) {
            // Each full RepeatSeconds of holding steps the list once, then restarts the count.
            if (m_holdTime >= RepeatSeconds) {
                OnPrevious(sender, mouse, LeftButton);
                m_holdTime = 0;
            }
        } else if (IsOver(*GetDownButton(), mouse) && GetDownButton()->IsEnabled()) {
            if (m_holdTime >= RepeatSeconds) {
                OnNext(sender, mouse, LeftButton);
                m_holdTime = 0;
            }
        } else {
            // Moving off both arrows, or holding over a disabled one, restarts the wait.
            m_holdTime = 0;
        }
    } else if (m_buttonHeld) {
        m_holdTime = 0;
    }
    // Stored so the next frame can tell a continued hold from a new press.
    m_buttonHeld = held;
}
