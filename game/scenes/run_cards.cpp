#include "game/scenes/run_cards.h"

#include <tuple>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/art_set.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/button_extension.h"
#include "game/cards/card.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_manger.h"
#include "game/cards/card_mess_panel.h"
#include "game/cards/drag_ui.h"
#include "game/cards/go_card_pack.h"
#include "game/enemies/boom_ctrl.h"
#include "game/hub/do_rote.h"
#include "game/hub/view_manger.h"
#include "game/player/icon_find.h"
#include "game/player/player.h"
#include "game/run/find_scance.h"
#include "game/run/time_des.h"
#include "game/scenes/layers.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

constexpr Vec2 kCardSize{64, 64};  // at the hand's scale (2.73, 3.66) a card is 175 × 234 reference pixels
constexpr int kMarkerOrder = 20;

Image& image(Engine& e, const char* name, SceneObject& parent, Vec2 at, Vec2 size, const std::string& sprite) {
    SceneObject& o = e.create(name, &parent);
    o.transform().setLocalPosition(at);
    RectTransform::of(o).size = size;
    auto& i = o.add<Image>();
    i.sprite = artSprite(sprite);
    i.raycastTarget = false;
    return i;
}

Text& text(Engine& e, const char* name, SceneObject& parent, Vec2 at, Vec2 size, int fontSize) {
    SceneObject& o = e.create(name, &parent);
    o.transform().setLocalPosition(at);
    RectTransform::of(o).size = size;
    auto& t = o.add<Text>();
    t.fontSize = fontSize;
    t.alignment = TextAlignment::MiddleCenter;
    // Shrinks to its rectangle, however small the card draws it.
    t.bestFit = true;
    t.minSize = 1;
    t.maxSize = fontSize;
    t.raycastTarget = false;
    return t;
}

// On the card's frame (64 × 64 points over its 30 × 42 pixels): the category word sits on
// the top of the picture window, the name on the plate under it.
constexpr Vec2 kWordAt{0, 18}, kWordSize{44, 7};
constexpr Vec2 kShadowOffset{0.6f, -0.6f};
constexpr Vec2 kNameAt{0, -19.8f}, kNameSize{40, 8};
constexpr Color kShadowInk{0.08f, 0.06f, 0.11f, 1};

/// The category word once, over its own dark shadow: the second text is the shadow, drawn first.
std::pair<Text*, Text*> categoryWord(Engine& e, SceneObject& card) {
    Text& shadow = text(e, "Tile2", card, kWordAt + kShadowOffset, kWordSize, 7);
    shadow.color = kShadowInk;
    Text& word = text(e, "Tile", card, kWordAt, kWordSize, 7);
    return {&word, &shadow};
}

/// A card in the hand: frame, picture, the drag glow as its second child, the category word.
void buildCard(SceneObject& root) {
    Engine& e = root.engine();
    RectTransform::of(root).size = kCardSize;
    auto& frame = root.add<Image>();
    frame.sprite = artSprite("card/frame/normal");
    root.add<Button>().targetGraphic = &frame;
    root.add<ButtonExtension>();
    root.add<DragUI>();
    auto& card = root.add<Card>();
    card.Card_Image = &image(e, "Face", root, {0, 6}, {42, 42}, "card/back");
    Image& glow = image(e, "DragGlow", root, {0, 0}, kCardSize + Vec2{6, 6}, "ui/ring");
    glow.color = Color{1, 0.9f, 0.4f, 0.5f};
    glow.object().setActive(false);
    std::tie(card.Tile_text, card.Tile_text2) = categoryWord(e, root);
    Text& name = text(e, "Name", root, kNameAt, kNameSize, 7);
    name.color = kPlateInk;
    card.Name_text = &name;
    card.Frames = {artSprite("card/frame/normal"), artSprite("card/frame/rare"), artSprite("card/frame/epic"),
                   artSprite("card/frame/luck"), artSprite("card/frame/devil")};
    card.Card_icons = {kAttackMarkerTemplate, kAttackMarkerTemplate, kFlameMarkerTemplate, kAttackMarkerTemplate};
}

/// The popup a dropped card appears in before it flies into the hand.
void buildNewCard(SceneObject& root) {
    Engine& e = root.engine();
    RectTransform::of(root).size = kCardSize;
    auto& pack = root.add<Go_CardPack>();
    pack.Back_Image = &root.add<Image>();
    pack.Back_Image->sprite = artSprite("card/frame/normal");
    pack.Back_Image->raycastTarget = false;
    pack.Card_Image = &image(e, "Face", root, {0, 6}, {42, 42}, "card/back");
    std::tie(pack.Tile_text, pack.Tile_text2) = categoryWord(e, root);
    SceneObject& mess = e.create("Mess", &root);
    mess.transform().setLocalPosition({70, 0, 0});
    mess.transform().setLocalScale({0, 1, 1});
    RectTransform::of(mess).size = {90, 70};
    mess.add<Image>().sprite = artSprite("ui/panel");
    pack.Mess_Panel = &mess;
    pack.Name_text = &text(e, "Name", mess, {0, 22}, {84, 16}, 10);
    pack.Mess_text = &text(e, "Mess", mess, {0, -8}, {84, 40}, 7);
    // Only a card waiting in the overflow choice can be thrown away: the button shows then.
    SceneObject& thrower = e.create("Throw", &root);
    thrower.transform().setLocalPosition({0, -42, 0});
    RectTransform::of(thrower).size = {44, 16};
    auto& throwImage = thrower.add<Image>();
    throwImage.sprite = artSprite("ui/button/plain");
    auto& throwButton = thrower.add<Button>();
    throwButton.targetGraphic = &throwImage;
    text(e, "Label", thrower, {0, 0}, {38, 12}, 9).text = "丢弃";
    thrower.setActive(false);
    pack.Delet_Button = &throwButton;
}

