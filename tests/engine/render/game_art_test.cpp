// The game's own art under assets/sprites: it reads, and it holds what the main run and
// the castle floors show.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/art_set.h"

namespace {
using namespace engine;

// Holds the art on disk to tables of names, sizes and loop flags written out in the tests.
// gameArt() loads the set at its first call and keeps it in a function-local static, so the tests
// in this process share one load, and none may change it through the const reference. A clip is a
// named list of frame names, and each of those is looked up again to reach a sprite with its image
// and pivot. Where a looked-up clip or sprite may be missing, an ASSERT on the pointer comes
// before the lines that follow it.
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
            // ASSERT and not EXPECT: the loop below goes through the pointer, so a missing clip
            // has to end the test here.
            ASSERT_NE(c, nullptr) << name;
            for (const auto& frame : c->frames) {
                EXPECT_EQ(art.find(frame)->image.width(), 16) << frame;
                EXPECT_EQ(art.find(frame)->image.height(), 16) << frame;
            }
        }
    // Motion in every clip: some two frames of it differ.
    for (const ArtClip& c : art.clips()) {
        // Runs over the clips of the whole set, not just the heroes', so a new clip is held to
        // this rule without being listed.
        bool moves = false;
        // Comparing with the first frame is enough: if all frames equal the first, no two of them
        // can differ. A clip of a single frame therefore fails.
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
    // EXPECT lets the loop go on, so one run names all the missing pieces.
    for (const char* s : sprites) EXPECT_TRUE(art.has(s)) << s;
    for (const char* clip : {"enemy/idle", "enemy/run", "enemy/attack", "enemy/hurt", "enemy/death", "weapon/bolt", "prop/key"})
        EXPECT_NE(art.findClip(clip), nullptr) << clip;
    // Each backdrop, centred on the room, covers the camera's view at rest (21⅓ × 12 units)
    // and as the hand rolls out (26⅔ × 15, 1.23 units lower): 2 × 8.73 units tall.
    for (const char* b : {"backdrop/hall", "backdrop/armory", "backdrop/crypt", "backdrop/rampart"}) {
        const ArtSprite* s = art.find(b);
        ASSERT_NE(s, nullptr) << b;
        // Sizes are at 16 pixels a unit, and the widest view of 26⅔ units is rounded up to 27: at
        // least 432 pixels.
        EXPECT_GE(s->image.width(), 16 * 27) << b;
        // The room's centre is the backdrop's centre, so the lower half must reach 7.5 + 1.23 =
        // 8.73 units down and the upper half is as tall. That makes 16 × 17.46 = 279.36, so 280
        // rows are the fewest that pass.
        EXPECT_GE(static_cast<float>(s->image.height()), 16 * 2 * (7.5f + 1.23f)) << b;
        // The pivot in the middle is what makes the backdrop centred; the two sizes above count on
        // it.
        EXPECT_FLOAT_EQ(s->pivot.x, 0.5f);
        EXPECT_FLOAT_EQ(s->pivot.y, 0.5f);
    }
    // Stretched pieces keep their borders.
    for (const char* s : {"ui/plaque", "ui/banner", "ui/panel", "ui/button/plain"}) EXPECT_TRUE(art.find(s)->sliced) << s;
}

