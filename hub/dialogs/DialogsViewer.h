#pragma once
// CDialogsViewer: plays the selected story dialog step by step on a dialog
// view (the stage with the speaker places "Speaker1" to "Speaker4" and the
// speech scroll). Characters come on stage at their first line, made by
// name through the folder Anims::Characters, and stay at the place they got
// then; each ShowNextLine shows the next text piece in the scroll at its
// speaker, carrying out the stage directions (lines without text) on the
// way. Fades and deferred steps run on the viewer's own action worker,
// which its owner advances every frame.
//
// Used with the view Anims::CDialogView (explicitly instantiated).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "anims/rooms/DialogScreens.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Holder.h"
#include "hub/Character.h"
#include "hub/dialogs/DialogLineReader.h"

template <class TView>
class CDialogsViewer : public TView, public Core::CActionWorker {
public:
    static constexpr float FadeSeconds = 0.25f;
    // The wait between meeting a character and counting the meeting.
    static constexpr float MeetCountDelay = 0.45f;
    // The scroll's layer for Bill's introductions, above the screen's looks.
    static constexpr int IntroductionScrollLayer = 10000;
    // A character's layer on its place, under the place's other parts.
    static constexpr int CharacterLayer = -10;

    static Core::THolder<CDialogsViewer> Create();
    // The speaker's figure for a place on the left or the right: on the left
    // its "_left" class when the folder has one, else the plain class
    // mirrored so that it faces the middle. Empty when the folder cannot make it.
    static Core::THolder<CCharacter> MakeCharacter(const std::wstring& speaker, bool onLeft);

    // Wraps the line's text at the width of the scroll's text area.
    void OnCreate() override;

    // Shows the next step: false when the dialog is over or its speaker
    // cannot be put on stage. With waitForActions a call while the viewer's
    // actions still run does nothing and answers true. Only a dialog's
    // first line is instant (no fades, no sounds).
    bool ShowNextLine(bool instant, bool waitForActions);

    // Brings the reader's speaker on stage (or back after it disappeared);
    // false when the folder cannot make that character.
    bool ShowSpeaker(CDialogLineReader& reader, bool instant);
    // Picks the scroll's pose and moves it so that the balloon's tail lands
    // at the speaker, mirrored towards it.
    void PlaceScroll(std::wstring speaker, float progress);
    void SetLineText(std::wstring text);
    void SetSpeakerName(std::wstring name);
    // The place suffixes in the order new speakers take them: the
    // "CharsOrders" text of the key split at ";", or "1", "2", "3".
    void LoadCharsOrder(const std::wstring& key);
    void SetDefaultCharsOrder();
    // A character met for the first time joins the player's met list and,
    // a moment later, counts towards its trophy.
    void NoteMetCharacter(const std::wstring& speaker);
    void CountMetCharacter();
    // While the player is still to be named (the welcome asks the name), the
    // characters met are held back: the meetings and their trophy belong to
    // the player who plays on, not to the unnamed record that stands in
    // until then. Once named, they are noted and counted for that player.
    void HoldMeetingsUntilNamed() { m_holdMeetings = true; }
    void NoteHeldMeetings();

    const std::vector<std::string>& GetPlaceOrder() const { return m_placeOrder; }
    // The speaker's character on stage, or an empty holder.
    Core::THolder<CCharacter> GetCharacter(const std::wstring& speaker) const;
    // The place the speaker stands on, or an empty holder.
    Core::THolder<Core::CComponent> GetSpeakerPlace(const std::wstring& speaker) const;

    // The speaker's name as the player reads it.
    static std::wstring DisplayName(const std::wstring& speaker);

protected:
    CDialogsViewer() = default;

private:
    // Appends the action to the chain being built (queued when it is the first).
    void Chain(Core::THolder<Core::CActionBase>& last, Core::THolder<Core::CActionBase> action);
    // The chain that fades a piece in for the speaker (see ShowNextLine).
    void QueueAnimatedLine(const std::wstring& speaker, const std::wstring& piece, float progress);

    std::map<std::wstring, Core::THolder<CCharacter>> m_characters;
    std::map<std::wstring, Core::THolder<Core::CComponent>> m_speakerPlaces;
    CDialogLineReader m_reader;
    std::vector<std::string> m_placeOrder;
    bool m_holdMeetings = false;
    std::vector<std::wstring> m_heldMeetings;
};

// Built once, in DialogsViewer.cpp.
extern template class CDialogsViewer<Anims::CDialogView>;
