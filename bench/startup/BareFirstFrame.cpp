// The least SDL2 + OpenGL program that shows what the game's first frame
// needs: the same window (1024 × 768, an OpenGL 2.1 compatibility context,
// double-buffered), one 64 × 64 texture uploaded and drawn as one quad,
// presented, then the end. The start-up benchmark times it beside the game.

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdint>
#include <vector>

#include "platform/ScreenSize.h"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Platform::ScreenWidth,
                                          Platform::ScreenHeight, SDL_WINDOW_OPENGL);
    if (!window) return 2;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 3;

    std::vector<std::uint32_t> pixels(64 * 64, 0x80FF8040u);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());

    glViewport(0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, Platform::ScreenWidth, Platform::ScreenHeight, 0, -1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2f(100, 100);
    glTexCoord2f(1, 0); glVertex2f(612, 100);
    glTexCoord2f(1, 1); glVertex2f(612, 612);
    glTexCoord2f(0, 1); glVertex2f(100, 612);
    glEnd();
    SDL_GL_SwapWindow(window);
    glFinish();

    glDeleteTextures(1, &texture);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
