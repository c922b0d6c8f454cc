/*
 * Draws the canvas's graphics, in their draw order, into a DrawBatch. draw works out each
 * graphic's tint and its matrix to screen pixels, then hands texts to drawText and images to
 * drawImage, and fills the rectangle of other graphics itself. Glyphs use the cache's texture and
 * everything else the atlas's, so the batch flushes as the two alternate, which keeps later
 * graphics on top. The last triangles are still in the batch when draw returns, and the caller has
 * to flush them. Best-fit sizes and the names of missing sprites are remembered between frames.
 */
#include "engine/sdl/interface_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace engine::sdl {

namespace {

constexpr Color kMissingColor{1, 0, 1, 1};
constexpr std::size_t kBestFitMemory = 512;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// The button that tints this graphic: its own object's (aimed at it or at nothing), or
/// its parent's when aimed at it.
const Button* tintingButton(const Graphic& g) {
    if (const Button* b = g.object().get<Button>(); b && (!b->targetGraphic || b->targetGraphic.get() == &g)) return b;
    if (const SceneObject* parent = g.object().parent())
        if (const Button* b = parent->get<Button>(); b && b->targetGraphic.get() == &g) return b;
    return nullptr;
}

/// A point of the rectangle's [0, 1]² to the screen, given its corners (bottom-left,
/// top-left, top-right, bottom-right).
Vec2 at(const Vec2 (&c)[4], Vec2 uv) { return c[0] + (c[3] - c[0]) * uv.x + (c[1] - c[0]) * uv.y; }

/// A point on the unit square's edge in a direction from its centre.
Vec2 edgePoint(float degrees) {
    const float r = degrees * kDegToRad;
    const Vec2 d{std::cos(r), std::sin(r)};
    // Stretches the direction until its longer component reaches 0.5, which puts the point on the
    // edge: 0 degrees gives (1, 0.5) and 45 degrees the corner (1, 1).
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}

}  // namespace

InterfaceRenderer::InterfaceRenderer(const SpriteAtlas& atlas, SDL_Texture* atlasTexture, GlyphCache* glyphs)
    : atlas_(atlas), texture_(atlasTexture), glyphs_(glyphs), geometry_(atlas.width(), atlas.height()) {}

// Returns the visible part in the rectangle's own [0, 1] coordinates, y up, so one polygon serves
// for both screen positions and texture coordinates.
std::vector<Vec2> InterfaceRenderer::fillPolygon(const Image& image) {
    const std::vector<Vec2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float f = image.fillAmount();
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    switch (image.fillMethod) {
        case M::None: return square;
        case M::Horizontal:
            // clipPolygon keeps the points where the dot product reaches the offset. At f = 0.3,
            // filling from the right keeps x >= 0.7, and filling from the left keeps -x >= -0.3,
            // that is x up to 0.3.
            return image.fillOrigin == O::Right ? clipPolygon(square, {1, 0}, 1 - f) : clipPolygon(square, {-1, 0}, -f);
        case M::Vertical:
            return image.fillOrigin == O::Top ? clipPolygon(square, {0, 1}, 1 - f) : clipPolygon(square, {0, -1}, -f);
        case M::Radial360: {
            // The two ends are settled first, since the start and end points of the sweep would
            // coincide there: full is the plain square, and empty gives no points, which drawImage
            // skips.
            if (f >= 1) return square;
            if (f <= 0) return {};
            // Angles are in degrees, anticlockwise from the right, so the default of -90 starts at
            // the bottom.
            float start = -90;
            if (image.fillOrigin == O::Right) start = 0;
            if (image.fillOrigin == O::Top) start = 90;
            if (image.fillOrigin == O::Left) start = 180;
            const float sweep = f * 360 * (image.fillClockwise ? -1.0f : 1.0f);
            // The centre, then the edge from the start angle to the end angle through every
            // corner on the way: a star-shaped polygon that fans from its first point.
            std::vector<Vec2> out{{0.5f, 0.5f}, edgePoint(start)};
            // Corners lie at 45 degrees plus multiples of 90. Half a clockwise turn from the top
            // has start 90 and sweep -180: the first corner is 45, the loop adds 45 and -45 and
            // stops before -135, and the end point is -90. That outlines the right half.
            const float step = sweep < 0 ? -90.0f : 90.0f;
            // The first corner past the start in the sweep's direction.
            float corner = sweep < 0 ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
            if (corner == start) corner += step;
            for (; sweep < 0 ? corner > start + sweep : corner < start + sweep; corner += step) out.push_back(edgePoint(corner));
            out.push_back(edgePoint(start + sweep));
            return out;
        }
    }
    return square;
}

