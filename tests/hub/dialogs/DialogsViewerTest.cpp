// The dialog viewer on the generated stage: which place each speaker takes,
// which character scene stands there, how lines, speaker changes and stage
// directions fade, and the count of characters met.

#include <cmath>

#include "DialogPlayerTestSupport.h"
#include "anims/rooms/Characters.h"
#include "core/fonts/Label.h"
#include "game/save/FlagLists.h"
#include "hub/dialogs/DialogsViewer.h"

namespace {

using Core::THolder;
using Viewer = CDialogsViewer<Anims::CDialogView>;

class DialogsViewerTest : public DialogPlayerTest {
protected:
    // A new viewer on a stage whose origin is the window's centre, as the
    // dialog screen puts it.
    THolder<Viewer> MakeViewer() {
        stage = Core::CContainer::Create();
        stage->SetPosition(512, 384);
        THolder<Viewer> viewer = Viewer::Create();
        stage->AddChild(viewer);
        return viewer;
    }
    void TearDown() override {
        if (stage) stage->Destroy();
        DialogPlayerTest::TearDown();
    }
    static void Step(const THolder<Viewer>& viewer, float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 0.05f) viewer->Update(0.05f);
    }
    // Frames until the viewer's actions are over.
    static void Settle(const THolder<Viewer>& viewer) {
        for (int i = 0; i < 100 && !viewer->GetActions().empty(); ++i) viewer->Update(0.05f);
        ASSERT_TRUE(viewer->GetActions().empty());
    }
    // Frames until the check holds (at most two seconds of them).
    template <class Check>
    static void StepUntil(const THolder<Viewer>& viewer, Check check) {
        for (int i = 0; i < 40 && !check(); ++i) viewer->Update(0.05f);
        ASSERT_TRUE(check());
    }

    static THolder<Anims::CDialogScroll> Scroll(const THolder<Viewer>& viewer) { return viewer->GetDialogScroll(); }
    static std::wstring LineText(const THolder<Viewer>& viewer) {
        return Core::HolderDynamicCast<Core::CLabel>(Scroll(viewer)->GetTextLabel())->GetText();
    }
    static THolder<Core::CLabel> NameLabel(const THolder<Viewer>& viewer) {
        return Core::HolderDynamicCast<Anims::CSpeakerName>(Scroll(viewer)->GetSpeakerName())->GetNameLabel();
    }
    static Core::Vector2 WorldOf(const THolder<Core::CComponent>& node) { return node->LocalToWorld({0, 0}); }
    // The balloon's tail lies on the speaker's speech place.
    static void ExpectTailAt(const THolder<Viewer>& viewer, const std::wstring& speaker) {
        auto balloon = Core::HolderDynamicCast<Anims::CBaloon>(Scroll(viewer)->GetBaloon());
        const Core::Vector2 tail = WorldOf(balloon->GetTailPlace());
        const Core::Vector2 speech = WorldOf(viewer->GetCharacter(speaker)->GetSpeechPlace());
        EXPECT_NEAR(tail.x, speech.x, 1e-3f);
        EXPECT_NEAR(tail.y, speech.y, 1e-3f);
    }

    THolder<Core::CContainer> stage;
};