/// The world marker of an attack or devil-claw card: it finds the enemy under it.
void buildAttackMarker(SceneObject& root) {
    Engine& e = root.engine();
    root.setLayer(layers::kPlayerWeapon);
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<CircleCollider>(0.35f).isTrigger = true;
    auto& ring = root.add<SpriteRenderer>();
    ring.sprite = artSprite("ui/ring");
    ring.sortingOrder = kMarkerOrder;
    ring.color = Color{1, 0.3f, 0.3f, 0.8f};
    root.add<Icon_Find>();
    // Its first child shows the strike on the enemy once one is under it.
    SceneObject& strike = e.create("Strike", &root);
    auto& slash = strike.add<SpriteRenderer>();
    slash.sprite = artSprite("fx/slash/0");
    slash.sortingOrder = kMarkerOrder + 1;
    slash.color = Color{1, 1, 1, 0};
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Att");
    c->addState("aim", std::make_shared<AnimationClip>("aim", 0.5f, true));
    c->addState("strike", artClip("fx/slash", 0.3f, false));
    c->addTransition("aim", "strike").whenTrigger("Att");
    c->setDefaultState("aim");
    strike.add<Animator>(c);
}

/// The flame card's marker: it shows whether the point is inside the room and sets the blast off.
void buildFlameMarker(SceneObject& root) {
    auto& ring = root.add<SpriteRenderer>();
    ring.sprite = artSprite("ui/ring");
    ring.sortingOrder = kMarkerOrder;
    ring.color = Color{1, 0.6f, 0.2f, 0};
    auto& marker = root.add<Find_Scance>();
    marker.games = {&ring};
    marker.Boome = kFlameBlastTemplate;
}

/// The flame's blast: one hit to everything in its box, then it clears itself away.
void buildFlameBlast(SceneObject& root) {
    auto& r = root.add<SpriteRenderer>();
    r.sprite = artSprite("fx/slash/0");
    r.sortingOrder = kMarkerOrder;
    r.color = Color{1, 0.55f, 0.2f, 1};
    root.transform().setLocalScale({3.5f, 3.5f, 1});
    auto& boom = root.add<Boom_Ctrl>();
    boom.targetLayer = layers::bit(layers::kEmeny) | layers::bit(layers::kPlayer);
    auto clip = artClip("fx/slash", 0.4f, false);
    clip->addEvent(clip->length() * 0.3f, "BoomDO").addEvent(clip->length(), "Set_Des");
    auto c = std::make_shared<AnimatorController>();
    c->addState("blast", clip).setDefaultState("blast");
    root.add<Animator>(c);
}
}  // namespace

void registerCardTemplates(Engine& e) {
    e.addTemplate(kCardTemplate, buildCard);
    e.addTemplate(kNewCardTemplate, buildNewCard);
    e.addTemplate(kAttackMarkerTemplate, buildAttackMarker);
    e.addTemplate(kFlameMarkerTemplate, buildFlameMarker);
    e.addTemplate(kFlameBlastTemplate, buildFlameBlast);
}