int InterfaceRenderer::bestFitSize(const Text& text, Vec2 box) {
    std::string key = text.text;
    // Box, size limits and spacing join the text in the key, so changing one of them leads to a
    // new search. The \x1f marks where the text ends and the numbers begin.
    key += '\x1f' + std::to_string(box.x) + ',' + std::to_string(box.y) + ',' + std::to_string(text.minSize) + ',' +
           std::to_string(text.maxSize) + ',' + std::to_string(text.lineSpacing) + (text.richText ? "r" : "p");
    if (const auto it = bestFit_.find(key); it != bestFit_.end()) return it->second;
    // The callback lays out the whole text at a candidate size and reports whether it fits; that
    // cost is why the answer is remembered.
    const int size = text.resolvedFontSize([&](int s) {
        TextLayoutInput in;
        in.text = text.text;
        in.richText = text.richText;
        in.fontSize = static_cast<float>(s);
        in.box = box;
        in.alignment = text.alignment;
        in.lineSpacing = text.lineSpacing;
        return TextLayout::layout(in, *glyphs_).fits;
    });
    // A text that keeps changing, such as a counter, adds a key for each value, so the memory is
    // emptied once it holds 512.
    if (bestFit_.size() >= kBestFitMemory) bestFit_.clear();
    bestFit_.emplace(std::move(key), size);
    return size;
}

