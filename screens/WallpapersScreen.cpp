/*
 * Runs the wallpapers screen: a horizontal strip of icons, one per distinct room in the stages,
 * with a large preview of the chosen room. Buttons scroll the strip, set the desktop wallpaper and
 * go back. Init binds the buttons and lays m_layout along x to the right of the left arrow.
 * LoadWallpapers then loads every picture and icon and notes which rooms the player has opened.
 * BuildIcons makes one button per room, enabled only for unlocked rooms. m_pictures, m_icons and
 * m_names share one index, which each icon's Tag carries. A new pick cross-fades the preview
 * through CPictureFade, which a newer pick can cut short.
 */
#include "screens/WallpapersScreen.h"

#include "anims/hud/Buttons.h"
#include "core/actions/TreeActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Sheet.h"
#include "core/sound/SoundActions.h"
#include "core/UI/CreateScreen.h"
#include "core/text/Format.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "registry/ContainerRImplement.h"
#include "screens/DialogRules.h"
#include "game/Navigation.h"
#include "platform/ScreenSize.h"
#include "screens/MessageScreen.h"

namespace {

constexpr int BlendAlpha = 2;
constexpr uint32_t OpaqueWhite = 0xFFFFFFFF;
constexpr int HitByRect = 1;
constexpr int AddressClamp = 3;

// Sets a button's caption from the UI texts and moves it right by CaptionShift. Call it once per
// button, since every call shifts the label again.
void Caption(Anims::CRoundButtonBase& button, const wchar_t* key) {
    Core::THolder<Core::CLabel> label = button.GetLabel();
    label->SetText(Core::GetText(key, L"UI"));
    const Core::Vector2 at = label->GetPosition();
    label->SetPosition(at.x + CWallpapersScreen::CaptionShift, at.y);
}

}  // namespace

// The preview's fade, which a newer pick may cut short: it then ends at the
// worker's next pass and what was queued behind it (the removal of the
// older picture) starts as if the fade had run out.
class CWallpapersScreen::CPictureFade : public Core::CActionBase {
public:
    explicit CPictureFade(Core::THolder<Core::CActionBase> fade) : m_fade(std::move(fade)) {}
    void Start() override {
        m_fade->Start();
        // A fade that is already finished when it starts finishes the wrapper at once.
        if (m_fade->IsFinished()) SetFinished();
    }
    void Update(const float& dt) override {
        // Once cut short, the inner fade stops advancing, and the picture keeps whatever alpha it
        // had reached.
        if (IsFinished()) return;
        m_fade->Update(dt);
        if (m_fade->IsFinished()) SetFinished();
    }
    void Stop() override { m_fade->Stop(); }
    // Marks the wrapper finished without touching the inner fade; the queue moves on at its next
    // pass.
    void CutShort() { SetFinished(); }

private:
    Core::THolder<Core::CActionBase> m_fade;
};

Core::THolder<CWallpapersScreen> CWallpapersScreen::Create() {
    return Core::THolder<CWallpapersScreen>(new CWallpapersScreen());
}

void CWallpapersScreen::Init() {
    Anims::CWallpapersScreen::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);

    GetBackButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CWallpapersScreen::OnBack));
    Caption(*GetBackButton(), L"BtnBack");
    GetSetButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CWallpapersScreen::OnSet));
    Caption(*GetSetButton(), L"BtnSet");
    GetLeftButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CWallpapersScreen::OnPrevious));
    GetRightButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CWallpapersScreen::OnNext));

    m_layout.trait.direction = Core::Vector2(1, 0);
    const float leftX = GetLeftButton()->GetPosition().x;
    // The strip begins half the left arrow's width plus StripGap past that arrow's x.
    m_layout.trait.origin = Core::Vector2(leftX + GetLeftButton()->GetBounds().GetWidth() / 2 + StripGap, 0);
    m_layout.extent = StripExtent;
    m_layout.spacing = IconSpacing;
    m_layout.duration = ScrollSeconds;

    LoadWallpapers();
    BuildIcons();
    // The selection starts on the first unlocked wallpaper; with none, no picture.
    if (m_selectedIcon) ShowPicture(m_pictures[static_cast<size_t>(m_selectedIcon->Tag)]);
    UpdateButtons();

    Core::PlayMusic(Music, true, MusicFadeInSeconds);
    m_help.Start(Core::THolder<Core::UI::CControlBase>(this));
    // The hint is drawn by UpdateTree through m_help and stopped in OnDestroy.
    m_help.ShowHelp(Hint, Core::Vector2(HintX, HintY), true);
}

