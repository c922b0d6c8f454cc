/*
 * Builds the hub's two shops as closed panels and hands their images, texts and buttons to the
 * components that run them; no purchase or prize is worked out here. Each panel starts from
 * grownPanel, which gives an inactive root of zero scale and a counter-scaled content object that
 * holds everything drawn. The card shop also builds the odds page and the reveal as siblings under
 * the same canvas, then links shop and reveal to each other. A panel shows only once its root is
 * both activated and grown to its open scale.
 */
#include "game/scenes/hub_shop_panels.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/meta/buy_card.h"
#include "game/meta/buying.h"
#include "game/meta/lucky.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// Near black at 70% opacity, so the room stays faintly visible behind an open panel.
constexpr Color kDim{0.04f, 0.03f, 0.07f, 0.7f};

/// A panel that opens by growing to `open`: the root is what grows, from nothing; the
/// content under it undoes that scale, so it is laid out in canvas points. A dim cover
/// over the whole screen holds the room behind it.
SceneObject& grownPanel(Engine& e, const std::string& name, SceneObject& parent, Vec2 size, Vec3 open,
                        SceneObject*& content, Image*& back) {
    // The root has next to no size of its own; it is only the centre that the panel grows from.
    SceneObject& root = uiObject(e, name, parent, {0, 0}, {1, 1});
    root.transform().setLocalScale({0, 0, 1});
    SceneObject& inner = uiObject(e, name + "_content", root, {0, 0}, size);
    // At the end of the growth the two scales multiply to 1. With `open.x` at 1.3 the content is
    // held at about 0.77, and 1.3 × 0.77 brings it back to canvas size. An `open` with a zero in x
    // or y would divide by zero here.
    inner.transform().setLocalScale({1 / open.x, 1 / open.y, 1});
    // Added before the page so that it lies behind it. It hangs from the content, so it grows with
    // the panel and covers the full reference size only at the open scale.
    uiObject(e, "cover", inner, {0, 0}, {Canvas::kReferenceWidth, Canvas::kReferenceHeight}).add<Image>().color = kDim;
    back = &uiImage(e, "back", inner, {0, 0}, size, "ui/panel", true);
    content = &inner;
    root.setActive(false);
    return root;
}

// Returns the same text it was given, so a call can wrap uiText and still have its address stored
// in a component.
Text& ink(Text& t) {
    t.color = kPanelInk;
    return t;
}

// ---------------------------------------------------------------- the reveal

