#pragma once
// CWallpapersScreen: the gallery of desktop wallpapers, one per room of the
// scene project, in the order the stages first mention the rooms. A room's
// wallpaper is unlocked once the player has opened the room; a locked one
// shows a disabled button without a picture. Picking an icon cross-fades
// the preview to its picture; Set copies the picked picture into the
// player's pictures folder under the game's own name and makes it the
// desktop wallpaper; where the desktop does not take it, a message says
// where the copy is (or that none could be made). Back returns to the main menu. Open it with its
// factory, Core::ContainerRImplement<CWallpapersScreen>.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "anims/menus/Wallpapers.h"
#include "core/actions/ActionBase.h"
#include "core/input/InputKey.h"
#include "core/render/Sprite.h"
#include "core/render/TextureResource.h"
#include "core/tree/Vector2.h"
#include "core/UI/Layout1D.h"
#include "core/UI/LayoutAnimTrait.h"
#include "hub/CastleHelpStrategy.h"
#include "screens/MessageScreen.h"
#include "game/sound/MusicTracks.h"

class CWallpapersScreen : public Anims::CWallpapersScreen {
public:
    static constexpr int VisibleIcons = 6;
    static constexpr float StripExtent = 655;
    // Neighbouring buttons overlap by this much.
    static constexpr float IconSpacing = -5;
    static constexpr float StripGap = 5;
    static constexpr float ScrollSeconds = 3;
    static constexpr float IconWidth = 100;
    static constexpr float IconHeight = 76;
    static constexpr float PictureWidth = 740;
    static constexpr float PictureHeight = 556;
    static constexpr float CrossFadeSeconds = 0.5f;
    static constexpr float CaptionShift = -2;
    static constexpr const char* Music = MusicTracks::Menu;
    static constexpr float MusicFadeInSeconds = 2;
    static constexpr int Hint = 24;
    // Above Back and Set, 100 pixels above the window's bottom.
    static constexpr float HintX = 0;
    static constexpr float HintY = 284;
    static constexpr const wchar_t* PictureFolder = L"Images\\Wallpapers\\";
    // Texts of the document "UI": the copy's path as {0}; no copy.
    static constexpr const wchar_t* NotSetText = L"WallpaperNotSet";
    static constexpr const wchar_t* NotCopiedText = L"WallpaperNotCopied";

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CWallpapersScreen> Create();

    // Centres the screen, binds and captions the buttons, finds the
    // wallpapers, builds the strip, shows the first unlocked picture, plays
    // the menu music and shows its tutorial hint.
    void Init() override;
    // The screen's actions (the cross-fades), then the strip.
    void Update(const float& dt) override;
    // The controls, then the tutorial hint's actions (also while disabled).
    void UpdateTree(const float& dt) override;
    // Frees the wallpapers' pictures and stops the tutorial help.
    void OnDestroy() override;

    virtual void OnBack(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnSet(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    virtual void OnIconClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                               Core::Input::Key key);
    virtual void OnPrevious(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                            Core::Input::Key key);
    virtual void OnNext(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);

    void LoadWallpapers();
    void LoadIcon(const std::string& name);
    void BuildIcons();
    void ShowPicture(Core::THolder<Core::CTextureResource> picture);
    void UpdateButtons();
    // Pops the message dialog in over the screen.
    void ShowMessage(const std::wstring& text);
    Core::THolder<CMessageScreen> GetMessage() const { return m_message; }

    const std::vector<Core::THolder<Core::CTextureResource>>& GetPictures() const { return m_pictures; }
    const std::vector<Core::THolder<Core::CTextureResource>>& GetIcons() const { return m_icons; }
    const std::map<int, std::string>& GetNames() const { return m_names; }
    const std::set<std::string>& GetUnlocked() const { return m_unlocked; }
    const Core::CLayout1D<Core::LayoutAnimTrait>& GetLayout() const { return m_layout; }
    Core::THolder<Anims::CWallpaperIconAnim> GetSelectedIcon() const { return m_selectedIcon; }
    Core::THolder<Core::CSprite> GetCurrentPicture() const { return m_currentPicture; }
    CCastleHelpStrategy& GetHelp() { return m_help; }

private:
    class CPictureFade;

    int m_visibleCount = VisibleIcons;
    Core::THolder<Anims::CWallpaperIconAnim> m_selectedIcon;
    std::vector<Core::THolder<Core::CTextureResource>> m_pictures;
    std::vector<Core::THolder<Core::CTextureResource>> m_icons;
    std::map<int, std::string> m_names;
    Core::THolder<CMessageScreen> m_message;
    std::set<std::string> m_unlocked;
    Core::CLayout1D<Core::LayoutAnimTrait> m_layout;
    Core::THolder<Core::CActionBase> m_pictureFade;
    Core::THolder<Core::CSprite> m_currentPicture;
    CCastleHelpStrategy m_help;
};
