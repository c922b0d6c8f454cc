// The yardstick for the game's start-up: a bare SDL2 program that starts video and audio,
// opens a 1280 × 720 window, loads the Chinese font, draws one line of text and presents.
// It prints the milliseconds from its start to that first present.
//
//   bare_sdl FONT_FILE

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_sdl FONT_FILE\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = TTF_OpenFont(argv[1], 48);
    if (!window || !renderer || !font) return 1;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "勇士，欢迎来到城堡", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_SetRenderDrawColor(renderer, 20, 16, 28, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{100, 300, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "bare_sdl: first frame presented %.1f ms after start\n", elapsed.count());
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