void CWallpapersScreen::LoadWallpapers() {
    CProfileManager& profiles = CProfileManager::Instance();
    // Each room is loaded once, however many scenes in the stages map to it.
    std::set<std::string> found;
    for (const CProfileManager::CStage& stage : profiles.GetStages())
        for (const std::string& scene : stage) {
            const std::string name = CProfileManager::RoomOf(scene);
            if (found.insert(name).second) LoadIcon(name);
        }
    for (const std::string& room : profiles.GetCurrentPlayer().OpenedRooms) {
        const std::string name = CProfileManager::RoomOf(room);
        // Only opened rooms that also got an icon are unlocked; the rest are ignored.
        if (found.count(name)) m_unlocked.insert(name);
    }
}

void CWallpapersScreen::LoadIcon(const std::string& name) {
    // This index is the slot shared by m_pictures, m_icons and m_names.
    const int index = static_cast<int>(m_icons.size());
    // The full picture is loaded at screen size, and the icon below it at 140 by 106.
    m_pictures.push_back(Core::CTextureResource::CreateFromFile(".\\Images\\Wallpapers\\" + name + ".jpg", 0, 0,
                                                                Platform::ScreenWidth, Platform::ScreenHeight, HitByRect, AddressClamp, AddressClamp));
    m_names[index] = name;
    m_icons.push_back(Core::CTextureResource::CreateFromFile(".\\Images\\Wallpapers\\Icons\\" + name + ".png", 0, 0,
                                                             140, 106, HitByRect, AddressClamp, AddressClamp));
}

void CWallpapersScreen::BuildIcons() {
    Core::THolder<Anims::CControlPlace> place = GetControlPlace();
    place->DestroyChildren();
    m_layout.items.clear();
    m_layout.first = 0;
    m_selectedIcon = nullptr;

    for (int i = 0; i < static_cast<int>(m_icons.size()); ++i) {
        Core::THolder<Anims::CWallpaperButton> button = Anims::CWallpaperButton::Create();
        // A locked room keeps a disabled, empty button, so the strip keeps its order.
        if (!m_unlocked.count(m_names[i])) {
            button->SetEnabled(false);
        } else {
            Core::THolder<Anims::CWallpaperIconAnim> icon = button->GetIconAnim();
            // The Tag leads back to m_pictures and m_names when the icon is clicked.
            icon->Tag = i;
            Core::THolder<Core::CSprite> sprite =
                Core::CSprite::Create(m_icons[static_cast<size_t>(i)], BlendAlpha, OpaqueWhite);
            sprite->SetScale(IconWidth, IconHeight);
            icon->GetPlace()->AddChild(sprite);
            button->GetMouseDownEvent().Add(Core::MakeDelegate(this, &CWallpapersScreen::OnIconClicked));
            // The first unlocked icon becomes the starting selection.
            if (!m_selectedIcon) m_selectedIcon = icon;
        }
        place->AddChild(button);
        place->AddControl(button);
        m_layout.AddItem(button);
    }
    m_layout.Snap();
    // Uses the fixed VisibleIcons rather than a measured count.
    m_visibleCount = VisibleIcons;
}

void CWallpapersScreen::OnIconClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&,
                                      Core::Input::Key) {
    Core::THolder<Anims::CWallpaperButton> button = Core::HolderDynamicCast<Anims::CWallpaperButton>(sender);
    // A button still fading in, or partly outside the strip, ignores the mouse.
    if (!button || button->GetWorldAlpha() < 1) return;
    m_selectedIcon = button->GetIconAnim();
    ShowPicture(m_pictures[static_cast<size_t>(m_selectedIcon->Tag)]);
}