void InterfaceRenderer::drawImage(Engine& engine, Image& image, const Vec2 (&c)[4], Color tint, DrawBatch& batch) {
    DrawList& list = batch.on(texture_);
    const AtlasEntry* entry = nullptr;
    if (image.sprite) {
        entry = atlas_.find(image.sprite->name);
        // The state's picture replaces the plain one only when the atlas has it: a pressed button
        // showing "ok" looks for "ok.pressed" and otherwise keeps "ok".
        if (const Button* b = tintingButton(image)) {
            const char* variant = b->state() == Button::State::Pressed    ? ".pressed"
                                  : b->state() == Button::State::Disabled ? ".disabled"
                                                                          : nullptr;
            if (variant)
                if (const AtlasEntry* v = atlas_.find(image.sprite->name + variant)) entry = v;
        }
        if (!entry) {
            // insert succeeds only the first time for a name, so a missing picture is logged once
            // and not every frame.
            if (reportedMissing_.insert(image.sprite->name).second)
                engine.log().write("no art for the interface sprite '" + image.sprite->name + "'");
            // The tint's alpha is kept, so the marked rectangle still fades along with the image.
            tint = {kMissingColor.r, kMissingColor.g, kMissingColor.b, tint.a};
        }
    }
    // Reached with no sprite or no art for it: the white pixel fills the rectangle with the tint.
    if (!entry) entry = &atlas_.white();
    const auto w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);

    if (image.fillMethod == Image::FillMethod::None && entry->sliced) {
        // Borders keep square pixels at the scale that fits the art in the rectangle; the
        // middle stretches.
        const Vec2 size = RectTransform::of(image.object()).size;
        const float pixel = slicePixel(size, w, h, image.maxSlicePixel);
        // Each border becomes a share of the rectangle: a slice of 8 art pixels at 2 units per
        // pixel takes 16 units, or 0.16 of a width of 100. The slices are ordered left, top,
        // right, bottom.
        float uL = static_cast<float>(entry->slice[0]) * pixel / size.x, uR = static_cast<float>(entry->slice[2]) * pixel / size.x;
        float vT = static_cast<float>(entry->slice[1]) * pixel / size.y, vB = static_cast<float>(entry->slice[3]) * pixel / size.y;
        // Borders that would overlap shrink in proportion, so the middle ends up empty and not
        // inside out: 0.75 and 0.5 become 0.6 and 0.4.
        if (uL + uR > 1) {
            const float k = 1 / (uL + uR);
            uL *= k;
            uR *= k;
        }
        if (vT + vB > 1) {
            const float k = 1 / (vT + vB);
            vT *= k;
            vB *= k;
        }
        // us and vs cut the rectangle, with v upwards, while sx and sy cut the picture in art
        // pixels from its top-left. The same index must mean the same cut in both, which is why vs
        // runs downwards from 1.
        const float us[4] = {0, uL, 1 - uR, 1};
        const float vs[4] = {1, 1 - vT, vB, 0};  // top to bottom
        const float sx[4] = {0, static_cast<float>(entry->slice[0]), w - static_cast<float>(entry->slice[2]), w};
        const float sy[4] = {0, static_cast<float>(entry->slice[1]), h - static_cast<float>(entry->slice[3]), h};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Corners go top-left, top-right, bottom-right, bottom-left, matching a region
                // whose y runs down.
                const Vec2 quad[4] = {at(c, {us[col], vs[row]}), at(c, {us[col + 1], vs[row]}),
                                      at(c, {us[col + 1], vs[row + 1]}), at(c, {us[col], vs[row + 1]})};
                geometry_.appendRegion(list, *entry, sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row], quad, tint);
            }
        return;
    }
    if (image.fillMethod == Image::FillMethod::None) {
        // The picture's pixels (y down) onto the rectangle.
        const Vec2 right = c[3] - c[0], up = c[1] - c[0];
        // One art pixel to the right moves by right / w and one down by -up / h, starting from the
        // top-left corner. So (0, 0) lands on c[1] and (w, h) on c[3].
        const Affine2 m{right.x / w, right.y / w, -up.x / h, -up.y / h, c[1].x, c[1].y};
        // An image's material draws as a sprite's does: a card's fade and shine, a panel's dissolve.
        const Material* material = image.materialIfAny();
        const SpriteEffects effects =
            material ? SpriteEffects::from(*material, engine.time().realtimeSinceStartup) : SpriteEffects{};
        geometry_.append(list, *entry, m, tint, effects);
        return;
    }
    const std::vector<Vec2> polygon = fillPolygon(image);
    if (polygon.size() < 3) return;
    std::vector<Vec2> points, uvs;
    const float aw = static_cast<float>(atlas_.width()), ah = static_cast<float>(atlas_.height());
    // Each point sets both the place on screen and the place in the picture, so a partial fill
    // uncovers the art without squeezing it. Atlas rows run down, hence 1 - p.y.
    for (const Vec2 p : polygon) {
        points.push_back(at(c, p));
        uvs.push_back({(static_cast<float>(entry->x) + p.x * w) / aw, (static_cast<float>(entry->y) + (1 - p.y) * h) / ah});
    }
    list.polygon(points.data(), uvs.data(), points.size(), RgbaBytes::from(tint));
}

// Takes the largest scale at which the whole art fits, then applies the limit, where zero or less
// means no limit. Art of 32 by 16 in a rectangle of 160 by 48 gives min(5, 3) = 3, and a limit of
// 2 lowers that to 2. Art without a size gives 0.
float InterfaceRenderer::slicePixel(Vec2 size, float artWidth, float artHeight, float limit) {
    if (artWidth <= 0 || artHeight <= 0) return 0;
    const float fit = std::min(size.x / artWidth, size.y / artHeight);
    return limit > 0 ? std::min(fit, limit) : fit;
}