TEST_F(DialogsViewerTest, SpeakersTakePlacesInTheOrderOfTheirKey) {
    const struct {
        const char* order;  // the "CharsOrders" text of the key; null: none
        std::vector<std::string> speakers;
        std::vector<std::string> places;  // the place of each speaker; "" ends the dialog there
    } cases[] = {
        {nullptr, {"Bill", "Zoz", "Bill", "Darby", "Snipetooth"}, {"Speaker1", "Speaker2", "Speaker1", "Speaker3", ""}},
        {"2;1;3", {"Bill", "Zoz", "Darby"}, {"Speaker2", "Speaker1", "Speaker3"}},
        {"4;1;2;3", {"Bill", "Zoz", "Darby", "Malcolm"}, {"Speaker4", "Speaker1", "Speaker2", "Speaker3"}},
        {"4;3", {"Bill"}, {"Speaker1"}},  // too short: the default order
        {"1;9;2", {"Bill", "Zoz"}, {"Speaker1", ""}},  // no such place
        {nullptr, {"Nobody"}, {""}},  // no such character
        {nullptr, {""}, {""}},  // a line without a speaker
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order ? c.order : "(none)");
        Reset();
        CGameData::Instance().SaveData.CurrentPlayerName = L"Ann";
        if (c.order) WriteCharsOrder("Talk", c.order);
        else std::filesystem::remove(dir.Path() / "Texts" / "CharsOrders.xml");
        std::vector<Line> lines;
        for (const std::string& speaker : c.speakers) lines.push_back({speaker, "Line of " + speaker + ".", ""});
        Select("Talk", lines);

        THolder<Viewer> viewer = MakeViewer();
        for (std::size_t i = 0; i < c.speakers.size(); ++i) {
            SCOPED_TRACE(c.speakers[i]);
            const bool shown = viewer->ShowNextLine(i == 0, false);
            const std::wstring speaker = Core::Utf8ToWide(c.speakers[i]);
            if (c.places[i].empty()) {
                EXPECT_FALSE(shown);
                EXPECT_FALSE(viewer->GetCharacter(speaker));
                break;
            }
            ASSERT_TRUE(shown);
            EXPECT_EQ(viewer->GetSpeakerPlace(speaker), viewer->GetPlaces().at(c.places[i]));
            EXPECT_EQ(viewer->GetCharacter(speaker)->GetParent().Get(), viewer->GetSpeakerPlace(speaker).Get());
        }
        stage->Destroy();
        stage = nullptr;
    }
}

TEST_F(DialogsViewerTest, LeftPlacesShowTheLeftSceneOrTheMirroredPlainOne) {
    const struct {
        const char* speaker;
        const char* order;
        bool leftScene;
        bool mirrored;
    } cases[] = {
        {"Malcolm", "1;2;3", true, false},   // a "_left" scene on a left place
        {"Bill", "1;2;3", false, true},      // none: the plain scene, mirrored
        {"Bill", "4;2;3", false, true},
        {"Malcolm", "2;1;3", false, false},  // a right place: the plain scene as it is
        {"Bill", "3;1;2", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.speaker) + " " + c.order);
        Reset();
        CGameData::Instance().SaveData.CurrentPlayerName = L"Ann";
        WriteCharsOrder("Talk", c.order);
        Select("Talk", {{c.speaker, "Hello.", ""}});
        THolder<Viewer> viewer = MakeViewer();
        ASSERT_TRUE(viewer->ShowNextLine(true, true));

        THolder<CCharacter> character = viewer->GetCharacter(Core::Utf8ToWide(c.speaker));
        ASSERT_TRUE(character);
        EXPECT_EQ(Core::HolderDynamicCast<Anims::CMalcolm_left>(character) != nullptr, c.leftScene);
        EXPECT_EQ(character->GetScale().x < 0, c.mirrored);
        EXPECT_EQ(std::fabs(character->GetScale().x), 1);
        EXPECT_EQ(character->GetLayer(), viewer->GetSpeakerPlace(Core::Utf8ToWide(c.speaker))->GetLayer() - 10);
        stage->Destroy();
        stage = nullptr;
    }
}

