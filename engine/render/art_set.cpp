/*
 * Turns parsed .art documents into finished pixel sprites and clips, then answers lookups by name.
 * Loading reads the files in name order, parses them, picks out the single palette and only then
 * resolves sprites, since a sprite may refer to one defined later or in another file; clips come
 * last because their frames are checked against the sprite index. Resolution is a depth-first walk
 * that composes each sprite once and stores it by definition index. One set can be published for
 * the whole program behind a mutex, while a set's own lookups take no lock.
 */
#include "engine/render/art_set.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

std::mutex sharedMutex;
std::shared_ptr<const ArtSet> sharedArt;

/// The same cell always picks the same tile, so a backdrop looks the same every run.
std::uint32_t cellHash(const std::string& name, int col, int row) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    h ^= static_cast<std::uint32_t>(col) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u;
    // Folds high bits into the low ones, which decide the pick when the hash is reduced modulo a
    // small tile count.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Composes each definition on demand, resolving the ones it names first, and keeps the result so a
// shared part is composed once. After a throw, definitions can stay marked in progress, so discard
// the resolver.
class Resolver {
public:
    Resolver(const std::vector<ArtPaletteEntry>& palette, const std::vector<const ArtSpriteDef*>& defs) : defs_(defs) {
        for (const auto& e : palette) colors_[e.symbol] = e.color;
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const auto [it, inserted] = byName_.emplace(defs[i]->name, i);
            if (!inserted)
                throw ArtError(defs[i]->origin + ": the sprite '" + defs[i]->name + "' is already defined at " +
                               defs[it->second]->origin);
        }
        done_.resize(defs.size());
        state_.resize(defs.size(), 0);
    }

    const ArtSprite& resolve(std::size_t i) {
        if (state_[i] == 2) return done_[i];
        const ArtSpriteDef& def = *defs_[i];
        // Reached again while still being built: with a = b and b = a, resolving a marks it 1,
        // goes to b, and comes back to a here.
        if (state_[i] == 1) throw ArtError(def.origin + ": the sprite '" + def.name + "' is made from itself");
        state_[i] = 1;
        ArtSprite out;
        out.name = def.name;
        switch (def.kind) {
            case ArtSpriteDef::Kind::Rows: out.image = rows(def); break;
            case ArtSpriteDef::Kind::Copy: out = copy(def); break;
            case ArtSpriteDef::Kind::Layers:
                out.image = ArtImage(def.width, def.height);
                stamp(def, out.image);
                break;
            case ArtSpriteDef::Kind::Map: out.image = map(def); break;
        }
        out.name = def.name;
        // A copy without its own pivot keeps the base's, already mirrored by copy(). Otherwise
        // pixels become fractions: pivot 8,8 on 16x16 gives 0.5,0.5, the same as the default
        // centre.
        if (def.kind != ArtSpriteDef::Kind::Copy || def.pivot) {
            const Vec2 p = def.pivot.value_or(Vec2{out.image.width() / 2.0f, out.image.height() / 2.0f});
            out.pivot = {p.x / static_cast<float>(out.image.width()), p.y / static_cast<float>(out.image.height())};
        }
        if (def.slice) {
            out.slice = *def.slice;
            out.sliced = true;
            // Opposite borders may meet but not overlap: on a width of 16, left 8 and right 8
            // pass, 8 and 9 throw.
            if (out.slice[0] + out.slice[2] > out.image.width() || out.slice[1] + out.slice[3] > out.image.height())
                throw ArtError(def.origin + ": the slice borders of '" + def.name + "' are larger than the sprite");
        }
        // Built last, from the final size and pivot, and once per definition, so equal pointers
        // mean the same sprite.
        auto model = std::make_shared<Sprite>();
        model->name = out.name;
        model->width = out.image.width();
        model->height = out.image.height();
        model->pivot = out.pivot;
        out.model = model;
        done_[i] = std::move(out);
        state_[i] = 2;
        return done_[i];
    }

    // Moves the results out, so call it once. Their order follows the definitions, whatever order
    // the recursion finished them in.
    std::vector<ArtSprite> takeAll() {
        for (std::size_t i = 0; i < defs_.size(); ++i) resolve(i);
        return std::move(done_);
    }