Buying& buildReveal(Engine& e, SceneObject& canvas, Buy_Card& shop) {
    SceneObject* content = nullptr;
    Image* back = nullptr;
    SceneObject& root = grownPanel(e, "Buying", canvas, {1200, 820}, {1, 1, 1}, content, back);
    auto& reveal = root.add<Buying>();
    reveal.Panel_Image = back;
    back->color = reveal.Nor_Colord;
    // The shop component must exist before the reveal is built; buildCardShop sets the link in the
    // other direction afterwards.
    reveal.shop = &shop;

    // The card: its back spins over its front; the front turns half round to be read.
    // Both are drawn 1500 × 565 at the spin's scale, a card of 180 × 252.
    constexpr Vec2 kCardAt{-270, 30};
    constexpr Vec2 kFaceSize{1500, 565};
    // Whatever is printed on the card hangs from the squeezed frame, so it needs the inverse
    // scale. Going from 1500 to 180 across is 0.12, which makes the undo about 8.33; without it
    // the picture and texts would be squashed to an eighth of their width.
    const Vec3 undo{1 / Buying::kCardScale.x, 1 / Buying::kCardScale.y, 1};
    uiImage(e, "glow", *content, kCardAt, {360, 360}, "shop/glow");
    Image& front = uiImage(e, "Card1", *content, kCardAt, kFaceSize, "card/frame/normal");
    front.object().transform().setLocalScale(Buying::kCardScale);
    SceneObject& face = uiObject(e, "face", front.object(), {0, 0}, {180, 252});
    face.transform().setLocalScale(undo);
    // The half turn cancels the front's own: when the front stands at 180 degrees the two add up
    // to 360, and the writing reads the right way round instead of mirrored.
    face.transform().setLocalEulerAngles({0, 180, 0});
    // The card back is only a starting picture; the shop is given this same image as well.
    reveal.ZZ_Card_Image = &uiImage(e, "ZZ_Card_Image", face, {0, 36}, {120, 120}, "card/back");
    reveal.texe1 = &uiText(e, "texe1", face, {-40, 108}, {90, 26}, "", 20);
    reveal.text2 = &uiText(e, "text2", face, {40, -108}, {90, 26}, "", 20);
    // The name on the card's plate as on every other face, as wide as the plate: a long
    // name shrinks rather than run past it.
    Text& plateName = uiText(e, "Card_Plate_Name", face, {0, -79}, {115, 40}, "", 29);
    plateName.color = kPlateInk;
    // Short names keep the full 29 points, and long ones shrink no further than 8.
    plateName.bestFit = true;
    plateName.minSize = 8;
    plateName.maxSize = 29;
    reveal.Card_Plate_Name = &plateName;
    Image& backFace = uiImage(e, "Card2", *content, kCardAt, kFaceSize, "card/back");
    backFace.object().transform().setLocalScale(Buying::kCardScale);
    reveal.Card1 = &front.object();
    // The order is normal, rare, epic, the same as the shop's Pack_Sprites; keep the two lists in
    // step.
    reveal.Frames = {artSprite("card/frame/normal"), artSprite("card/frame/rare"), artSprite("card/frame/epic")};
    reveal.Card2 = &backFace.object();

    // What the card is, on the right, once it is shown.
    reveal.Card_Mess_Text_Name = &ink(uiText(e, "Card_Mess_Text_Name", *content, {230, 260}, {600, 80}, "", 60));
    reveal.Card_Mess_Cointain =
        &ink(uiText(e, "Card_Mess_Cointain", *content, {230, 80}, {620, 240}, "", 36, TextAlignment::UpperLeft));
    Image& quality = uiImage(e, "Quality_Image", *content, {230, -90}, {240, 76}, "ui/plaque");
    reveal.Quality_Text = &uiText(e, "Quality_Text", quality.object(), {0, 0}, {240, 76}, "", 44);
    quality.object().setActive(false);
    reveal.Quality_Image = &quality.object();
    Image& banner = uiImage(e, "messss", *content, {230, -200}, {420, 90}, "ui/banner");
    uiText(e, "messss_text", banner.object(), {0, 0}, {420, 90}, "新卡牌", 48);
    // The banner stays active but has no width, so it is shown by stretching it in x, not by
    // switching it on.
    banner.object().transform().setLocalScale({0, 1, 1});
    reveal.messss = &banner.object();

    // A duplicate's notice: what it was, and the gold it paid back.
    SceneObject& notice = uiObject(e, "Re_Panel", *content, {230, -200}, {480, 100});
    Image& noticeBack = uiImage(e, "Re_Image", notice, {0, 0}, {480, 100}, "ui/plaque");
    reveal.Re_Image = &noticeBack;
    reveal.Re_Text = &uiText(e, "Re_Text", notice, {-70, 0}, {300, 80}, "", 44);
    SceneObject& refund = uiObject(e, "Re_Add_Gold", notice, {150, 0}, {160, 80});
    uiImage(e, "coin", refund, {-50, 0}, {48, 48}, "ui/coin");
    reveal.Re_Add_Text = &uiText(e, "Re_Add_Text", refund, {30, 0}, {120, 70}, "", 40);
    // The refund needs two steps to appear: the notice around it has to be activated, and this
    // part grown from zero.
    refund.transform().setLocalScale({0, 0, 1});
    reveal.Re_Add_Gold = &refund;
    notice.setActive(false);

    Button& close = uiLabelButton(e, "Close_Button", *content, {230, -330}, {300, 110}, "收下");
    addKeyShortcut(close, {Key::Enter, Key::Backspace});
    // Hidden at the start, so there is no button to take the card with until the reveal switches
    // it on.
    close.object().setActive(false);
    reveal.Close_Button = &close;
    return reveal;
}

// ---------------------------------------------------------------- what the packs hold