TEST_F(DialogsViewerTest, LinesFadeTheTextForTheSameSpeakerAndTheScrollForANewOne) {
    Select("Talk", {{"Bill", "One.", "lookforward"}, {"Bill", "Two.", ""}, {"Zoz", "Three.", "looksaway"}});
    THolder<Viewer> viewer = MakeViewer();
    THolder<Anims::CDialogScroll> scroll = Scroll(viewer);
    THolder<Core::CComponent> text = scroll->GetTextLabel();
    // The text wraps at the text area's width.
    EXPECT_EQ(Core::HolderDynamicCast<Core::CLabel>(text)->GetWrapWidth(), 336);

    // The first line: at once, without fade or sound.
    ASSERT_TRUE(viewer->ShowNextLine(true, true));
    THolder<Core::CComponent> billPlace = viewer->GetSpeakerPlace(L"Bill");
    EXPECT_EQ(billPlace->GetAlpha(), 1);
    EXPECT_EQ(Plays("Char_appear"), 0);
    EXPECT_EQ(LineText(viewer), L"One.");
    EXPECT_EQ(NameLabel(viewer)->GetText(), L"Bill");
    EXPECT_EQ(viewer->GetCharacter(L"Bill")->GetEyes()->GetAlpha(), 1);
    // Bill stands left: the balloon unmirrored, the name left-aligned at the area's left edge.
    EXPECT_GT(scroll->GetBaloon()->GetScale().x, 0);
    EXPECT_EQ(NameLabel(viewer)->GetHorizontalAlignment(), 0);
    EXPECT_EQ(scroll->GetSpeakerName()->GetPosition().x, -168 + 15);
    ExpectTailAt(viewer, L"Bill");
    EXPECT_EQ(scroll->GetLayer(), stage->GetLayer());

    // While the viewer's actions run (the meeting's count), a call changes nothing.
    EXPECT_FALSE(viewer->GetActions().empty());
    EXPECT_TRUE(viewer->ShowNextLine(false, true));
    EXPECT_EQ(LineText(viewer), L"One.");
    Settle(viewer);

    // The same speaker: only the text fades out, changes while unseen and fades in.
    EXPECT_TRUE(viewer->ShowNextLine(false, true));
    Step(viewer, 0.1f);
    EXPECT_GT(text->GetAlpha(), 0);
    EXPECT_LT(text->GetAlpha(), 1);
    EXPECT_EQ(LineText(viewer), L"One.");
    EXPECT_TRUE(viewer->ShowNextLine(false, true));  // swallowed
    StepUntil(viewer, [&] { return LineText(viewer) == L"Two."; });
    EXPECT_EQ(text->GetAlpha(), 0);
    EXPECT_EQ(scroll->GetAlpha(), 1);
    StepUntil(viewer, [&] { return text->GetAlpha() > 0; });
    EXPECT_LT(text->GetAlpha(), 0.5f);  // fading in
    Settle(viewer);
    EXPECT_EQ(text->GetAlpha(), 1);
    EXPECT_EQ(scroll->GetAlpha(), 1);

    // A new speaker: comes on stage with a fade and a sound; the whole
    // scroll fades out, takes the new name and text and fades in.
    EXPECT_TRUE(viewer->ShowNextLine(false, true));
    THolder<Core::CComponent> zozPlace = viewer->GetSpeakerPlace(L"Zoz");
    EXPECT_LT(zozPlace->GetAlpha(), 0.01f);
    EXPECT_EQ(Plays("Char_appear"), 1);
    EXPECT_EQ(viewer->GetCharacter(L"Zoz")->GetEyes()->GetAlpha(), 0);
    Step(viewer, 0.1f);
    EXPECT_GT(scroll->GetAlpha(), 0);
    EXPECT_LT(scroll->GetAlpha(), 1);
    EXPECT_EQ(NameLabel(viewer)->GetText(), L"Bill");
    StepUntil(viewer, [&] { return NameLabel(viewer)->GetText() == L"Zoz"; });
    EXPECT_EQ(scroll->GetAlpha(), 0);
    StepUntil(viewer, [&] { return scroll->GetAlpha() > 0; });
    EXPECT_LT(scroll->GetAlpha(), 0.5f);  // fading in
    Settle(viewer);
    EXPECT_EQ(LineText(viewer), L"Three.");
    EXPECT_EQ(scroll->GetAlpha(), 1);
    EXPECT_EQ(zozPlace->GetAlpha(), 1);
    EXPECT_EQ(text->GetAlpha(), 1);
    // Zoz stands right: the balloon mirrored, the name right-aligned.
    EXPECT_LT(scroll->GetBaloon()->GetScale().x, 0);
    EXPECT_EQ(NameLabel(viewer)->GetHorizontalAlignment(), 1);
    EXPECT_EQ(scroll->GetSpeakerName()->GetPosition().x, 168 - 10);
    ExpectTailAt(viewer, L"Zoz");

    EXPECT_FALSE(viewer->ShowNextLine(false, true));
}

