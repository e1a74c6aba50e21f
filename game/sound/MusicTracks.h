#pragma once
// The names of the music tracks the game's screens play (sound names: the
// file is the name + ".ogg" in the sound folder).

namespace MusicTracks {

// The menus', the mansion's and the gallery's track.
inline constexpr const char* Menu = "Main_Final";
// The tracks a level or a mini-game picks from, ";" between them.
inline constexpr const char* InGame = "Ingame1Final;Ingame2Final;Ingame3Final;Ingame4Final;Ingame5Final;Ingame6Final";

}  // namespace MusicTracks
