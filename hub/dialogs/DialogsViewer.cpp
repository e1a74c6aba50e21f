/*
 * Plays a dialog on a dialog view, driven by a CDialogLineReader. ShowNextLine advances the reader
 * and gives each new speaker the next place from the place order. ShowSpeaker then brings that
 * speaker's character on stage. The scroll is then either set directly (instant) or changed by a
 * chain of fades and execute actions that swap the text and call PlaceScroll while the scroll is
 * hidden. Characters and places are kept per speaker name for the viewer's life. First meetings go
 * into the current profile's met list, or are held until NoteHeldMeetings after
 * HoldMeetingsUntilNamed.
 */
#include "hub/dialogs/DialogsViewer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "anims/SceneBuild.h"
#include "anims/rooms/DialogScreens.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/Label.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/StringUtils.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "game/save/PlayerProfile.h"
#include "game/trophies/Trophies.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "registry/ResourceFolders.h"
#include "platform/ScreenSize.h"

namespace {

using Core::THolder;

// Played when a character appears, reappears or disappears.
const char* const AppearSound = "Char_appear";

// A fade of the node's alpha along a straight line from from to to over seconds.
THolder<Core::CActionBase> Fade(const THolder<Core::CComponent>& node, float from, float to, float seconds) {
    return Core::CreateFadeAction(node, seconds, Core::MakeLineStrategy(from, to), false);
}

// A place left of the stage's origin: the character faces right and the
// balloon's tail points left.
bool IsLeft(const THolder<Core::CComponent>& place) { return place->GetPosition().x < 0; }

// Bill's introductions of the first conversation show the scroll's two
// other poses for these pieces.
float ScrollProgressFor(const std::wstring& speaker, const std::wstring& piece) {
    // Every other dialog, speaker or piece keeps the default pose 0.
    if (GetCurrentDialogKey() != L"Conversation1" || speaker != L"Bill") return 0;
    if (piece == L"Tons!") return 0.5f;
    if (piece == L"...") return 1;
    return 0;
}

}  // namespace

template <class TView>
THolder<CDialogsViewer<TView>> CDialogsViewer<TView>::Create() {
    THolder<CDialogsViewer> viewer(new CDialogsViewer());
    Anims::CompleteCreation(*viewer);
    return viewer;
}

template <class TView>
void CDialogsViewer<TView>::OnCreate() {
    TView::OnCreate();
    auto scroll = this->GetDialogScroll();
    auto label = Core::HolderDynamicCast<Core::CLabel>(scroll->GetTextLabel());
    // fabs, because the text area's bounds can report a negative width.
    if (label) label->SetWrapWidth(std::fabs(scroll->GetTextArea()->GetBounds().GetWidth()));
}

