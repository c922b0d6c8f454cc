/*
 * Gathers triangles until the texture changes or flush is called, then sends them in one
 * SDL_RenderGeometry call. Triangles appended last stay undrawn until that flush.
 */
#include "engine/sdl/draw_batch.h"

#include <SDL.h>

#include <cstddef>

namespace engine::sdl {

// The list's vertices go to SDL as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

DrawList& DrawBatch::on(SDL_Texture* texture) {
    if (texture != texture_) {
        // The collected triangles belong to the old texture, so they must go out before texture_
        // changes.
        flush();
        texture_ = texture;
    }
    return list_;
}

void DrawBatch::flush() {
    if (!list_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, reinterpret_cast<const SDL_Vertex*>(list_.vertices.data()),
                           static_cast<int>(list_.vertices.size()), list_.indices.data(),
                           static_cast<int>(list_.indices.size()));
        ++calls_;
        triangles_ += static_cast<long>(list_.indices.size() / 3);
    }
    list_.clear();
}

}  // namespace engine::sdl
