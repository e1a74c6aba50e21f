// The game's entry point. The application shell is not built yet; until it
// is, the program says so plainly and ends.
#include <cstdio>

int main() {
    std::fprintf(stderr,
                 "Vantorelle: the game cannot start yet: its application shell (window, screens and\n"
                 "game loop) is still being built. The framework and its tests are available.\n");
    return 1;
}
