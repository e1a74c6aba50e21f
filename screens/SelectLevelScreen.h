#pragma once
// CSelectLevelScreen: the developer's level chooser. It lists every scene
// of the scene project, stage by stage, and every extra level, with
// "Attic_1_1" chosen at first; OK only closes it. The opener reads the
// chosen name from the list when the dialog's destroy event reaches it.

#include "anims/menus/SelectLevel.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

class CSelectLevelScreen : public Anims::CSelectLevelScreen {
public:
    static constexpr const wchar_t* FirstChoice = L"Attic_1_1";
    static constexpr const char* ExtraLevelSuffix = "_1_add";

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CSelectLevelScreen> Create();

    // Centres the dialog 10000 layers above its owner, captions and binds
    // OK and fills the list.
    void Init() override;

    virtual void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);

    // The stages in their order, each stage's scenes in the reverse of its
    // set's order, then the extra levels; "Attic_1_1" chosen when listed.
    void FillList();
};
