#pragma once
// CSplashScreen: the first screen of every run. It starts the menu music,
// reads the pictures of "splashdata.xml" in the splash folder and shows
// them one after another: each fades in over half a second, stays for its
// time (a page marked skip=1 ends early on a click) and fades out. Then it
// hands over to the loading screen. A file it cannot read hands over at
// once, with no picture.
//
// "splashdata.xml": every child element of the root, whatever its name, is
// one page: "filename" (under the splash folder), "timeToShow" (whole
// seconds; 3 when absent) and "skip" (0 or 1; 1 when absent). A value that
// does not convert fails the whole file.

#include <string>
#include <vector>

#include "core/input/InputKey.h"
#include "core/render/Sprite.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "core/UI/ScreenBase.h"

class CSplashScreen : public Core::UI::CScreenBase {
public:
    struct SplashEntry {
        std::string FileName;
        int TimeToShow = 3;
        bool Skip = true;
    };

    static constexpr const char* Folder = ".\\Images\\Splashs\\";
    static constexpr const char* DataFile = "splashdata.xml";
    static constexpr float FadeSeconds = 0.5f;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CSplashScreen> Create();

    // Starts the music, reads the file and shows the first page.
    void Init() override;
    // Counts the shown page's time.
    void Update(const float& dt) override;
    // Cuts a shown page marked skip.
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;
    void OnDestroy() override;

    const std::vector<SplashEntry>& GetEntries() const { return m_entries; }
    Core::THolder<Core::CSprite> GetPicture() const { return m_picture; }

private:
    void ReadEntries();
    void ShowPicture();
    void StartTiming();
    void HidePicture();
    void NextPicture();
    void Finish();

    std::vector<SplashEntry> m_entries;
    Core::THolder<Core::CSprite> m_picture;
    int m_index = 0;
    float m_shownTime = 0;
    bool m_counting = false;
};