template <class TView>
bool CDialogsViewer<TView>::ShowNextLine(bool instant, bool waitForActions) {
    // Answers true so the screen stays, but does not advance while earlier fades or deferred steps
    // are pending.
    if (waitForActions && !GetActions().empty()) return true;
    if (m_reader.Advance().IsFinished()) return false;

    const std::wstring speaker = m_reader.GetSpeaker();
    if (!m_speakerPlaces.count(speaker)) {
        // The order is loaded once, when the first speaker needs a place, and kept for the
        // viewer's life.
        if (m_placeOrder.empty()) LoadCharsOrder(GetCurrentDialogKey());
        // The place order is the limit of speakers one viewer serves.
        const std::size_t k = m_speakerPlaces.size();
        // Example: with the order {"1", "2", "3"} the first three speakers take Speaker1, Speaker2
        // and Speaker3; a fourth finds k equal to 3 and ends the dialog.
        if (k >= m_placeOrder.size()) return false;
        const Anims::PartMap& places = this->GetPlaces();
        auto found = places.find("Speaker" + m_placeOrder[k]);
        // A missing or empty place also ends the dialog.
        if (found == places.end() || !found->second) return false;
        m_speakerPlaces[speaker] = found->second;
    }
    const THolder<Core::CComponent> place = GetSpeakerPlace(speaker);
    auto scroll = this->GetDialogScroll();
    auto plate = Core::HolderDynamicCast<Anims::CSpeakerName>(scroll->GetSpeakerName());
    auto nameLabel = plate->GetNameLabel();
    const std::wstring displayName = DisplayName(speaker);

    const std::wstring piece = m_reader.GetText();
    if (piece.empty()) {
        // A stage direction: carried out, then the next step follows at once.
        if (m_reader.GetAnim() == L"disappear") {
            // Fades from the place's current alpha, so a half-shown character leaves smoothly.
            RunAction(Fade(place, place->GetAlpha(), 0, FadeSeconds));
            // The scroll fades out only when it still shows the leaving speaker's name.
            if (nameLabel->GetText() == displayName) {
                // Just below 1, so the next speaker's line does not fade it out again.
                scroll->SetAlpha(0.999f);
                QueueAction(Fade(scroll, 0.999f, 0, FadeSeconds));
            }
            Core::PlaySound(AppearSound, false, 0);
        }
        // ShowSpeaker also brings on stage a speaker whose first line is a stage direction.
        if (!ShowSpeaker(m_reader, instant)) return false;
        // waitForActions is false here; otherwise the fades just started would make the recursive
        // call return at once and stall the step.
        return ShowNextLine(instant, false);
    }

    if (!ShowSpeaker(m_reader, instant)) return false;
    const std::wstring& anim = m_reader.GetAnim();
    if (anim == L"lookforward" || anim == L"looksaway") {
        // m_characters holds the speaker here, since ShowSpeaker just succeeded; lookforward shows
        // the eyes and looksaway hides them.
        if (auto eyes = m_characters[speaker]->GetEyes()) eyes->SetAlpha(anim == L"lookforward" ? 1.0f : 0.0f);
    }

    if (instant) {
        // Instant lines take the default pose and skip the fade chain.
        PlaceScroll(speaker, 0);
        SetSpeakerName(displayName);
        SetLineText(piece);
        return true;
    }

    const float progress = ScrollProgressFor(speaker, piece);
    QueueAnimatedLine(speaker, piece, progress);
    // The step after Bill's two introduction pieces is passed over unseen.
    if (progress != 0) m_reader.Advance();
    return true;
}

template <class TView>
void CDialogsViewer<TView>::QueueAnimatedLine(const std::wstring& speaker, const std::wstring& piece,
                                              float progress) {
    auto scroll = this->GetDialogScroll();
    auto plate = Core::HolderDynamicCast<Anims::CSpeakerName>(scroll->GetSpeakerName());
    const std::wstring displayName = DisplayName(speaker);
    THolder<Core::CActionBase> last;
    // The fades in start from 0, where the fade before them (or a
    // disappearance) has left the scroll or the text.
    if (plate->GetNameLabel()->GetText() != displayName) {
        // Only a scroll at exactly 1 is faded out here. After a disappearance it stands at 0.999
        // with a fade to 0 already queued, so no second fade-out is chained.
        if (scroll->GetAlpha() == 1) Chain(last, Fade(scroll, 1, 0, FadeSeconds));
        Chain(last, Core::CreateExecuteAction(Core::MakeDelegate(this, &CDialogsViewer::SetSpeakerName), displayName));
        Chain(last, Core::CreateExecuteAction(Core::MakeDelegate(this, &CDialogsViewer::SetLineText), piece));
        Chain(last, Core::CreateExecuteAction(Core::MakeDelegate(this, &CDialogsViewer::PlaceScroll), speaker, progress));
        Chain(last, Fade(scroll, 0, 1, FadeSeconds));
        return;
    }
    // Same speaker: only the text fades out, changes and fades back in, while the scroll stays in
    // place.
    THolder<Core::CComponent> text = scroll->GetTextLabel();
    Chain(last, Fade(text, text->GetAlpha(), 0, FadeSeconds));
    Chain(last, Core::CreateExecuteAction(Core::MakeDelegate(this, &CDialogsViewer::SetLineText), piece));
    Chain(last, Core::CreateExecuteAction(Core::MakeDelegate(this, &CDialogsViewer::PlaceScroll), speaker, progress));
    Chain(last, Fade(text, 0, 1, FadeSeconds));
}

template <class TView>
void CDialogsViewer<TView>::Chain(THolder<Core::CActionBase>& last, THolder<Core::CActionBase> action) {
    // The first action goes on the worker's queue; each later one is attached with AddNext to the
    // previous one, so the chain runs in order.
    last = last ? last->AddNext(action) : QueueAction(action);
}

