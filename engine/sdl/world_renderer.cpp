/*
 * Draws the scene's sprites for the main camera. Each frame draw collects the visible sprite
 * renderers, sorts them, and joins two maps, picture to world and world to screen, into one matrix
 * per sprite. That matrix serves both to skip sprites outside the viewport and to place the
 * geometry. Only the count of drawn sprites and the names already reported as missing outlast a
 * call.
 */
#include "engine/sdl/world_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"

namespace engine::sdl {

namespace {
constexpr Color kMissingColor{1, 0, 1, 1};  // art that is not in the atlas shows as a magenta box
}

WorldRenderer::WorldRenderer(const SpriteAtlas& atlas, SDL_Texture* atlasTexture)
    : atlas_(atlas), texture_(atlasTexture), geometry_(atlas.width(), atlas.height()) {}

// World y points up and screen y down, hence the negative scale. With a 320 × 180 viewport at the
// origin of a screen 180 high and a 20 × 11.25 view centred on 0, world (1, 1) lands on (176, 74).
// The view's size must not be zero.
Affine2 WorldRenderer::worldToScreen(const Camera& camera, const ScreenView& view) {
    const Vec3 centre = camera.transform().position();
    const float vw = camera.viewWidth(), vh = camera.viewHeight();
    const float sx = view.viewport.width / vw, sy = view.viewport.height / vh;
    // x: viewport left + (wx − left edge) · sx; y (downwards): screen height − (viewport bottom + (wy − bottom edge) · sy).
    const float left = centre.x - vw / 2, bottom = centre.y - vh / 2;
    return {sx, 0, 0, -sy, view.viewport.x - left * sx, view.screenHeight - view.viewport.y + bottom * sy};
}

// The renderer must have a sprite; draw filters out those without. A 32 × 32 picture at 16 pixels
// a unit with a central pivot puts its top-left at (-1, 1).
Affine2 WorldRenderer::pictureToWorld(const SpriteRenderer& r) {
    const Sprite& s = *r.sprite;
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 16;
    const auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Picture pixels to the sprite's local units: the pivot at the origin, y up.
    const float fx = r.flipX ? -1.0f : 1.0f, fy = r.flipY ? -1.0f : 1.0f;
    // The flip signs also apply to the offset, so the picture mirrors about its pivot and not
    // about its edge.
    const Affine2 local{fx / ppu, 0, 0, -fy / ppu, -fx * s.pivot.x * w / ppu, fy * (h - s.pivot.y * h) / ppu};
    const Affine m = r.transform().worldMatrix();
    // The matrix is passed column by column; depth is dropped.
    const Affine2 world{m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.t.x, m.t.y};
    return world * local;
}

void WorldRenderer::draw(Engine& engine, const ScreenView& view, DrawBatch& batch) {
    drawn_ = 0;
    const Camera* camera = Camera::main(engine);
    if (!camera) return;
    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* r : engine.findObjectsOfType<SpriteRenderer>())
        if (r->enabled() && r->sprite && r->color.a > 0) sprites.push_back(r);
    // Stable, so sprites of equal order keep the sequence they were found in.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });

    const Affine2 toScreen = worldToScreen(*camera, view);
    const Rect& vp = view.viewport;
    // The viewport is measured from the screen's bottom: with a height of 180, y 20 and height 100
    // it covers rows 60 to 160.
    const float top = view.screenHeight - vp.y - vp.height, bottom = view.screenHeight - vp.y;
    const double now = engine.time().realtimeSinceStartup;
    DrawList& list = batch.on(texture_);
    for (SpriteRenderer* r : sprites) {
        const Sprite& s = *r->sprite;
        const Affine2 m = toScreen * pictureToWorld(*r);
        // Off-screen sprites are skipped (with a margin for outlines and glitches).
        const auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
        const Vec2 corners[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
        // A rotated or flipped sprite can have any corner outermost, so the bounds come from all
        // four.
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (const Vec2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        // A box 64 wide gets 36, more than the 0.35 of a sprite's width that a full glitch pushes
        // a slice.
        const float margin = (maxX - minX) * 0.5f + 4;
        if (maxX < vp.x - margin || minX > vp.x + vp.width + margin || maxY < top - margin || minY > bottom + margin) continue;

        const AtlasEntry* entry = atlas_.find(s.name);
        Color tint = r->color;
        // Declared outside the branch because `entry` may point to it until append has run.
        AtlasEntry stretched;
        Affine2 pictureToScreen = m;
        if (!entry) {
            // insert reports true only for a new name, so a missing picture is logged once and not
            // every frame.
            if (reportedMissing_.insert(s.name).second) engine.log().write("no art for the sprite '" + s.name + "'");
            stretched = atlas_.white();
            // The white sprite is 1 × 1, so scaling by the picture's size makes the box fill the
            // sprite's place.
            pictureToScreen = m * Affine2::scale(w, h);
            entry = &stretched;
            // Keeps the renderer's alpha, so a box for missing art still fades.
            tint = {kMissingColor.r, kMissingColor.g, kMissingColor.b, tint.a};
        } else if (entry->width != s.width || entry->height != s.height) {
            // The model's size wins: the art is stretched over it.
            pictureToScreen = m * Affine2::scale(w / static_cast<float>(entry->width), h / static_cast<float>(entry->height));
        }
        const SpriteEffects effects = r->hasMaterial() ? SpriteEffects::from(*r->material(), now) : SpriteEffects{};
        geometry_.append(list, *entry, pictureToScreen, tint, effects);
        ++drawn_;
    }
}

}  // namespace engine::sdl