void InterfaceRenderer::drawText(Engine& engine, Text& text, const Affine2& localToScreen, float pixelScale, Color tint,
                                 bool caret, DrawBatch& batch) {
    const Rect r = RectTransform::of(text.object()).localRect();
    const Vec2 box{r.width, r.height};
    TextLayoutInput in;
    in.text = text.text;
    in.richText = text.richText;
    // Layout works in the rectangle's own units; pixelScale enters only when glyphs are fetched,
    // so line breaks do not depend on the screen's resolution.
    in.fontSize = static_cast<float>(text.bestFit ? bestFitSize(text, box) : text.fontSize);
    in.color = tint;
    in.box = box;
    in.alignment = text.alignment;
    in.lineSpacing = text.lineSpacing;
    const TextLayoutResult laid = TextLayout::layout(in, *glyphs_);
    // Layout space (y down from the rectangle's top-left) to the screen.
    const Affine2 m = localToScreen * Affine2{1, 0, 0, -1, r.x, r.y + r.height};

    // The pointer leads into laid.glyphs, which must not change while these are in use.
    struct Placed {
        GlyphCache::Glyph glyph;
        const LaidGlyph* laid;
    };
    std::vector<Placed> placed;
    // Drawing a new glyph may empty the texture; then every glyph is fetched again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        placed.clear();
        // Comparing the generation before and after shows whether a reset happened midway, which
        // would leave the earlier rectangles pointing into a texture that is gone.
        const int generation = glyphs_->generation();
        for (const LaidGlyph& g : laid.glyphs)
            placed.push_back({glyphs_->glyph(g.codepoint, g.size * pixelScale, g.bold, g.italic), &g});
        if (glyphs_->generation() == generation) break;
    }
    // The texture is asked for only after the glyphs are fetched, because a reset replaces it and
    // may change its size.
    DrawList& list = batch.on(glyphs_->texture());
    const auto ts = static_cast<float>(glyphs_->textureSize());
    for (const Placed& p : placed) {
        // Spaces and other blank glyphs have a place in the layout but no picture.
        if (p.glyph.width == 0) continue;
        // Size 20 at a scale of 1.5 asks for 30 pixels and is drawn at 32, so k = 20 / 32 = 0.625;
        // the matrix then brings the glyph to exactly 30 on screen.
        const float k = p.laid->size / static_cast<float>(p.glyph.pixelSize);  // layout units per drawn pixel
        const float x0 = p.laid->x + p.glyph.left * k, y0 = p.laid->baseline - p.glyph.top * k;
        const float x1 = x0 + static_cast<float>(p.glyph.width) * k, y1 = y0 + static_cast<float>(p.glyph.height) * k;
        const Vec2 quad[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
        const float u0 = static_cast<float>(p.glyph.x) / ts, v0 = static_cast<float>(p.glyph.y) / ts;
        const float u1 = static_cast<float>(p.glyph.x + p.glyph.width) / ts, v1 = static_cast<float>(p.glyph.y + p.glyph.height) / ts;
        const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        list.quad(quad, uvs, RgbaBytes::from(p.laid->color));
    }
    // Rules and the caret are solid rectangles from the atlas's white pixel.
    const bool blinkOn = std::fmod(engine.time().realtimeSinceStartup, 1.0) < 0.5;
    // Leaving before batch.on spares a switch to the atlas texture, and so a flush, when there is
    // nothing solid to draw.
    if (laid.rules.empty() && !(caret && blinkOn)) return;
    DrawList& solid = batch.on(texture_);
    auto rect = [&](float x0, float y0, float x1, float y1, Color color) {
        const Vec2 quad[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
        geometry_.appendRegion(solid, atlas_.white(), 0, 0, 1, 1, quad, color);
    };
    for (const LaidRule& rule : laid.rules) rect(rule.x0, rule.y - rule.thickness / 2, rule.x1, rule.y + rule.thickness / 2, rule.color);
    if (caret && blinkOn) {
        // After the last character, one line tall; an empty field's pen sits where its text would start.
        const float top = laid.end.y - glyphs_->ascent(in.fontSize);
        // A twelfth of the font size but at least 2 units: size 36 gives 3.
        const float width = std::max(2.0f, in.fontSize / 12);
        rect(laid.end.x + 1, top, laid.end.x + 1 + width, top + glyphs_->lineHeight(in.fontSize), tint);
    }
}

void InterfaceRenderer::draw(Engine& engine, const ScreenView& view, DrawBatch& batch) {
    drawn_ = 0;
    const auto graphics = Canvas::graphicsInDrawOrder(engine);
    if (graphics.empty()) return;
    std::set<const Text*> focused;
    for (const TextField* f : engine.findObjectsOfType<TextField>())
        if (f->isFocused() && f->textComponent) focused.insert(f->textComponent.get());
    const float scale = Canvas::scaleFactor(engine);
    // The viewport is measured from the bottom of the screen, so the matrix subtracts its y from
    // the screen height. Half the reference size moves the canvas's origin, which is its centre,
    // to the middle.
    const Rect& v = view.viewport;
    // Canvas points to SDL's screen pixels.
    const Affine2 canvasToScreen{scale, 0, 0, -scale, v.x + Canvas::kReferenceWidth / 2 * scale,
                                 view.screenHeight - v.y - Canvas::kReferenceHeight / 2 * scale};
    for (Graphic* g : graphics) {
        Color tint = g->color;
        if (const Button* b = tintingButton(*g)) tint = multiply(tint, b->tint());
        // Tested after the button's tint is multiplied in, so either colour can hide the graphic.
        // Skipped graphics are not counted in drawn_.
        if (tint.a <= 0) continue;
        const Affine m3 = RectTransform::canvasMatrixOf(g->object());
        // Affine2 lists its factors column by column, so m[1][0] comes before m[0][1]; depth is
        // dropped.
        const Affine2 localToScreen = canvasToScreen * Affine2{m3.m[0][0], m3.m[1][0], m3.m[0][1], m3.m[1][1], m3.t.x, m3.t.y};
        if (auto* text = dynamic_cast<Text*>(g)) {
            // Without a glyph cache the texts are left out and the other graphics still draw.
            if (!glyphs_) continue;
            // The determinant is the change in area, so its root is an average scale: 2 across and
            // 8 up give 4. The flip of y makes it negative, hence fabs.
            const float det = std::fabs(localToScreen.a * localToScreen.d - localToScreen.b * localToScreen.c);
            drawText(engine, *text, localToScreen, std::sqrt(det), tint, focused.count(text) != 0, batch);
            ++drawn_;
            continue;
        }
        const Rect r = RectTransform::of(g->object()).localRect();
        // Bottom-left, top-left, top-right, bottom-right: at and drawImage depend on this order.
        const Vec2 corners[4] = {localToScreen.apply({r.x, r.y}), localToScreen.apply({r.x, r.y + r.height}),
                                 localToScreen.apply({r.x + r.width, r.y + r.height}), localToScreen.apply({r.x + r.width, r.y})};
        if (auto* image = dynamic_cast<Image*>(g)) {
            drawImage(engine, *image, corners, tint, batch);
        } else {
            // appendRegion is given corners from the top-left onwards, so the order is rotated by
            // one.
            const Vec2 quad[4] = {corners[1], corners[2], corners[3], corners[0]};
            geometry_.appendRegion(batch.on(texture_), atlas_.white(), 0, 0, 1, 1, quad, tint);
        }
        ++drawn_;
    }
}

}  // namespace engine::sdl
