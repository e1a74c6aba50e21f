#pragma once
// CCreditsScreen: the credits text of its look rises over a slide show of
// the location wallpapers, one per location of the scene project, each
// fading in over the one before every six seconds; after the last all are
// cleared and the first comes again. Shown by a transition, it counts
// trophy 4 after 46 seconds and leaves 2 seconds later; a click leaves at
// once (or, over other screens, fades it out and closes it). It leaves for
// the main menu, or, opened from the outro, for a new mansion main screen.
// Without a location there is no slide show; the rest works as ever.

#include <cstdint>
#include <string>
#include <vector>

#include "anims/menus/Credits.h"
#include "core/input/InputKey.h"
#include "core/render/TextureResource.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

class CCreditsScreen : public Anims::CCreditsScreen {
public:
    static constexpr float PictureFadeSeconds = 1.0f;
    static constexpr float PictureStaySeconds = 5.0f;
    static constexpr float TrophySeconds = 46.0f;
    static constexpr float LeaveAfterTrophySeconds = 2.0f;
    static constexpr float CloseFadeSeconds = 0.5f;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CCreditsScreen> Create();

    // Centres the screen, loads the pictures and fades the first one in.
    void Init() override;
    // Starts the trophy and leaving timer.
    void FireShown() override;
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;

    // The credits run once and then lead to the mansion.
    void SetFromOutro();
    bool IsFromOutro() const { return m_fromOutro; }
    void Leave();

    const std::vector<Core::THolder<Anims::CCreditsWallpaperAnim>>& GetShownPictures() const { return m_shown; }
    std::size_t GetPictureCount() const { return m_pictures.size(); }

private:
    void BuildPictures();
    void AddPicture(const std::string& location);
    void ShowNextPicture();
    void HidePictures();
    void CountTrophy();

    std::vector<Core::THolder<Core::CTextureResource>> m_pictures;
    std::size_t m_nextPicture = 0;
    std::size_t m_currentPicture = 0;
    std::vector<Core::THolder<Anims::CCreditsWallpaperAnim>> m_shown;
    bool m_fromOutro = false;
};