SceneObject& buildOdds(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    Image* back = nullptr;
    SceneObject& root = grownPanel(e, "Find_Game", canvas, {1000, 700}, {1.3f, 1, 1}, content, back);
    ink(uiText(e, "title", *content, {0, 270}, {900, 80}, "卡包说明", 56));
    // These figures are fixed text, not read from the shop's logic, so a change to the real odds
    // or refunds must be made here too. Each pack's line adds up to 100, as in 90 + 7 + 3 for the
    // first.
    const char* lines =
        "普通卡包 100金币：普通 90%  稀有 7%  史诗 3%\n"
        "稀有卡包 300金币：稀有 80%  普通 12%  史诗 8%\n"
        "史诗卡包 600金币：史诗 80%  稀有 20%\n"
        "已拥有的卡牌换成金币：同品质 60  稀有 120  史诗 420";
    // Small enough that the longest line stays one line on the page inside the frame.
    ink(uiText(e, "odds", *content, {0, 10}, {740, 380}, lines, 28, TextAlignment::MiddleLeft));
    Button& close = uiLabelButton(e, "close", *content, {0, -270}, {260, 100}, "知道了");
    addKeyShortcut(close, {Key::Backspace, Key::Enter});
    // The listener outlives this function, so it keeps a Ref by value and checks it before use.
    // Closing only deactivates the root and leaves its scale as it was.
    const Ref<SceneObject> self = &root;
    close.onClick.addListener([self] {
        if (self) self->setActive(false);
    });
    return root;
}

}  // namespace

// ---------------------------------------------------------------- the card-pack shop

SceneObject& buildCardShop(Engine& e, SceneObject& canvas, SceneObject* adGold) {
    SceneObject* content = nullptr;
    Image* back = nullptr;
    // The content is held at 1 / 1.2125, about 0.825 across, so the page ends up 1500 wide when
    // the root is fully open.
    SceneObject& root = grownPanel(e, "Buy_Card", canvas, {1500, 860}, {1.2125f, 1, 1}, content, back);
    auto& shop = root.add<Buy_Card>();

    Image& plaque = uiImage(e, "Card_Typeimage", *content, {0, 340}, {460, 110}, "ui/plaque");
    shop.Card_Typeimage = &plaque;
    shop.Card_Type = &uiText(e, "Card_Type", plaque.object(), {0, 0}, {460, 110}, "", 56);

    // The carousel: the pack on sale in the middle, the ones either side of it smaller.
    struct Place {
        Vec2 at, size;
        Vec2 priceAt;
    };
    // Left, middle, right. Each price sits 50 below its pack: a side pack ends at 60 - 140 = -80
    // with its price at -130, the middle one at 60 - 210 = -150 with its price at -200.
    const Place places[3] = {
        {{-430, 60}, {200, 280}, {-430, -130}}, {{0, 60}, {300, 420}, {0, -200}}, {{430, 60}, {200, 280}, {430, -130}}};
    // Pointers to the shop's three separate fields, so the loop can fill them by index.
    Ref<Text>* prices[3] = {&shop.Gold1, &shop.Gold2, &shop.Gold3};
    for (std::size_t i = 0; i < 3; ++i) {
        Image& pack =
            uiImage(e, "Pack" + std::to_string(i + 1), *content, places[i].at, places[i].size, "shop/pack/normal");
        // The packs at either side are greyed a little so that the middle one stands out.
        if (i != 1) pack.color = Color{0.8f, 0.8f, 0.85f, 1};
        shop.Pack_Images[i] = &pack;
        SceneObject& price = uiObject(e, "Price" + std::to_string(i + 1), *content, places[i].priceAt, {200, 60});
        uiImage(e, "coin", price, {-60, 0}, {48, 48}, "ui/coin");
        *prices[i] = &ink(
            uiText(e, "Gold" + std::to_string(i + 1), price, {30, 0}, {130, 60}, "", 44, TextAlignment::MiddleLeft));
    }
    shop.Pack_Sprites = {artSprite("shop/pack/normal"), artSprite("shop/pack/rare"), artSprite("shop/pack/epic")};
    shop.Left = &uiButton(e, "Left", *content, {-640, 60}, {110, 110}, "ui/button/small", "shop/arrow_left");
    shop.Right = &uiButton(e, "Right", *content, {640, 60}, {110, 110}, "ui/button/small", "shop/arrow");
    addKeyShortcut(*shop.Left, {Key::Left, Key::A});
    addKeyShortcut(*shop.Right, {Key::Right, Key::D});

    Button& buy = uiLabelButton(e, "Buy", *content, {0, -320}, {340, 120}, "购买", 56);
    addKeyShortcut(buy, {Key::Enter});
    shop.Buy = &buy;
    shop.NoNoNo = &uiText(e, "NoNoNo", *content, {300, -320}, {240, 70}, "", 44);
    shop.NoNoNo->color = Color{0.75f, 0.12f, 0.15f, 1};
    shop.Find = &uiLabelButton(e, "Find", *content, {-560, -320}, {260, 100}, "卡包说明", 40);
    shop.ViodeAD = &uiLabelButton(e, "ViodeAD", *content, {560, -320}, {300, 100}, "看广告得金币", 38);
    Button& close = uiLabelButton(e, "Close", *content, {650, 360}, {160, 90}, "关闭", 40);
    addKeyShortcut(close, {Key::Backspace});
    shop.Close = &close;
    // Stored as it comes, null included.
    shop.Get_Ad_Totast = adGold;

    // Drawn over the shop: what the packs hold, and the reveal.
    shop.Find_Game = &buildOdds(e, canvas);
    Buying& reveal = buildReveal(e, canvas, shop);
    shop.buying = &reveal;
    // Shop and reveal share this one image, so a picture set through either shows on the revealed
    // card.
    shop.ZZ_Card_Image = reveal.ZZ_Card_Image;
    return root;
}

