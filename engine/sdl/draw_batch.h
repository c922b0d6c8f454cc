#pragma once
// Collects triangles that share a texture and hands them to SDL in one call; switching
// texture sends what was collected first, so draw order is kept.

#include "engine/sdl/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class DrawBatch {
public:
    explicit DrawBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The list to append to, for triangles on this texture.
    DrawList& on(SDL_Texture* texture);
    /// Sends what was collected.
    void flush();

    /// Draw calls and triangles sent since the last resetCounts.
    int calls() const { return calls_; }
    long triangles() const { return triangles_; }
    void resetCounts() {
        calls_ = 0;
        triangles_ = 0;
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    DrawList list_;
    int calls_ = 0;
    long triangles_ = 0;
};

}  // namespace engine::sdl
