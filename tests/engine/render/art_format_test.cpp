// The text art format: what each kind of definition makes, and how faults are reported.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/art_set.h"

namespace {
using namespace engine;

// Each line gives the character used in the pictures, its colour as six hex digits or eight with
// alpha, and a name. The character for empty pixels has the word none in place of a colour.
const char* kPalette = R"(
palette
  . none    clear
  0 000000  ink
  w ffffff  white
  r ff0000  red
  b 0000ff80 blue, half seen
end
)";

// The palette is a source of its own, so line numbers in faults count from the first line of the
// art passed in.
ArtSet build(const std::string& art) { return ArtSet::fromSources({{"palette.art", kPalette}, {"test.art", art}}); }

// Ink is opaque black, which differs from an empty pixel, whose value is 0.
constexpr ArtColor kInk = artRgba(0, 0, 0), kWhite = artRgba(255, 255, 255), kRed = artRgba(255, 0, 0);

TEST(ArtFormat, RowsStripsCopiesLayersAndMapsMakeTheirPictures) {
    const ArtSet art = build(R"(
# rows, with a pivot from the bottom-left and slice borders
sprite dot 3x2 pivot 1,0 slice 1,0,1,0
  0w.
  r.b
# frames side by side
strip walk 2x1
  0w rr
# a mirrored, recoloured, moved copy
sprite dot/copy = dot flip swap wr r0 shift 0,1
# layers over each other
sprite stack 3x2
  + dot 0,0
  + walk/1 1,1
end
# a map of cells, with a stamp on top
map room 2x1 tile 2
  key a = walk/0
  key . = none
  a.
  + walk/1 2,0
end
)");
    const ArtSprite* dot = art.find("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->image.at(0, 0), kInk);
    EXPECT_EQ(dot->image.at(1, 0), kWhite);
    EXPECT_EQ(dot->image.at(2, 0), 0u);
    EXPECT_EQ(dot->image.at(2, 1), artRgba(0, 0, 255, 0x80));
    // The pivot is written in pixels and kept as a share of the size: 1 of 3 across, 0 of 2 up.
    EXPECT_FLOAT_EQ(dot->pivot.x, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(dot->pivot.y, 0.0f);
    EXPECT_TRUE(dot->sliced);
    EXPECT_EQ(dot->slice[0], 1);
    EXPECT_EQ(dot->model->width, 3);
    EXPECT_EQ(dot->model->height, 2);

    // Frames are named after the strip and numbered from 0.
    ASSERT_TRUE(art.has("walk/0") && art.has("walk/1"));
    EXPECT_EQ(art.find("walk/1")->image.at(0, 0), kRed);

    // Flipped, then colours swapped at once (white becomes red, red becomes ink), then moved down.
    const ArtSprite* copy = art.find("dot/copy");
    // The rows "0w." and "r.b" become ".w0" and "b.r" by the flip, then ".r0" and "b.0" by the
    // swap. The shift moves the first down to row 1 and the second out of the picture. Swaps done
    // one after the other would turn white into ink.
    EXPECT_EQ(copy->image.at(0, 0), 0u);
    EXPECT_EQ(copy->image.at(0, 1), 0u);  // the blue, moved to a row below the picture
    EXPECT_EQ(copy->image.at(1, 1), kRed);
    EXPECT_EQ(copy->image.at(2, 1), kInk);
    EXPECT_FLOAT_EQ(copy->pivot.x, 2.0f / 3.0f);  // a flip mirrors the pivot too

    const ArtSprite* stack = art.find("stack");
    EXPECT_EQ(stack->image.at(1, 1), kRed);  // the later layer covers the earlier
    // The layer on top starts at x = 1, so this pixel is still the red of dot.
    EXPECT_EQ(stack->image.at(0, 1), kRed);

    const ArtSprite* room = art.find("room");
    // Two cells by one, each 2 pixels square.
    EXPECT_EQ(room->image.width(), 4);
    EXPECT_EQ(room->image.height(), 2);
    EXPECT_EQ(room->image.at(0, 0), kInk);
    // The stamp's position is in pixels, so 2,0 is where the second cell begins.
    EXPECT_EQ(room->image.at(2, 0), kRed);  // stamped where the key said none
    // The frame in this cell is one pixel high, so the cell's lower row stays empty.
    EXPECT_EQ(room->image.at(1, 1), 0u);
}

TEST(ArtFormat, ClipsBecomeAnimationClipsOfTheirFrames) {
    const ArtSet art = build(R"(
strip run 1x1
  0 w r
clip run 10 loop run/0..2 run/1*2
clip back 4 run/2..0
)");
    const auto run = art.clip("run");
    EXPECT_TRUE(run->loop());
    // The range 0..2 gives three frames and run/1*2 two more, so the order is 0, 1, 2, 1, 1 and
    // the length 5 / 10 s.
    EXPECT_FLOAT_EQ(run->length(), 0.5f);  // five frames at ten a second
    ASSERT_EQ(run->sprites().size(), 5u);
    EXPECT_EQ(run->sprites()[3].sprite->name, "run/1");
    EXPECT_EQ(run->sprites()[4].sprite, art.sprite("run/1"));  // shared models
    const auto back = art.clip("back");
    EXPECT_FALSE(back->loop());
    // A range may count down, which plays the frames backwards.
    EXPECT_EQ(back->sprites().front().sprite->name, "run/2");
    EXPECT_THROW(art.clip("nothing"), std::out_of_range);
    EXPECT_THROW(art.sprite("nothing"), std::out_of_range);
}

// Each case is built in a fresh set, so a name defined in one cannot clash with the next. The
// wanted text is only part of the full message, and some cases include the file and line in it.
TEST(ArtFormat, FaultsNameTheFileTheLineAndTheProblem) {
    struct Case {
        const char* art;
        const char* message;
    };
    const Case cases[] = {
        {"sprite a 2x1\n  000\n", "test.art:2: a row of 2 pixels was expected, this one has 3"},
        {"sprite a 2x1\n  0x\n", "uses 'x', which is not in the palette"},
        {"sprite a 2x2\n  00\n", "the file ends where row 2 of 2 was expected"},
        {"sprite a 2x1 glow 3\n  00\n", "test.art:1: unknown option 'glow'"},
        {"sprite a 0x1\n", "a size must be between"},
        {"strip s 1x1\n  0 ww\n", "frame 1 is 1 pixels wide"},
        {"sprite a = b\n", "'a' uses the unknown sprite 'b'"},
        {"sprite a = b\nsprite b = a\n", "is made from itself"},
        {"sprite a 1x1\n  0\nsprite a 1x1\n  w\n", "the sprite 'a' is already defined at test.art:1"},
        {"sprite a 1x1\n  +\n", "test.art:2: a layer is '+ SPRITE X,Y'"},
        {"sprite a 1x1\n  + b 0,0\n", "the file ends where a layer or 'end' was expected"},
        {"map m 1x1 tile 1\n  q\nend\n", "uses 'q', which has no key"},
        {"clip c 10 nowhere\n", "the clip 'c' shows the unknown sprite 'nowhere'"},
        {"clip c 0 a\n", "frames a second must be above 0"},
        {"palette\nend\n", "the palette is already defined in palette.art"},
        {"shape a\n", "expected palette, sprite, strip, map or clip, got 'shape'"},
    };
    for (const Case& c : cases) {
        try {
            build(c.art);
            // Does not stop the loop, so the remaining cases are still tried.
            ADD_FAILURE() << "no fault found in:\n" << c.art;
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << "\nwanted: " << c.message;
        }
    }
}

}  // namespace
