// The game's own art under assets/sprites: it reads, and it holds what the main run shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/art_set.h"

namespace {
using namespace engine;

const ArtSet& gameArt() {
    static const ArtSet art = ArtSet::load(std::string(LADDERFALL_ASSET_DIR) + "/sprites");
    return art;
}

TEST(GameArt, BothHeroesHaveEveryClipAt16PixelsAndEveryClipMoves) {
    const ArtSet& art = gameArt();
    for (const char* hero : {"knight", "archer"})
        for (const char* clip : {"idle", "run", "attack", "shield_attack", "sprint", "hurt", "death"}) {
            const std::string name = std::string(hero) + "/" + clip;
            const ArtClip* c = art.findClip(name);
            ASSERT_NE(c, nullptr) << name;
            for (const auto& frame : c->frames) {
                EXPECT_EQ(art.find(frame)->image.width(), 16) << frame;
                EXPECT_EQ(art.find(frame)->image.height(), 16) << frame;
            }
        }
    // Motion in every clip: some two frames of it differ.
    for (const ArtClip& c : art.clips()) {
        bool moves = false;
        for (const auto& f : c.frames) moves = moves || !(art.find(f)->image == art.find(c.frames.front())->image);
        EXPECT_TRUE(moves) << c.name << " shows one picture throughout";
    }
}

TEST(GameArt, TheRunsPiecesAreThere) {
    const ArtSet& art = gameArt();
    const char* sprites[] = {"weapon/sword", "weapon/gold_sword", "weapon/axe", "weapon/shield", "weapon/staff",
                             "weapon/bow/0", "weapon/arrow", "weapon/bolt/0", "prop/ladder", "prop/key/0",
                             "wall/block", "wall/pillar", "card/frame/normal", "card/frame/rare", "card/frame/epic",
                             "card/frame/luck", "card/frame/devil", "ui/button/round", "ui/button/round.pressed",
                             "ui/button/round.disabled", "ui/joystick/base", "ui/joystick/knob", "ui/heart", "ui/plaque",
                             "ui/banner", "ui/panel", "ui/bar/frame", "ui/bar/fill"};
    for (const char* s : sprites) EXPECT_TRUE(art.has(s)) << s;
    for (const char* clip : {"enemy/idle", "enemy/run", "enemy/attack", "enemy/hurt", "enemy/death", "weapon/bolt", "prop/key"})
        EXPECT_NE(art.findClip(clip), nullptr) << clip;
    // Each backdrop, centred on the room, covers the camera's view at rest (21⅓ × 12 units)
    // and as the hand rolls out (26⅔ × 15, 1.23 units lower): 2 × 8.73 units tall.
    for (const char* b : {"backdrop/hall", "backdrop/armory", "backdrop/crypt", "backdrop/rampart"}) {
        const ArtSprite* s = art.find(b);
        ASSERT_NE(s, nullptr) << b;
        EXPECT_GE(s->image.width(), 16 * 27) << b;
        EXPECT_GE(static_cast<float>(s->image.height()), 16 * 2 * (7.5f + 1.23f)) << b;
        EXPECT_FLOAT_EQ(s->pivot.x, 0.5f);
        EXPECT_FLOAT_EQ(s->pivot.y, 0.5f);
    }
    // Stretched pieces keep their borders.
    for (const char* s : {"ui/plaque", "ui/banner", "ui/panel", "ui/button/plain"}) EXPECT_TRUE(art.find(s)->sliced) << s;
}

TEST(GameArt, OnePaletteOfAFewColours) {
    const auto& palette = gameArt().palette();
    EXPECT_LE(palette.size(), 40u);
    EXPECT_GE(palette.size(), 16u);
}

}  // namespace