template <class TView>
THolder<CCharacter> CDialogsViewer<TView>::MakeCharacter(const std::wstring& speaker, bool onLeft) {
    const std::string plain = Core::WideToNarrow(speaker);
    const std::string left = plain + "_left";
    // Example: "Bill" on a left place uses "Bill_left" when the folder has it; otherwise it uses
    // "Bill", and a scale of (1, 1) becomes (-1, 1).
    const bool useLeft = onLeft && Anims::Characters::Contains(left);
    THolder<Core::IContainerR> factory = Anims::Characters::Get(useLeft ? left : plain);
    // A name the folder does not know gives an empty holder.
    if (!factory) return nullptr;
    auto character = Core::HolderDynamicCast<CCharacter>(factory->Create());
    if (character && onLeft && !useLeft) {
        const Core::Vector2 scale = character->GetScale();
        character->SetScale(-scale.x, scale.y);
    }
    return character;
}

template <class TView>
bool CDialogsViewer<TView>::ShowSpeaker(CDialogLineReader& reader, bool instant) {
    const std::wstring& speaker = reader.GetSpeaker();
    const THolder<Core::CComponent> place = GetSpeakerPlace(speaker);
    // A speaker without an assigned place cannot be shown.
    if (!place) return false;
    auto placeContainer = Core::HolderDynamicCast<Core::CContainer>(place);

    if (!m_characters.count(speaker)) {
        // The folder is asked before anything is noted, so an unknown
        // speaker ends the dialog without a trace.
        if (!placeContainer) return false;
        const THolder<CCharacter> character = MakeCharacter(speaker, IsLeft(place));
        if (!character) return false;

        // Noted only once the character exists, so a speaker the folder cannot make is never
        // recorded as met.
        NoteMetCharacter(speaker);
        character->SetLayer(CharacterLayer);
        m_characters[speaker] = character;
        placeContainer->AddChild(character);
        if (!instant) {
            place->SetAlpha(0.0001f);
            RunAction(Fade(place, 0.0001f, 1, FadeSeconds));
            Core::PlaySound(AppearSound, false, 0);
        }
        return true;
    }
    // Exactly 0 marks a character a "disappear" direction faded out; it fades back in when it
    // speaks again.
    if (place->GetAlpha() == 0) {
        RunAction(Fade(place, 0, 1, FadeSeconds));
        Core::PlaySound(AppearSound, false, 0);
    }
    return true;
}

template <class TView>
void CDialogsViewer<TView>::PlaceScroll(std::wstring speaker, float progress) {
    auto scroll = this->GetDialogScroll();
    // A pose rewrites every child's alpha; the line's text keeps its own,
    // which a fade of the text is driving.
    THolder<Core::CComponent> text = scroll->GetTextLabel();
    const float textAlpha = text->GetAlpha();
    scroll->SetProgress(progress);
    text->SetAlpha(textAlpha);
    const THolder<Core::CComponent> place = GetSpeakerPlace(speaker);
    const THolder<CCharacter> character = GetCharacter(speaker);
    // The pose is set even when the speaker has no place or character; only the positioning is
    // skipped.
    if (!place || !character) return;
    const bool left = IsLeft(place);

    THolder<Core::CComponent> balloonPart = scroll->GetBaloon();
    auto balloon = Core::HolderDynamicCast<Anims::CBaloon>(balloonPart);
    const Core::Vector2 balloonScale = balloon->GetScale();
    // The balloon's x scale is positive for a left place and negative for a right one, whatever
    // its sign was before.
    balloon->SetScale(left ? std::fabs(balloonScale.x) : -std::fabs(balloonScale.x), balloonScale.y);

    THolder<Core::CComponent> speech = character->GetSpeechPlace();
    // The speaker's speech point in world coordinates, which the balloon's tail must reach.
    const Core::Vector2 world = speech->LocalToWorld(Core::Vector2{0, 0});
    Core::Vector2 tail = balloon->GetTailPlace()->GetPosition();

    THolder<Core::CComponent> area = scroll->GetTextArea();
    const float halfWidth = std::fabs(area->GetBounds().GetWidth()) / 2;
    const float areaX = area->GetPosition().x;
    auto plate = Core::HolderDynamicCast<Anims::CSpeakerName>(scroll->GetSpeakerName());
    if (left) {
        // The name plate sits at the text area's left edge plus 15, left-aligned, or at its right
        // edge minus 10, right-aligned.
        plate->SetX(areaX - halfWidth + 15);
        plate->GetNameLabel()->SetHorizontalAlignment(0);
    } else {
        tail.x = -tail.x;
        plate->SetX(areaX + halfWidth - 10);
        plate->GetNameLabel()->SetHorizontalAlignment(1);
    }
    // Example: speech point (600, 200), screen centre (400, 300) and tail (50, -20) at scale 1 on
    // the left put the scroll at (150, -80).
    tail.x *= std::fabs(balloon->GetScale().x);
    tail.y *= std::fabs(balloon->GetScale().y);
    scroll->SetPosition(world.x - Platform::ScreenCentreX - tail.x, world.y - Platform::ScreenCentreY - tail.y);

    const std::wstring& key = GetCurrentDialogKey();
    // Bill's scroll in AfterHOlevel1 or in keys starting with "Conversation" goes above the
    // screen's looks; any other scroll takes the parent's layer.
    if (speaker == L"Bill" && (key == L"AfterHOlevel1" || Core::StartsWith(key, std::wstring(L"Conversation"), false)))
        scroll->SetLayer(IntroductionScrollLayer);
    else if (auto parent = this->GetParent())
        scroll->SetLayer(parent->GetLayer());
}