// ---------------------------------------------------------------- the lucky machine

SceneObject& buildLuckyMachine(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    Image* back = nullptr;
    SceneObject& root = grownPanel(e, "Luck", canvas, {1300, 860}, {1, 1, 1}, content, back);
    auto& machine = root.add<Lucky>();
    Image& plaque = uiImage(e, "title", *content, {0, 360}, {460, 110}, "ui/plaque");
    uiText(e, "title_text", plaque.object(), {0, 0}, {460, 110}, "幸运抽奖机", 56);

    uiImage(e, "machine", *content, {-290, 45}, {400, 452}, "shop/machine");
    // The reel shows through the machine's window; it turns about its own axis.
    Image& reel = uiImage(e, "luck_image", *content, {-296, 139}, {250, 150}, "shop/reel");
    machine.luck_image = &reel.object();
    Image& lever = uiImage(e, "Yaogan", *content, {-20, -80}, {80, 240}, "shop/lever");
    // With the pivot at its foot, the lever tilts about its base and not about its middle.
    RectTransform::of(lever.object()).pivot = {0.5f, 0};
    lever.object().transform().setLocalEulerAngles({-7, 0, 0});
    machine.Yaogan = &lever.object();

    // The prize, either side of what it was, under the machine and still on the page; a card
    // won beside it.
    Text& prize = uiText(e, "ChouJiangJi_Text", *content, {-290, -235}, {240, 70}, "", 44);
    prize.bestFit = true;
    prize.minSize = 28;
    prize.maxSize = 44;
    machine.ChouJiangJi_Text = &prize;
    // The icons stand 160 either side of the text's centre at -290. The text box reaches from -410
    // to -170, so each 80-wide icon just touches its edge; widening the box means moving both.
    machine.left_Image = &uiImage(e, "left_Image", *content, {-450, -235}, {80, 80}, "shop/prize/gold");
    machine.right_image = &uiImage(e, "right_image", *content, {-130, -235}, {80, 80}, "shop/prize/gold");
    machine.huang = Color{0.72f, 0.47f, 0.05f, 1};  // a deeper gold that reads on the light page
    // Both icons stay active and are hidden by alpha alone, so showing them means raising the
    // alpha.
    machine.left_Image->color.a = machine.right_image->color.a = 0;
    Image& card = uiImage(e, "Card", *content, {400, 190}, {130, 182}, "card/back");
    card.object().setActive(false);
    machine.Card = &card;
    // The order is gold, epic, food, luck; code that picks a sprite by index depends on it.
    machine.sprites = {artSprite("shop/prize/gold"), artSprite("shop/prize/epic"), artSprite("shop/prize/food"),
                       artSprite("shop/prize/luck")};

    // The price is part of the label's fixed text, so it must be kept equal to what the machine
    // charges.
    Button& pull = uiLabelButton(e, "Get_Button", *content, {400, -110}, {320, 110}, "600金币抽奖", 40);
    addKeyShortcut(pull, {Key::Enter});
    machine.Get_Button = &pull;
    Button& advert = uiLabelButton(e, "Ad_Button", *content, {400, -250}, {320, 110}, "看广告免费抽", 40);
    machine.Ad_Button = &advert;
    Text& shortGold = uiText(e, "meiJinBi", *content, {400, 10}, {320, 60}, "金币不足", 40);
    shortGold.color = Color{0.75f, 0.12f, 0.15f, 1};
    // Switched off rather than emptied: the words are already set, and activating the object is
    // enough to show them.
    shortGold.object().setActive(false);
    machine.meiJinBi = &shortGold.object();
    Button& close = uiLabelButton(e, "Close_button", *content, {560, 360}, {160, 90}, "关闭", 40);
    addKeyShortcut(close, {Key::Backspace});
    machine.Close_button = &close;
    return root;
}

}  // namespace ladderfall