// Turns a short table of foes into full clip names, adds them to a list of single clips, and
// checks the whole list in one loop. A foe with a new clip needs only an entry in its row.
TEST(GameArt, EveryFoeTrapAndPropOfTheCastleFloorsIsThereAtItsSize) {
    const ArtSet& art = gameArt();
    struct Kind {
        const char* name;
        int w, h;
        // The flag is the loop setting the clip must have; the five shared clips get theirs where
        // the rows are expanded.
        std::vector<std::pair<const char*, bool>> own;  // clips beyond idle, run, attack, hurt and death; loops
    };
    const Kind kinds[] = {
        {"sleeper", 16, 16, {{"sleep", true}}},
        {"small", 12, 12, {{"burst", false}}},
        {"shieldbearer", 16, 16, {}},
        {"elite", 18, 18, {}},
        {"spearman", 16, 16, {}},
        {"gear", 14, 14, {{"grind", true}}},
        {"bull", 20, 16, {{"windup", false}, {"charge", true}}},
        {"ghost", 16, 16, {{"pulse", true}}},
        {"mage", 16, 16, {{"cast", false}}},
        {"spitter", 16, 16, {{"spit", false}, {"hop", false}}},
    };
    struct Clip {
        std::string name;
        int w, h;
        bool loop;
    };
    // Starts with the clips that fit no foe's common pattern, such as shots and traps whose size
    // is their own. The foes' clips are appended below, which is why the list is not const.
    std::vector<Clip> clips = {
        {"gear/saw", 10, 10, true},
        {"mage/fireball", 6, 10, true},
        {"spitter/glob", 8, 8, true},
        {"gas/cloud", 32, 24, true},
        {"trap/spikes/raise", 16, 16, false},
        {"trap/mine/idle", 12, 8, true},
        {"trap/mine/fuse", 12, 8, false},
        {"trap/launcher/idle", 16, 16, true},
        {"trap/launcher/shoot", 16, 16, false},
        {"trap/fireball", 8, 12, true},
        {"trap/void", 24, 24, true},
        {"trap/mushroom/walk", 14, 14, true},
        {"trap/mushroom/fuse", 14, 14, false},
        {"fx/explosion", 24, 24, false},
        {"fx/spark", 8, 8, false},
        {"fx/poof", 16, 16, false},
        {"trap/bomb", 10, 10, true},
        {"prop/jar/break", 12, 14, false},
    };
    // The bull's row, for example, becomes seven clips of 20 × 16: idle, run and charge loop,
    // while attack, hurt, death and windup play once.
    for (const Kind& k : kinds) {
        const std::string n = k.name;
        // The small one's attack is a copy of its run, so it loops like the run.
        for (const char* c : {"idle", "run"}) clips.push_back({n + "/" + c, k.w, k.h, true});
        clips.push_back({n + "/attack", k.w, k.h, n == "small"});
        for (const char* c : {"hurt", "death"}) clips.push_back({n + "/" + c, k.w, k.h, false});
        for (const auto& [c, loops] : k.own) clips.push_back({n + "/" + c, k.w, k.h, loops});
    }
    for (const Clip& c : clips) {
        const ArtClip* clip = art.findClip(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->loop, c.loop) << c.name;
        // Each frame is measured, not only the first, so a picture cannot change size in the
        // middle of its clip.
        for (const auto& frame : clip->frames) {
            EXPECT_EQ(art.find(frame)->image.width(), c.w) << c.name << ": " << frame;
            EXPECT_EQ(art.find(frame)->image.height(), c.h) << c.name << ": " << frame;
        }
    }
    const std::tuple<const char*, int, int> sprites[] = {
        {"shieldbearer/shield", 8, 12}, {"shieldbearer/shield_broken", 8, 12},
        {"spearman/spear", 5, 22},      {"trap/spikes/down", 16, 16},
        {"prop/jar", 12, 14},           {"prop/coin", 8, 8},
        {"prop/ball", 10, 10},
    };
    for (const auto& [name, w, h] : sprites) {
        const ArtSprite* s = art.find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->image.width(), w) << name;
        EXPECT_EQ(s->image.height(), h) << name;
    }
    // The spear turns about its butt.
    EXPECT_FLOAT_EQ(art.find("spearman/spear")->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(art.find("spearman/spear")->pivot.y, 0.0f);

    // Counts the pixels with any alpha at all, from row fromRow to the last one. Rows run
    // downwards, so a larger fromRow leaves only the bottom of the picture.
    const auto opaque = [&](const std::string& frame, int fromRow) {
        const ArtImage& image = art.find(frame)->image;
        int n = 0;
        for (int y = fromRow; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += artAlpha(image.at(x, y)) != 0;
        return n;
    };
    // An explosion leaves nothing behind, and a broken jar leaves only shards on the floor.
    EXPECT_LE(opaque(art.findClip("fx/explosion")->frames.back(), 0), 4);
    // The last frame is the one to look at, because the clip does not loop and ends on it.
    const std::string shards = art.findClip("prop/jar/break")->frames.back();
    // Without this, an empty last frame would pass the next check with 0 equal to 0.
    EXPECT_GT(opaque(shards, 0), 0);
    // The picture is 14 rows tall, so counting from row 10 takes the bottom four. Equal counts
    // mean that nothing is left above them.
    EXPECT_EQ(opaque(shards, 0), opaque(shards, 14 - 4));
}

TEST(GameArt, OnePaletteOfAFewColours) {
    const auto& palette = gameArt().palette();
    // Bounded on both sides: the upper limit keeps stray colours out, and the lower one fails on a
    // palette that came in nearly empty.
    EXPECT_LE(palette.size(), 40u);
    EXPECT_GE(palette.size(), 16u);
}

}  // namespace
