#pragma once
// The game's art, read at start from the .art files under assets/sprites: every sprite
// composed into pixels, with its pivot and slice borders, and every clip. The headless
// build reads it too, so scenes get sprites of the right size and clips of the right
// length whether or not anything is drawn.
//
//   const ArtSet& art = *ArtSet::shared();
//   renderer.sprite = art.sprite("knight/idle/0");
//   auto run = art.clip("knight/run");         // a fresh clip the caller may add events to

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/art_image.h"
#include "engine/render/art_parser.h"
#include "engine/render/sprite.h"

namespace engine {

struct ArtSprite {
    std::string name;
    ArtImage image;
    Vec2 pivot{0.5f, 0.5f};           ///< in [0, 1] from the bottom-left, as Sprite has it
    std::array<int, 4> slice{};       ///< left, top, right, bottom borders in pixels
    bool sliced = false;              ///< drawn nine-sliced when stretched
    SpriteRef model;                  ///< the engine's view of it
};

struct ArtClip {
    std::string name;
    float framesPerSecond = 10;
    bool loop = false;
    std::vector<std::string> frames;
};

class ArtSet {
public:
    /// Reads every .art file of a directory (in name order). Throws ArtError.
    static ArtSet load(const std::filesystem::path& directory);
    /// Builds from texts: each pair is an origin for messages and the file's text.
    static ArtSet fromSources(const std::vector<std::pair<std::string, std::string>>& sources);

    /// The art set the program published, or null (see publish).
    static const ArtSet* shared();
    /// Makes an art set the program-wide one; the previous one is released.
    static void publish(std::shared_ptr<const ArtSet> art);

    const ArtSprite* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    /// The sprite's model (shared, so renderers can compare pointers). Throws
    /// std::out_of_range for an unknown name.
    SpriteRef sprite(const std::string& name) const;
    /// A new clip of the named frames. Throws std::out_of_range for an unknown clip.
    std::shared_ptr<AnimationClip> clip(const std::string& name) const;
    const ArtClip* findClip(const std::string& name) const;

    /// The sprite, or a named placeholder of the given size when the set holds no such name.
    /// A name it lacks is noted in missing(): a scene dressed in it shows a placeholder.
    SpriteRef spriteOr(const std::string& name, int width = 16, int height = 16) const;
    /// A new clip, or null when the set holds no such clip (noted in missing()).
    std::shared_ptr<AnimationClip> clipOrNull(const std::string& name) const;
    /// The names spriteOr and clipOrNull were asked for and did not find, each once, in
    /// the order first asked.
    const std::vector<std::string>& missing() const { return missing_; }

    /// In definition order (files by name, then top to bottom).
    const std::vector<ArtSprite>& sprites() const { return sprites_; }
    const std::vector<ArtClip>& clips() const { return clips_; }
    const std::vector<ArtPaletteEntry>& palette() const { return palette_; }

private:
    std::vector<ArtPaletteEntry> palette_;
    std::vector<ArtSprite> sprites_;
    std::map<std::string, std::size_t> spriteIndex_;
    std::vector<ArtClip> clips_;
    std::map<std::string, std::size_t> clipIndex_;
    // A record of what was asked, not of the art: scenes are dressed on the main thread.
    mutable std::vector<std::string> missing_;
    void noteMissing(const std::string& name) const;
};

}  // namespace engine
