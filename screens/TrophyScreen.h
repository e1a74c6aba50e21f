#pragma once
// CTrophyScreen: the window that lists every trophy level with the current
// player's progress in it, as it stood when the window opened. The list
// scrolls one entry per click on an arrow, and repeatedly while an arrow is
// held; a disabled arrow is also invisible. Close pops the window back out
// to the screen that opened it. Open it with its factory,
// Core::ContainerRImplement<CTrophyScreen>.

#include "anims/gamehud/TrophyScreen.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"
#include "core/UI/Layout1D.h"
#include "core/UI/LayoutAnimTrait.h"

class CTrophyScreen : public Anims::CTrophyScreen {
public:
    static constexpr float ListExtent = 352;
    static constexpr float ScrollSeconds = 3;
    // From the list-item marker to the list's origin.
    static constexpr float ListOffsetX = 100;
    static constexpr float ListOffsetY = -20;
    static constexpr float NameWrapWidth = 270;
    static constexpr float NarrowNameWrapWidth = 305;
    static constexpr float IconX = -148;
    static constexpr int EntryLayerStep = 3;
    // A held arrow scrolls once per this much holding.
    static constexpr float RepeatSeconds = 0.2f;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CTrophyScreen> Create();

    // Centres the window 10000 layers above its owner, binds the buttons,
    // builds the list and shows the arrows that can scroll.
    void Init() override;
    // Glides the list and repeats a held arrow.
    void Update(const float& dt) override;

    virtual void OnClose(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnNext(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnPrevious(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                            Core::Input::Key key);

    void BuildList();
    void UpdateButtons();

    int GetVisibleCount() const { return m_visibleCount; }
    const Core::CLayout1D<Core::LayoutAnimTrait>& GetLayout() const { return m_layout; }

private:
    int m_visibleCount = 0;
    Core::CLayout1D<Core::LayoutAnimTrait> m_layout;
    bool m_buttonHeld = false;
    float m_holdTime = 0;
};
