#pragma once
// COutroScreen: the end of the story. It plays the pictures "OutroAnim_1",
// "OutroAnim_2", ... of the outro folder one after another, each once,
// until the first name the folder does not register; every picture stays
// under the later ones. Pictures 6 and 15 greet the player by name. From
// picture 7 on a click cuts the picture short. After the last one the
// credits follow, opened as from the outro.

#include <string>

#include "anims/intro/OutroLook.h"
#include "core/anim/Animation.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

class COutroScreen : public Anims::COutroAnim {
public:
    // Pictures up to this one play whole; later ones end on a click.
    static constexpr int LastUncutPicture = 6;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<COutroScreen> Create();

    void Init() override;
    // Shows the first picture.
    void FireShown() override;
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;

    int GetPictureNumber() const { return m_picture; }
    Core::THolder<Core::CAnimation> GetCurrentPicture() const { return m_current; }
    // "OutroAnim_" and the picture number.
    std::string GetPictureName() const;
    bool PictureExists() const;

private:
    bool ShowPicture();
    void PictureFinished();
    void NextPicture();
    void ShowCredits();

    int m_picture = 1;
    Core::THolder<Core::CAnimation> m_current;
    bool m_clickable = false;
};