private:
    ArtColor color(const ArtSpriteDef& def, char c, int row) const {
        const auto it = colors_.find(c);
        if (it == colors_.end())
            throw ArtError(def.origin + ": '" + def.name + "' row " + std::to_string(row + 1) + " uses '" + std::string(1, c) +
                           "', which is not in the palette");
        return it->second;
    }

    ArtImage rows(const ArtSpriteDef& def) const {
        ArtImage image(def.width, def.height);
        for (int y = 0; y < def.height; ++y)
            for (int x = 0; x < def.width; ++x)
                image.set(x, y, color(def, def.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], y));
        return image;
    }

    const ArtSprite& named(const ArtSpriteDef& from, const std::string& name) {
        const auto it = byName_.find(name);
        if (it == byName_.end()) throw ArtError(from.origin + ": '" + from.name + "' uses the unknown sprite '" + name + "'");
        return resolve(it->second);
    }

    // Matches by colour, not by character, so two symbols of one colour are replaced alike. Each
    // pixel is looked up once: swaps ab and bc turn a into b, not on into c, and ab with ba
    // exchanges the two.
    ArtImage swapped(const ArtSpriteDef& def, ArtImage image, const ArtSwaps& swaps) const {
        if (swaps.empty()) return image;
        std::unordered_map<ArtColor, ArtColor> table;
        for (const auto& [from, to] : swaps) table[color(def, from, 0)] = color(def, to, 0);
        for (ArtColor& p : image.pixels())
            if (const auto it = table.find(p); it != table.end()) p = it->second;
        return image;
    }

    // Starts from a full copy of the resolved base, so the base stays unchanged. The shift follows
    // the flips, so a positive shiftX moves right in the mirrored picture too.
    ArtSprite copy(const ArtSpriteDef& def) {
        ArtSprite out = named(def, def.base);
        ArtImage image = swapped(def, out.image, def.swaps);
        if (def.flipX) {
            image = image.flippedX();
            // A pivot a quarter from the left, 0.25, ends up at 0.75 and stays on the same part of
            // the picture.
            out.pivot.x = 1 - out.pivot.x;
        }
        if (def.flipY) {
            image = image.flippedY();
            out.pivot.y = 1 - out.pivot.y;
        }
        if (def.shiftX || def.shiftY) {
            ArtImage moved(image.width(), image.height());
            moved.draw(image, def.shiftX, def.shiftY);
            image = std::move(moved);
        }
        out.image = std::move(image);
        out.model.reset();
        return out;
    }

    void stamp(const ArtSpriteDef& def, ArtImage& canvas) {
        // Later layers cover earlier ones. A layer's own pivot plays no part, since x,y places its
        // top-left corner after any flip.
        for (const ArtLayer& layer : def.layers) {
            ArtImage image = swapped(def, named(def, layer.sprite).image, layer.swaps);
            if (layer.flipX) image = image.flippedX();
            canvas.draw(image, layer.x, layer.y);
        }
    }

    ArtImage map(const ArtSpriteDef& def) {
        ArtImage canvas(def.width, def.height);
        for (std::size_t row = 0; row < def.cells.size(); ++row)
            for (std::size_t col = 0; col < def.cells[row].size(); ++col) {
                const char c = def.cells[row][col];
                const auto key = std::find_if(def.keys.begin(), def.keys.end(), [c](const auto& k) { return k.first == c; });
                if (key == def.keys.end())
                    throw ArtError(def.origin + ": map '" + def.name + "' row " + std::to_string(row + 1) + " uses '" +
                                   std::string(1, c) + "', which has no key");
                if (key->second.empty()) continue;
                // The map's name is part of the hash, so renaming a map can change its tiles. A
                // hash of 7 with 2 tiles picks index 1.
                const auto pick = cellHash(def.name, static_cast<int>(col), static_cast<int>(row)) % key->second.size();
                canvas.draw(named(def, key->second[pick]).image, static_cast<int>(col) * def.tile,
                            static_cast<int>(row) * def.tile);
            }
        // Comes after all the cells, or tiles would cover the stamps.
        stamp(def, canvas);
        return canvas;
    }

    const std::vector<const ArtSpriteDef*>& defs_;
    std::unordered_map<char, ArtColor> colors_;
    std::unordered_map<std::string, std::size_t> byName_;
    // Sized once in the constructor and not grown later, so references from resolve() hold while
    // other sprites are resolved.
    std::vector<ArtSprite> done_;
    std::vector<int> state_;  // 0 not yet, 1 in progress, 2 done
};

}  // namespace

