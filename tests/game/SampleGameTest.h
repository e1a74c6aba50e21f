#pragma once
// The whole game over a copy of the sample content tree, played through
// input events on the headless engine (PlayDriver): a fresh save folder,
// the project generator seeded, and the steps every road through the
// sample game shares (the tips closed, story dialogs read, a new player
// brought from the intro to the mansion, a level won and its statistics sent).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PlayDriver.h"
#include "ispy/ISpyBoard.h"
#include "tests/app/ShellTestSupport.h"

class SampleGameTest : public ShellTest {
protected:
    static constexpr std::uint32_t Seed = 1;
    static constexpr const wchar_t* PlayerName = L"Tester";

    void SetUp() override;

    template <class T>
    bool Reach(float limit = 20) {
        return play.Until([] { return bool(PlayDriver::Top<T>()); }, limit);
    }

    // The tips that wait for a click before the screen under them goes on; whether one was up.
    bool CloseTips();
    // A story dialog: one click per line until it has gone; the lines it showed.
    std::vector<std::wstring> ReadStoryDialog();
    // The start of a first run up to the welcome's name dialog: the intro
    // skipped with its button.
    void SkipIntroToNameDialog();
    // The start of a first run: the intro skipped with its button, the
    // welcome's name typed and taken, its talk read, the mansion reached.
    void StartNewPlayer();

    // The board of the level on show, if any.
    static Core::THolder<ISpy::CISpyBoard> Board();
    // Clicks every item a shown card wants, where it is drawn, until the level is won.
    void WinLevel();
    // The statistics screen after a won level: its tip closed, Send sends the finds to the market.
    void SendStatistics();
    // The mini-game at its scene key ("Minigame_Trivia_0"), opened over the
    // mansion as a won level opens it: its story dialog read, its tips closed.
    void OpenMiniGame(const std::string& scene);

    static std::wstring Ui(const wchar_t* key);

    PlayDriver play{engine, sound};
    // The wanted items WinLevel has clicked.
    int itemClicks = 0;

private:
    static constexpr const char* CatalogPage = "catalog";
    static std::string ObjectsAt(Core::Vector2 point);
    // Whether a tip is up: one that came up as a click was made holds the level.
    static bool TipShown();
    static bool IsFound(const std::string& name);
};
