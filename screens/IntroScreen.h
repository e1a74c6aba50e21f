#pragma once
// CIntroScreen: the beginning of the story as a comic. Pages "Screen_1_1",
// "Screen_2_1", ... of the intro folder come one at a time (chapter, then
// page; the road ends at the first chapter whose page 1 the folder does not
// register): each is revealed from black, plays its timeline with the
// chapter's voice-over "Intro <chapter>" and darkens to the next. A click
// ends the page; the skip button (shown while the mouse moves) ends the
// intro, as the developer's 's' does in cheat mode. Then the mansion's main
// screen follows.

#include <sstream>
#include <string>

#include "anims/intro/Fader.h"
#include "anims/menus/IntroAndPause.h"
#include "core/anim/Animation.h"
#include "core/input/InputKey.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

class CIntroScreen : public Anims::CIntroScreen {
public:
    static constexpr int EffectsVolume = 60;
    static constexpr float RevealSeconds = 1.5f;
    static constexpr float VoiceDelaySeconds = 0.5f;
    static constexpr float DarkenSeconds = 0.5f;
    static constexpr float SkipFadeSeconds = 0.5f;
    // Mouse moves this early do not count; the button hides after this much stillness.
    static constexpr float SkipIgnoreSeconds = 0.1f;
    static constexpr float SkipStillSeconds = 2.0f;
    static constexpr int FaderLayer = 19;
    // A page or chapter number no intro reaches: the next one ends the road.
    static constexpr int PastTheEnd = 100;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CIntroScreen> Create();

    // Centres the screen, hides the skip button, puts up the black fader and
    // sets the effects volume.
    void Init() override;
    // Shows the first page.
    void FireShown() override;
    void Update(const float& dt) override;
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnDestroy() override;
    void OnChar(wchar_t c) override;
    virtual void OnSkip(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);

    // "Screen_<chapter>_<page>".
    std::string GetPageName() const;
    bool PageExists() const;
    Core::THolder<Core::CAnimation> GetCurrentPage() const { return m_current; }
    Core::THolder<Anims::CfaderAnim> GetFader() const { return m_fader; }

private:
    bool ShowPage();
    void PlayPageSound();
    void PageFinished();
    void EndPage();
    void NextPage();
    void NextChapter();
    void SkipIntro();
    void ShowSkipButton();
    void HideSkipButton();
    void Finish();

    int m_chapter = 1;
    int m_page = 1;
    Core::THolder<Core::CAnimation> m_current;
    Core::THolder<Anims::CfaderAnim> m_fader;
    bool m_clickable = false;
    std::stringstream m_voiceOver;
    float m_skipTimer = 0;
    float m_totalTime = 0;
    bool m_skipShown = false;
    Core::Vector2 m_lastMouse;
};