ArtSet ArtSet::load(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".art") files.push_back(entry.path());
    // A directory that cannot be opened yields an empty loop, so the error is looked at after it.
    if (ec) throw ArtError("cannot read the art directory " + directory.string() + ": " + ec.message());
    // Directory order is unspecified; sorting fixes the definition order.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> sources;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw ArtError("cannot read " + file.string());
        std::ostringstream text;
        text << in.rdbuf();
        sources.emplace_back(file.filename().string(), text.str());
    }
    return fromSources(sources);
}

ArtSet ArtSet::fromSources(const std::vector<std::pair<std::string, std::string>>& sources) {
    std::vector<ArtDocument> docs;
    docs.reserve(sources.size());
    for (const auto& [origin, text] : sources) docs.push_back(parseArt(text, origin));

    ArtSet set;
    const std::string* paletteOrigin = nullptr;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        if (!docs[i].hasPalette) continue;
        if (paletteOrigin) throw ArtError(sources[i].first + ": the palette is already defined in " + *paletteOrigin);
        paletteOrigin = &sources[i].first;
        set.palette_ = docs[i].palette;
    }
    // No sources at all is allowed and gives an empty set.
    if (!paletteOrigin && !sources.empty()) throw ArtError("the art has no palette");

    // These pointers lead into docs, which must not change from here on.
    std::vector<const ArtSpriteDef*> defs;
    for (const auto& d : docs)
        for (const auto& s : d.sprites) defs.push_back(&s);
    set.sprites_ = Resolver(set.palette_, defs).takeAll();
    for (std::size_t i = 0; i < set.sprites_.size(); ++i) set.spriteIndex_[set.sprites_[i].name] = i;

    for (const auto& d : docs)
        for (const auto& c : d.clips) {
            // Checked here so that clip() can look up each frame without meeting an unknown name.
            for (const auto& frame : c.frames)
                if (!set.spriteIndex_.count(frame))
                    throw ArtError(c.origin + ": the clip '" + c.name + "' shows the unknown sprite '" + frame + "'");
            if (set.clipIndex_.count(c.name)) throw ArtError(c.origin + ": the clip '" + c.name + "' is already defined");
            set.clipIndex_[c.name] = set.clips_.size();
            set.clips_.push_back({c.name, c.framesPerSecond, c.loop, c.frames});
        }
    return set;
}

// The raw pointer does not keep the set alive: publishing another may release it.
const ArtSet* ArtSet::shared() {
    std::lock_guard lock(sharedMutex);
    return sharedArt.get();
}

void ArtSet::publish(std::shared_ptr<const ArtSet> art) {
    std::lock_guard lock(sharedMutex);
    sharedArt = std::move(art);
}

const ArtSprite* ArtSet::find(const std::string& name) const {
    const auto it = spriteIndex_.find(name);
    return it == spriteIndex_.end() ? nullptr : &sprites_[it->second];
}

SpriteRef ArtSet::sprite(const std::string& name) const {
    const ArtSprite* s = find(name);
    if (!s) throw std::out_of_range("no sprite named '" + name + "' in the art");
    return s->model;
}

const ArtClip* ArtSet::findClip(const std::string& name) const {
    const auto it = clipIndex_.find(name);
    return it == clipIndex_.end() ? nullptr : &clips_[it->second];
}

// Writes a mutable member without a lock from const methods, so spriteOr and clipOrNull must not
// run on two threads at once.
void ArtSet::noteMissing(const std::string& name) const {
    if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) missing_.push_back(name);
}

SpriteRef ArtSet::spriteOr(const std::string& name, int width, int height) const {
    if (const ArtSprite* s = find(name)) return s->model;
    noteMissing(name);
    return makeSprite(name, width, height);
}

std::shared_ptr<AnimationClip> ArtSet::clipOrNull(const std::string& name) const {
    if (findClip(name)) return clip(name);
    noteMissing(name);
    return nullptr;
}

std::shared_ptr<AnimationClip> ArtSet::clip(const std::string& name) const {
    const ArtClip* c = findClip(name);
    if (!c) throw std::out_of_range("no clip named '" + name + "' in the art");
    std::vector<SpriteRef> frames;
    frames.reserve(c->frames.size());
    // A frame listed three times gives the same model three times, which is how a picture is held.
    for (const auto& f : c->frames) frames.push_back(sprite(f));
    return AnimationClip::fromFrames(c->name, frames, c->framesPerSecond, c->loop);
}

}  // namespace engine
