/*
 * Runs the splash pages as a chain of queued actions driven by a per-frame timer. Init reads the
 * page list, then ShowPicture loads the page at m_index and fades it in; only after the fade does
 * StartTiming begin the count. When time runs out or a skip click arrives, HidePicture stops the
 * count, fades the page out and queues NextPicture, which advances the index and shows the next
 * page. m_counting is the flag that tells Update and OnClick a page is fully shown. Running past
 * the last page calls Finish.
 */
#include "screens/SplashScreen.h"

#include <optional>

#include "core/actions/ExecuteAction.h"
#include "core/render/Sheet.h"
#include "core/render/TextureResource.h"
#include "core/sound/SoundActions.h"
#include "core/Xml/XmlDocument.h"
#include "core/Xml/XmlElement.h"
#include "game/profile/ProfileManager.h"
#include "platform/ContentReport.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "platform/ScreenSize.h"
#include "registry/ContainerRImplement.h"
#include "screens/DialogRules.h"
#include "screens/LinearFade.h"
#include "screens/LoadingScreen.h"
#include "game/sound/MusicTracks.h"

namespace {

constexpr float kMusicFadeInSeconds = 2.0f;
constexpr int kPageWidth = Platform::ScreenWidth;
constexpr int kPageHeight = Platform::ScreenHeight;

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CSprite>& picture, float from, float to) {
    return LinearFade(picture, CSplashScreen::FadeSeconds, from, to);
}

}  // namespace

Core::THolder<CSplashScreen> CSplashScreen::Create() { return Core::THolder<CSplashScreen>(new CSplashScreen()); }

void CSplashScreen::Init() {
    Core::UI::CScreenBase::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    // Before any player exists the intro's music plays.
    const bool noPlayer = CProfileManager::Instance().GetCurrentPlayer().Name.empty();
    Core::PlayMusic(noPlayer ? "Ingame4Final" : MusicTracks::Menu, true, kMusicFadeInSeconds);
    try {
        ReadEntries();
    } catch (const Core::Xml::CXmlException& error) {
        // Without its list the splash goes straight on, but the file is named.
        Platform::ReportContentFile(error.File(), error.Reason());
        // Drops any pages read before the failing element, so the screen hands over with no pages.
        m_entries.clear();
        Finish();
        return;
    }
    ShowPicture();
}

void CSplashScreen::ReadEntries() {
    Core::Xml::CDocument document = Core::Xml::CDocument::Load(std::string(Folder) + DataFile);
    for (Core::Xml::CElement page : document.Root().Children()) {
        SplashEntry entry;
        // Absent attributes keep SplashEntry's defaults: an empty file name, 3 seconds, skippable.
        entry.FileName = page.AttributeOr<std::string>("filename", "");
        entry.TimeToShow = page.AttributeOr<int>("timeToShow", entry.TimeToShow);
        // Exactly "0" or "1": words such as "true" fail the file too.
        if (std::optional<std::string> skip = page.FindAttribute("skip")) {
            // The throw ends ReadEntries and is caught in Init, which reports the file and
            // finishes.
            if (*skip != "0" && *skip != "1") throw page.Error("\"skip\" must be 0 or 1");
            entry.Skip = *skip == "1";
        }
        m_entries.push_back(entry);
    }
}

void CSplashScreen::ShowPicture() {
    // Past the last page, or with no pages at all, the sequence ends. For example, three pages end
    // when m_index reaches 3.
    if (m_index >= static_cast<int>(m_entries.size())) {
        Finish();
        return;
    }
    // The previous page's sprite is destroyed only now, after its fade-out has run.
    if (m_picture) m_picture->Destroy();
    Core::THolder<Core::CTextureResource> texture =
        Core::CTextureResource::CreateFromFile(Folder + m_entries[m_index].FileName, 0, 0, kPageWidth, kPageHeight,
                                               Core::CTextureResource::HitRect, 3, 3);
    Core::THolder<Core::CSheet> sheet = texture ? texture->GetSheet() : nullptr;
    // A picture that gives no texture moves straight to the next page without any fade. It does so
    // through NextPicture, which calls back into this method.
    if (!sheet || !sheet->GetTexture()) {
        NextPicture();
        return;
    }
    m_picture = Core::CSprite::Create(texture, 2, 0xFFFFFFFF);
    m_picture->SetTransform(0, 0, kPageWidth, kPageHeight, 0, 0);
    m_picture->SetLayer(0);
    AddChild(m_picture);
    // The timer starts only after the fade-in. A page's time therefore counts from full view, and
    // clicks during the fade-in do nothing.
    QueueAction(Fade(m_picture, 0, 1))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CSplashScreen::StartTiming)));
}

void CSplashScreen::StartTiming() {
    m_counting = true;
    m_shownTime = 0;
}

void CSplashScreen::Update(const float& dt) {
    Core::UI::CScreenBase::Update(dt);
    if (!m_counting) return;
    m_shownTime += dt;
    // TimeToShow, in whole seconds, is compared against the summed frame times. At 3 seconds and
    // 60 frames a second, the page leaves after about 180 frames.
    if (m_shownTime >= static_cast<float>(m_entries[m_index].TimeToShow)) HidePicture();
}

void CSplashScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Core::UI::CScreenBase::OnClick(mouse, key);
    // HidePicture clears m_counting, so a second click cannot queue a second fade-out, and clicks
    // during either fade are ignored.
    if (m_counting && m_entries[m_index].Skip) HidePicture();
}

void CSplashScreen::OnDestroy() { Core::UI::CScreenBase::OnDestroy(); }

void CSplashScreen::HidePicture() {
    m_counting = false;
    // Chains NextPicture to the end of the fade-out, so the next page appears only once this one
    // is gone.
    QueueAction(Fade(m_picture, 1, 0))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CSplashScreen::NextPicture)));
}

void CSplashScreen::NextPicture() {
    ++m_index;
    ShowPicture();
}

void CSplashScreen::Finish() {
    // Hands this screen to the transition queue, which replaces it with a new loading screen
    // behind a fade effect.
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Core::ContainerRImplement<CLoadingScreen>::Make(),
                                                CFadeEffect::Create(), true);
}
