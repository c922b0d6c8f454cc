// Whole frames drawn by the renderer into a real (offscreen) window, read back as pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/art_set.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "offscreen.h"

namespace {
using namespace engine;

// Builds small scenes, draws one frame of each and compares single pixels with the colour they
// must have. The Frame fixture owns the window, art, renderer and engine; a test adds its objects
// and calls draw(), which steps the engine, renders, and reads the picture back. The art is in
// flat colours, so most checks can ask for an exact value. Screenshot rows count from the top,
// while world heights and pointer positions count from the bottom.
constexpr ArtColor kRed = artRgba(255, 0, 0), kWhite = artRgba(255, 255, 255), kGreen = artRgba(0, 128, 0),
                   kBlue = artRgba(0, 0, 255), kBlack = artRgba(0, 0, 0);

std::shared_ptr<const ArtSet> testArt() {
    // Art is written as text: a header with the size, then one line per row with a palette letter
    // for each pixel. The number of rows added below has to match the header.
    std::string block = "sprite block 16x16\n", knob = "sprite knob 4x4\n", pressed = "sprite knob.pressed 4x4\n";
    for (int i = 0; i < 16; ++i) block += "  rrrrrrrrrrrrrrrr\n";
    for (int i = 0; i < 4; ++i) {
        knob += "  rrrr\n";
        pressed += "  wwww\n";
    }
    return std::make_shared<const ArtSet>(ArtSet::fromSources(
        {{"palette.art", "palette\n  . none\n  r ff0000\n  w ffffff\n  b 0000ff\nend\n"}, {"test.art", block + knob + pressed}}));
}

/// A 1280 × 960 window (4:3, so the 16:9 view has bars above and below) with a camera.
struct Frame : ::testing::Test {
    std::unique_ptr<sdl::Window> window = test_support::offscreenWindow(1280, 960);
    std::shared_ptr<const ArtSet> art = testArt();
    std::unique_ptr<sdl::Renderer> renderer;
    Engine engine;
    Frame() {
        // A missing font leaves this empty and the renderer is made without one, so only the test
        // that draws text depends on it.
        std::optional<sdl::FontChoice> font;
        try {
            font = sdl::FontFinder::find("");
        } catch (const sdl::FontNotFound&) {
        }
        renderer = std::make_unique<sdl::Renderer>(window->sdlRenderer(), art, font);
        // The engine does not learn the size from the window by itself here; the view and the
        // canvas are laid out from this.
        engine.setScreenSize(window->width(), window->height());
        // 128 / 255 comes back as exactly the 128 in kGreen.
        engine.create("Camera").add<Camera>().background = {0, 128 / 255.0f, 0, 1};
    }
    // Returns the component so that a test can go on to set its material or colour.
    SpriteRenderer& block(Vec3 at, int order = 0) {
        auto& r = engine.create("Block").add<SpriteRenderer>();
        r.transform().setPosition(at);
        r.sprite = art->sprite("block");
        r.sortingOrder = order;
        return r;
    }
    ArtImage draw() {
        // The step comes first, so that pointer input set by a test has taken effect when the
        // frame is drawn.
        engine.step(1.0f / 60);
        renderer->draw(engine);
        return renderer->capture();
    }
};

TEST_F(Frame, TheViewIsLetterboxedAndSpritesSitAt16PixelsAUnit) {
    block({1, 1, 0});
    const ArtImage shot = draw();
    ASSERT_EQ(shot.width(), 1280);
    // A 16:9 view 1280 wide is 720 tall, which leaves (960 - 720) / 2 = 120 rows of bar at each
    // end: 0–119 and 840–959.
    EXPECT_EQ(shot.at(700, 60), kBlack);   // the bar above the 16:9 view
    EXPECT_EQ(shot.at(700, 900), kBlack);  // and below it
    EXPECT_EQ(shot.at(100, 480), kGreen);  // the camera's background
    // One unit is 60 pixels at 720 lines: the block at (1, 1) covers 670–730 across and
    // 390–450 down (the view starts 120 lines down).
    EXPECT_EQ(shot.at(700, 420), kRed);
    // Two pixels inside one corner, and the next check sits just inside the opposite one. The
    // points outside lie four pixels past an edge, so a block drawn slightly too large or shifted
    // is noticed.
    EXPECT_EQ(shot.at(672, 392), kRed);
    EXPECT_EQ(shot.at(727, 447), kRed);
    EXPECT_EQ(shot.at(666, 420), kGreen);
    EXPECT_EQ(shot.at(700, 454), kGreen);
}

TEST_F(Frame, MaterialsFlashFadeAndOutline) {
    block({-2, 0, 0}).ownMaterial()->set(material_param::kFlashAmount, 1);
    block({0, 0, 0}).ownMaterial()->set(material_param::kFadeAmount, 1);
    SpriteRenderer& outlined = block({2, 0, 0});
    outlined.ownMaterial()->set(material_param::kOutlineAlpha, 1);
    outlined.ownMaterial()->outlineColor = {0, 0, 1, 1};
    const ArtImage shot = draw();
    // Two units left of the middle: 640 - 2 × 60 = 520.
    EXPECT_EQ(shot.at(520, 480), kWhite);  // flashed all the way to white
    EXPECT_EQ(shot.at(640, 480), kGreen);  // faded away
    EXPECT_EQ(shot.at(760, 480), kRed);
    // The block's centre is at 760 and its right edge at 790. The outline fills 790 to 793.75,
    // outside the block's own picture.
    EXPECT_EQ(shot.at(790 + 2, 480), kBlue);  // one art pixel (3¾ screen pixels) of outline
}

TEST_F(Frame, InterfaceImagesDrawTheirMaterialsAsSpritesDo) {
    SceneObject& canvas = engine.create("Canvas");
    canvas.add<Canvas>();
    // Places a card x canvas points from the centre. At 160 points it is about 107 pixels wide, so
    // cards 300 points apart do not touch.
    auto image = [&](float x) -> Image& {
        SceneObject& o = engine.create("Card", &canvas);
        o.transform().setLocalPosition({x, 0, 0});
        RectTransform::of(o).size = {160, 160};
        auto& i = o.add<Image>();
        i.sprite = art->sprite("block");
        return i;
    };
    image(-300).ownMaterial()->set(material_param::kFlashAmount, 1);
    image(0).ownMaterial()->set(material_param::kFadeAmount, 1);
    image(300);
    const ArtImage shot = draw();
    EXPECT_EQ(shot.at(640 - 200, 480), kWhite);  // 300 canvas points at two thirds of a pixel
    EXPECT_EQ(shot.at(640, 480), kGreen);        // dissolved away
    EXPECT_EQ(shot.at(640 + 200, 480), kRed);    // no material: as it is
}

TEST_F(Frame, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
    // Made first but with the higher order, so creation order alone would put it underneath. Its
    // half red tells it from the other block.
    block({0, 0, 0}, 5).color = {0.5f, 1, 1, 1};
    block({0.2f, 0, 0}, 1);
    // The second block is only 12 pixels to the right, so both cover this point. Red at half
    // strength, 127.5, rounds to 128.
    EXPECT_EQ(draw().at(640, 480), artRgba(128, 0, 0));
}

TEST_F(Frame, InterfaceImagesFillAndButtonsShowTheirPressedLook) {
    SceneObject& canvas = engine.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& dial = engine.create("Dial", &canvas);
    RectTransform::of(dial).size = {400, 400};
    auto& ring = dial.add<Image>();
    // No sprite is set, so the image is a plain yellow area.
    ring.color = {1, 1, 0, 1};
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillOrigin = Image::FillOrigin::Top;
    ring.setFillAmount(0.25f);  // clockwise from the top: the top-right quarter

    SceneObject& press = engine.create("Press", &canvas);
    press.transform().setLocalPosition({600, 0, 0});
    RectTransform::of(press).size = {100, 100};
    auto& face = press.add<Image>();
    face.sprite = art->sprite("knob");
    press.add<Button>().targetGraphic = &face;

    ArtImage shot = draw();
    // The dial is 400 points, about 267 pixels, across. Points 60 pixels off the centre both ways
    // lie well inside it, one to a quarter.
    EXPECT_EQ(shot.at(640 + 60, 480 - 60), artRgba(255, 255, 0));
    EXPECT_EQ(shot.at(640 - 60, 480 - 60), kGreen);
    EXPECT_EQ(shot.at(640 + 60, 480 + 60), kGreen);
    const int x = 640 + 400, y = 480;  // 600 canvas points at two thirds of a pixel each
    EXPECT_EQ(shot.at(x, y), kRed);
    // The pointer's height counts from the bottom, so the screenshot row is taken from 960.
    engine.input().pointerDown(kMousePointer, {static_cast<float>(x), 960.0f - static_cast<float>(y)});
    shot = draw();
    // The pressed picture, under the button's pressed tint.
    EXPECT_EQ(artRed(shot.at(x, y)), artGreen(shot.at(x, y)));
    // Equal red and green alone would also fit black. The unpressed knob is pure red and fails the
    // check before this one.
    EXPECT_GT(artRed(shot.at(x, y)), 150);
}

TEST_F(Frame, ChineseTextIsDrawnInItsRectangle) {
    if (!renderer->glyphs()) LADDERFALL_NO_FONT();
    SceneObject& canvas = engine.create("Canvas");
    canvas.add<Canvas>();
    SceneObject& line = engine.create("Line", &canvas);
    RectTransform::of(line).size = {600, 200};
    auto& text = line.add<Text>();
    text.text = "勇士，欢迎来到城堡";
    text.fontSize = 60;
    text.alignment = TextAlignment::MiddleCenter;
    const ArtImage shot = draw();
    // The rectangle spans 440–840 across and about 413–547 down; count the inked pixels.
    int inked = 0, outside = 0;
    // The scan reaches well beyond the rectangle on all sides, so that text spilling out of it is
    // counted.
    for (int y = 360; y < 600; ++y)
        for (int x = 300; x < 980; ++x) {
            // White text is high in both red and blue; the green background has neither. Faint
            // edge pixels fall below 200 and are not counted.
            const bool ink = artRed(shot.at(x, y)) > 200 && artBlue(shot.at(x, y)) > 200;
            // 600 × 200 points are 400 × 133⅓ pixels around (640, 480).
            const bool inside = x >= 440 && x < 840 && y >= 413 && y < 547;
            (inside ? inked : outside) += ink;
        }
    // A loose lower bound, because the exact count depends on the font that was found.
    EXPECT_GT(inked, 2000);
    EXPECT_EQ(outside, 0);
}

}  // namespace