template <class TView>
void CDialogsViewer<TView>::SetLineText(std::wstring text) {
    // Nothing happens when the part is not a label.
    if (auto label = Core::HolderDynamicCast<Core::CLabel>(this->GetDialogScroll()->GetTextLabel()))
        label->SetText(text);
}

template <class TView>
void CDialogsViewer<TView>::SetSpeakerName(std::wstring name) {
    if (auto plate = Core::HolderDynamicCast<Anims::CSpeakerName>(this->GetDialogScroll()->GetSpeakerName()))
        plate->GetNameLabel()->SetText(name);
}

template <class TView>
void CDialogsViewer<TView>::LoadCharsOrder(const std::wstring& key) {
    m_placeOrder = Core::Split(Core::WideToNarrow(Core::GetText(key, L"CharsOrders")), ";", -1);
    // Fewer than three entries fall back to the default. Example: "2;1;3" sends the first speaker
    // to Speaker2 and the second to Speaker1.
    if (m_placeOrder.size() < 3) SetDefaultCharsOrder();
}

template <class TView>
void CDialogsViewer<TView>::SetDefaultCharsOrder() {
    m_placeOrder = {"1", "2", "3"};
}

template <class TView>
void CDialogsViewer<TView>::NoteMetCharacter(const std::wstring& speaker) {
    if (m_holdMeetings) {
        // A speaker is held only once, however often met.
        if (std::find(m_heldMeetings.begin(), m_heldMeetings.end(), speaker) == m_heldMeetings.end())
            m_heldMeetings.push_back(speaker);
        return;
    }
    CProfileManager& profiles = CProfileManager::Instance();
    // A character already in the met list is neither added nor counted again.
    if (profiles.TestFlag(FlagList::MetCharacters, speaker, false)) return;
    profiles.GetCurrentPlayer().FlagLists[FlagList::MetCharacters].push_back(speaker);
    // The trophy is counted after MeetCountDelay, through a wait chained to an execute action.
    RunAction(Core::CWaitAction::Create(MeetCountDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CDialogsViewer::CountMetCharacter)));
}

template <class TView>
void CDialogsViewer<TView>::CountMetCharacter() {
    CTrophies::Instance().Increment(Trophy::CharacterMet);
}

template <class TView>
void CDialogsViewer<TView>::NoteHeldMeetings() {
    m_holdMeetings = false;
    CProfileManager& profiles = CProfileManager::Instance();
    // exchange empties the held list before the loop, so the meetings are noted once, in the order
    // they happened.
    for (const std::wstring& speaker : std::exchange(m_heldMeetings, {})) {
        if (profiles.TestFlag(FlagList::MetCharacters, speaker, false)) continue;
        profiles.GetCurrentPlayer().FlagLists[FlagList::MetCharacters].push_back(speaker);
        // The wait after the meeting is long over: counted at once.
        CountMetCharacter();
    }
}

template <class TView>
THolder<CCharacter> CDialogsViewer<TView>::GetCharacter(const std::wstring& speaker) const {
    auto found = m_characters.find(speaker);
    return found == m_characters.end() ? THolder<CCharacter>() : found->second;
}

template <class TView>
THolder<Core::CComponent> CDialogsViewer<TView>::GetSpeakerPlace(const std::wstring& speaker) const {
    auto found = m_speakerPlaces.find(speaker);
    return found == m_speakerPlaces.end() ? THolder<Core::CComponent>() : found->second;
}

template <class TView>
std::wstring CDialogsViewer<TView>::DisplayName(const std::wstring& speaker) {
    // Looked up in the "Characters" text table by the speaker key.
    return Core::GetText(speaker, L"Characters");
}

template class CDialogsViewer<Anims::CDialogView>;
