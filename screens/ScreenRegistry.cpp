/*
 * Fills the navigation registry. Plain screens get a factory that builds them through
 * ContainerRImplement. Screens that need setup after creation get an opener taking a string key,
 * which creates the screen, configures it from the key or a flag and returns it as a CScreenBase.
 */
#include "screens/ScreenRegistry.h"

#include <cstdio>

#include "core/UI/CreateScreen.h"
#include "game/Navigation.h"
#include "hub/MainScreen.h"
#include "hub/dialogs/DialogsScreen.h"
#include "hub/MapScreen.h"
#include "ispy/GameScreen.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/PuzzlesScreen.h"
#include "registry/ContainerRImplement.h"
#include "screens/CreditsScreen.h"
#include "screens/IntroScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/OutroScreen.h"
#include "screens/TrophyScreen.h"
#include "screens/WallpapersScreen.h"

namespace {

template <class ScreenClass>
Navigation::Factory FactoryFor() {
    return [] { return Core::ContainerRImplement<ScreenClass>::Make(); };
}

}  // namespace

void InstallScreens() {
    using Navigation::Screen;
    Navigation::RegisterFactory(Screen::MainMenu, FactoryFor<CMainMenuScreen>());
    Navigation::RegisterFactory(Screen::Mansion, FactoryFor<CMainScreen>());
    Navigation::RegisterFactory(Screen::Map, FactoryFor<CMapScreen>());
    Navigation::RegisterFactory(Screen::Level, FactoryFor<ISpy::CGameScreen>());
    Navigation::RegisterFactory(Screen::Puzzles, FactoryFor<CPuzzlesScreen>());
    Navigation::RegisterFactory(Screen::Intro, FactoryFor<CIntroScreen>());
    Navigation::RegisterFactory(Screen::StoryDialog, FactoryFor<CDialogsScreen>());
    Navigation::RegisterFactory(Screen::Outro, FactoryFor<COutroScreen>());
    Navigation::RegisterFactory(Screen::Credits, FactoryFor<CCreditsScreen>());
    Navigation::RegisterFactory(Screen::Trophies, FactoryFor<CTrophyScreen>());
    Navigation::RegisterFactory(Screen::Wallpapers, FactoryFor<CWallpapersScreen>());
    Navigation::RegisterOpener(Screen::MiniGame, [](const std::string& sceneKey) {
        Core::THolder<CMiniGameScreen> game = CreateMiniGameScreen();
        // The screen is created first, then started from the key as it was passed, without parsing
        // here.
        game->StartFromSceneKey(sceneKey);
        return Core::THolder<Core::UI::CScreenBase>(game);
    });
    Navigation::RegisterOpener(Screen::MiniGameReplay, [](const std::string& key) {
        // A key that does not parse leaves index -1: the screen reports it and leaves.
        int gameIndex = -1;
        int level = 0;
        // "3_2" gives game 3, level 2; "3" matches only one field and "x" none, so both fall back
        // to -1 even when a number was read.
        if (std::sscanf(key.c_str(), "%d_%d", &gameIndex, &level) != 2) gameIndex = -1;
        Core::THolder<CMiniGameScreen> game = CreateMiniGameScreen();
        game->CreateGame(gameIndex, level, true);
        return Core::THolder<Core::UI::CScreenBase>(game);
    });
    Navigation::RegisterOpener(Screen::CreditsAfterOutro, [](const std::string&) {
        Core::THolder<CCreditsScreen> credits = Core::UI::CreateScreen<CCreditsScreen>();
        // Marked before it is returned, so navigation receives credits already set up as following
        // the outro.
        credits->SetFromOutro();
        return Core::THolder<Core::UI::CScreenBase>(credits);
    });
    Navigation::RegisterOpener(Screen::MansionAfterEnd, [](const std::string&) {
        Core::THolder<CMainScreen> mansion = Core::UI::CreateScreen<CMainScreen>();
        // Likewise for the mansion: the end-game hints are requested before the screen is handed
        // back.
        mansion->ShowEndGameHints();
        return Core::THolder<Core::UI::CScreenBase>(mansion);
    });
}