void buildHand(Engine& e, SceneObject& canvas, SceneObject& handGroup, SceneObject& moveControls, SceneObject& bin,
               Player& hero, Camera& camera) {
    // The manager sits at the canvas centre: the fan's and the tucked hand's places are
    // relative to it, and new-card popups are made beside it.
    SceneObject& handObject = e.create("Card_Manger", &canvas);
    RectTransform::of(handObject).size = {1, 1};
    auto& hand = handObject.add<Card_Manger>();
    hand.Card_Perfet = kCardTemplate;
    hand.New_Card = kNewCardTemplate;
    hand.Images = Card_Catalogue::defaultImages(ArtSet::shared());
    hand.Player_this = &hero;
    hand.camera = &camera;
    hand.Move_UI = &moveControls;
    hand.Delete_obj = bin.get<Image>();

    // The toggle rolls the hand out and in; its first child is its glow.
    SceneObject& toggle = e.create("Card_rool_out", &handGroup);
    toggle.transform().setLocalPosition({880, -80, 0});
    RectTransform::of(toggle).size = {110, 110};
    auto& toggleImage = toggle.add<Image>();
    toggleImage.sprite = artSprite("ui/button/round");
    Image& glow = image(e, "Glow", toggle, {0, 0}, {130, 130}, "ui/ring");
    glow.color = Color{1, 0.9f, 0.4f, 0};
    image(e, "Icon", toggle, {0, 0}, {60, 60}, "ui/icon/cards");
    auto& toggleButton = toggle.add<Button>();
    toggleButton.targetGraphic = &toggleImage;
    hand.Card_rool_out = &toggleButton;
    addKeyShortcut(toggleButton, {Key::Space});  // Space rolls the hand out and in, as the toggle does

    // The information panel opens on a tap; the overflow prompt and the blocker wait hidden.
    // It opens to a fraction of its size, so it is laid out that much larger: open, it is
    // 900 by 500 points with its rules at 36.
    SceneObject& info = e.create("Card_Mess_game", &canvas);
    info.transform().setLocalPosition({0, 120, 0});
    info.transform().setLocalScale({0, 0, 1});
    const float laid = 1 / Card_Mess_Panel::kOpenScale;
    const auto points = [laid](int size) { return static_cast<int>(static_cast<float>(size) * laid); };
    RectTransform::of(info).size = Vec2{900, 500} * laid;
    info.add<Image>().sprite = artSprite("ui/panel");
    auto& panel = info.add<Card_Mess_Panel>();
    // On the page inside the frame, in the panels' ink.
    panel.Cards_Image = &image(e, "Picture", info, Vec2{-250, 0} * laid, Vec2{220, 220} * laid, "card/back");
    panel.Card_Name = &text(e, "Name", info, Vec2{130, 125} * laid, Vec2{540, 70} * laid, points(56));
    panel.Card_mess = &text(e, "Rules", info, Vec2{130, 5} * laid, Vec2{540, 150} * laid, points(36));
    panel.Bootm = &text(e, "Flavour", info, Vec2{130, -120} * laid, Vec2{540, 60} * laid, points(30));
    for (Text* t : {panel.Card_Name.get(), panel.Card_mess.get(), panel.Bootm.get()}) t->color = kPanelInk;
    hand.Card_Mess_game = &info;

    SceneObject& blocker = e.create("Dont_Move_cards", &canvas);
    RectTransform::of(blocker).size = {1920, 1080};
    blocker.add<Image>().color = Color{0, 0, 0, 0};
    blocker.setActive(false);
    hand.Dont_Move_cards = &blocker;

    SceneObject& prompt = e.create("Beython_Game", &canvas);
    prompt.transform().setLocalPosition({0, 330, 0});
    RectTransform::of(prompt).size = {520, 120};
    prompt.add<Image>().sprite = artSprite("ui/banner");
    image(e, "Icon", prompt, {-210, 0}, {70, 70}, "ui/icon/cards");
    text(e, "Word", prompt, {40, 0}, {400, 70}, 40).text = "手牌满了：拖走一张，或丢弃新牌";
    prompt.setActive(false);
    hand.Beython_Game = &prompt;

    // Nothing under the card: a crossed red ring and a word, gone again after a second.
    SceneObject& notice = e.create("No_find", &canvas);
    notice.transform().setLocalPosition({0, 200, 0});
    RectTransform::of(notice).size = {120, 120};
    auto& noticeMark = notice.add<Image>();
    noticeMark.sprite = artSprite("ui/forbid");
    noticeMark.color = Color{1, 0.3f, 0.3f, 1};
    noticeMark.raycastTarget = false;
    Text& noticeWord = text(e, "Word", notice, {0, -100}, {360, 60}, 40);
    noticeWord.text = "没有目标";
    notice.add<Time_Des>();
    notice.setActive(false);
    hand.No_find = &notice;

    hand.Card222 = &e.create("Card222");
}

void buildCardIndicators(Engine& e, SceneObject& canvas, View_manger& view) {
    // The luck clover joins the health and floor in the top bar for the rest of the run.
    SceneObject& luck = e.create("Lucking", &canvas);
    luck.transform().setLocalPosition({-520, 480, 0});
    RectTransform::of(luck).size = {72, 72};
    auto& clover = luck.add<Image>();
    clover.sprite = artSprite("card/art/luck_sanye");
    clover.raycastTarget = false;
    luck.setActive(false);
    view.Lucking = &luck;

    // The mystery potion's banner: the bottle turns over above the hand and says what it did.
    SceneObject& banner = e.create("Card_Buff_UI", &canvas);
    banner.transform().setLocalPosition({0, 250, 0});
    RectTransform::of(banner).size = {640, 160};
    auto& back = banner.add<Image>();
    back.sprite = artSprite("ui/banner");
    back.raycastTarget = false;
    back.color.a = 0;
    auto& potion = banner.add<Do_Rote>();
    potion.Back_Image_Obj = &back;
    Image& bottle = image(e, "Image_Obj", banner, {-220, 0}, {120, 120}, "card/art/bu_wen_shiji");
    bottle.color.a = 0;
    potion.Image_Obj = &bottle;
    Text& outcome = text(e, "Text_Obj", banner, {60, 0}, {420, 100}, 56);
    outcome.color.a = 0;
    potion.Text_Obj = &outcome;
    banner.setActive(false);
    view.Card_Buff_UI = &banner;
}

}  // namespace ladderfall