void CWallpapersScreen::ShowPicture(Core::THolder<Core::CTextureResource> picture) {
    // Cuts any running cross-fade short first, so the older picture's removal, queued behind it,
    // can run.
    if (m_pictureFade) {
        static_cast<CPictureFade&>(*m_pictureFade).CutShort();
        m_pictureFade = nullptr;
    }
    Core::THolder<Core::CActionBase> removePrevious;
    if (m_currentPicture) removePrevious = Core::CreateDeleteAction(m_currentPicture);

    m_currentPicture = Core::CSprite::Create(picture, BlendAlpha, OpaqueWhite);
    m_currentPicture->SetScale(PictureWidth, PictureHeight);
    GetPlace()->AddChild(m_currentPicture);
    // The first picture appears at once, with no fade and nothing to remove.
    if (!removePrevious) return;

    // Transparent until its fade starts, which may wait a frame behind a cut-short one.
    m_currentPicture->SetAlpha(0);
    m_pictureFade = Core::THolder<Core::CActionBase>(new CPictureFade(Core::CreateFadeAction(
        m_currentPicture, CrossFadeSeconds, Core::DoLineStrategy<float>::Create(0, 1), false)));
    // The fade comes before the removal, so the old picture stays until the new one has faded in.
    QueueAction(m_pictureFade);
    QueueAction(removePrevious);
}

void CWallpapersScreen::UpdateButtons() {
    const int wallpapers = static_cast<int>(m_names.size());
    const bool left = m_layout.first > 0;
    // Counts names rather than buttons; the two are equal, since each name gets one button.
    const bool right = m_layout.first < wallpapers - m_visibleCount;
    GetLeftButton()->SetEnabled(left);
    GetLeftButton()->SetAlpha(left ? 1.0f : 0.0f);
    GetRightButton()->SetEnabled(right);
    GetRightButton()->SetAlpha(right ? 1.0f : 0.0f);
}

void CWallpapersScreen::OnPrevious(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    m_layout.Scroll(-1);
    UpdateButtons();
}

void CWallpapersScreen::OnNext(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    m_layout.Scroll(1);
    UpdateButtons();
}

void CWallpapersScreen::OnSet(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    if (!m_selectedIcon) return;
    // The Tag indexes m_names; the file name is that name plus .jpg.
    const std::wstring file = Core::Utf8ToWide(m_names[m_selectedIcon->Tag]) + L".jpg";
    CProfileManager& profiles = CProfileManager::Instance();
    // Nothing was copied: there is no picture to hand to the desktop.
    const std::wstring copy = profiles.CopyWallpaper(file, PictureFolder);
    // The desktop is tried only after a successful copy, since an empty path means nothing was
    // copied.
    const bool set = !copy.empty() && profiles.SetDesktopWallpaper(file, L"");
    // Counts every press made with a selection, whether or not the desktop took the picture.
    CTrophies::Instance().Increment(Trophy::WallpaperSet);
    // The player learns where the picture is when the desktop did not take it.
    if (!set) ShowMessage(copy.empty() ? Core::GetText(NotCopiedText, L"UI")
                                       : Core::Format(Core::GetText(NotSetText, L"UI"), copy));
}

void CWallpapersScreen::ShowMessage(const std::wstring& text) {
    // Kept in m_message, which OnDestroy clears.
    m_message = Core::UI::CreateChildScreen<CMessageScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    m_message->SetText(text);
    PopInDialog(Core::THolder<Core::UI::CScreenBase>(this), m_message);
}

void CWallpapersScreen::OnBack(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    // Replaces this screen with the main menu behind a fade effect.
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::MainMenu),
                                                CFadeEffect::Create(), true);
}

void CWallpapersScreen::Update(const float& dt) {
    Anims::CWallpapersScreen::Update(dt);
    m_layout.Update(&dt);
}

void CWallpapersScreen::UpdateTree(const float& dt) {
    // Holds this screen across the tree update and the help update that follows it.
    Core::THolder<CWallpapersScreen> self(this);
    Anims::CWallpapersScreen::UpdateTree(dt);
    m_help.Update(dt);
}

void CWallpapersScreen::OnDestroy() {
    Anims::CWallpapersScreen::OnDestroy();
    for (const Core::THolder<Core::CTextureResource>& picture : m_pictures)
        if (Core::THolder<Core::CSheet> sheet = picture->GetSheet()) sheet->FreeTexture();
    m_help.Stop();
    m_message = nullptr;
}