TEST_F(DialogsViewerTest, ADisappearingSpeakerFadesOutWithTheScrollAndTheNextLineFollows) {
    Select("Talk", {{"Bill", "Hi.", ""}, {"Bill", "", "disappear"}, {"Zoz", "Hello.", ""}, {"Bill", "Back.", ""}});
    THolder<Viewer> viewer = MakeViewer();
    THolder<Anims::CDialogScroll> scroll = Scroll(viewer);
    ASSERT_TRUE(viewer->ShowNextLine(true, true));
    Settle(viewer);

    EXPECT_TRUE(viewer->ShowNextLine(false, true));
    THolder<Core::CComponent> billPlace = viewer->GetSpeakerPlace(L"Bill");
    EXPECT_EQ(scroll->GetAlpha(), 0.999f);
    EXPECT_TRUE(viewer->GetCharacter(L"Zoz"));  // the next line, in the same call
    EXPECT_EQ(Plays("Char_appear"), 2);          // Bill goes, Zoz comes
    StepUntil(viewer, [&] { return NameLabel(viewer)->GetText() == L"Zoz"; });
    EXPECT_EQ(scroll->GetAlpha(), 0);
    EXPECT_EQ(billPlace->GetAlpha(), 0);
    Settle(viewer);
    EXPECT_EQ(scroll->GetAlpha(), 1);
    EXPECT_EQ(billPlace->GetAlpha(), 0);

    // Bill speaks again: his place fades back in.
    EXPECT_TRUE(viewer->ShowNextLine(false, true));
    EXPECT_EQ(Plays("Char_appear"), 3);
    Settle(viewer);
    EXPECT_EQ(billPlace->GetAlpha(), 1);
    EXPECT_EQ(LineText(viewer), L"Back.");
}

TEST_F(DialogsViewerTest, MeetingACharacterCountsOnceAMomentLater) {
    Player().FlagLists[FlagList::MetCharacters] = {L"Zoz"};
    Select("Talk", {{"Bill", "Hi.", ""}, {"Zoz", "Yo.", ""}});
    THolder<Viewer> viewer = MakeViewer();
    ASSERT_TRUE(viewer->ShowNextLine(true, true));
    EXPECT_EQ(Player().FlagLists[FlagList::MetCharacters], (std::vector<std::wstring>{L"Zoz", L"Bill"}));
    Step(viewer, 0.4f);
    EXPECT_EQ(MetCount(), 0);
    Settle(viewer);
    EXPECT_EQ(MetCount(), 1);

    ASSERT_TRUE(viewer->ShowNextLine(false, true));  // Zoz was met before
    Settle(viewer);
    EXPECT_EQ(MetCount(), 1);
    stage->Destroy();

    // Another dialog with Bill counts nothing.
    Select("Talk", {{"Bill", "Again.", ""}});
    viewer = MakeViewer();
    ASSERT_TRUE(viewer->ShowNextLine(true, true));
    Step(viewer, 1);
    EXPECT_EQ(MetCount(), 1);
    EXPECT_EQ(Player().FlagLists[FlagList::MetCharacters].size(), 2u);
}

TEST_F(DialogsViewerTest, BillsIntroductionShowsTheScrollsOtherPosesAndPassesTheNextStep) {
    Select("Conversation1", {{"Bill", "Hello.", ""},
                             {"Bill", "Tons!", ""},
                             {"Bill", "Unseen.", ""},
                             {"Bill", "...", ""},
                             {"Bill", "Unseen too.", ""},
                             {"Bill", "Bye.", ""}});
    THolder<Viewer> viewer = MakeViewer();
    THolder<Anims::CDialogScroll> scroll = Scroll(viewer);
    const auto& children = scroll->GetChildren();
    ASSERT_TRUE(viewer->ShowNextLine(true, true));
    EXPECT_EQ(scroll->GetLayer(), 10000);
    Settle(viewer);

    const struct {
        const wchar_t* text;
        float secondBalloon, help, ellipsis;  // children 6, 9 and 11
    } steps[] = {{L"Tons!", 1, 1, 0}, {L"...", 1, 0, 1}, {L"Bye.", 0, 0, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << Platform::WideToUtf8(s.text));
        ASSERT_TRUE(viewer->ShowNextLine(false, true));
        Settle(viewer);
        EXPECT_EQ(LineText(viewer), s.text);
        EXPECT_EQ(children[5]->GetAlpha(), s.secondBalloon);
        EXPECT_EQ(children[8]->GetAlpha(), s.help);
        EXPECT_EQ(children[10]->GetAlpha(), s.ellipsis);
    }
    EXPECT_FALSE(viewer->ShowNextLine(false, true));
}

}  // namespace
