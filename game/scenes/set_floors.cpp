/*
 * Builds what the special floors need: two bosses with a shared health bar, title card and speech
 * panel, the riders' lanes, the walled arena, the shop and the devil indicator.
 * registerSetFloorTemplates supplies the things made later by name, such as riders, notes and the
 * knight's remains. buildSetFloors looks up the canvas, hero and interface that already stand in
 * the scene, makes the objects mostly hidden, and passes references to the managers that will show
 * them. The bar comes before the bosses because both are wired to it, and the clown before the
 * links to it from the speech, the floors' manager and the ladder.
 */
#include "game/scenes/set_floors.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/bosses/bass_boss.h"
#include "game/bosses/fall_attack.h"
#include "game/bosses/fall_manger.h"
#include "game/bosses/fall_move_goone.h"
#include "game/bosses/fallknight.h"
#include "game/bosses/move_yinfu.h"
#include "game/bosses/set_boss_bood.h"
#include "game/bosses/tyxc_dotake.h"
#include "game/cards/buff_ui_ctrl.h"
#include "game/enemies/enemy.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/meta/yin_coin_buff_card.h"
#include "game/meta/yin_coin_manger.h"
#include "game/run/ctrl_creat.h"
#include "game/run/go_next.h"
#include "game/run/te_shu_room.h"
#include "game/run/time_des.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/hitbox_switch.h"
#include "game/scenes/layers.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// The arena lies well to the right of the room, out of the camera's sight from there.
constexpr Vec3 kArena{40, 0, 0};
// The bosses come in at the room's right half.
constexpr Vec3 kBossEntrance{2.6f, 0.4f, 0};
// The riders' four lanes across the room, and where they set off beyond its sides.
constexpr std::array<float, 4> kLanes{1.5f, 0.3f, -0.9f, -2.1f};
constexpr float kRidersStart = 7.5f;

// The position is local, so with a parent it is an offset from that parent, and without one it is
// a place in the world.
SceneObject& worldSprite(Engine& e, const std::string& name, const std::string& sprite, Vec3 at, int order,
                         SceneObject* parent = nullptr) {
    SceneObject& o = e.create(name, parent);
    o.transform().setLocalPosition(at);
    auto& r = o.add<SpriteRenderer>();
    r.sprite = artSprite(sprite);
    r.sortingOrder = order;
    return o;
}

// ---------------------------------------------------------------- animation

/// The knight walks while "Run" holds, swings on "Att" (the blade strikes in the swing's
/// middle) and flinches on "Hurt".
AnimatorControllerRef knightController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Run").addTrigger("Att").addTrigger("Hurt");
    c->addState("idle", artClipTimed("boss/knight/idle", 0.8f, true));
    c->addState("run", artClipTimed("boss/knight/run", 0.5f, true));
    // Over 0.8 s the blade turns on at 0.32 s and off at 0.6 s, so it can strike for 0.28 s.
    c->addState("attack", withEvents(artClipTimed("boss/knight/attack", 0.8f, false),
                                     {{0.4f, "Hitbox_On"}, {0.75f, "Hitbox_Off"}}));
    c->addState("hurt", artClipTimed("boss/knight/hurt", 0.2f, false));
    c->addTransition("idle", "run").whenBool("Run", true);
    c->addTransition("run", "idle").whenBool("Run", false);
    // An attack can start from any state, but a flinch starts just from idle or run. A hit taken
    // in mid-swing therefore does not cut the clip short before its Hitbox_Off event, which would
    // leave the blade on.
    c->addAnyStateTransition("attack").whenTrigger("Att");
    c->addTransition("attack", "idle").afterExitTime();
    c->addTransition("idle", "hurt").whenTrigger("Hurt");
    c->addTransition("run", "hurt").whenTrigger("Hurt");
    c->addTransition("hurt", "idle").afterExitTime();
    return c;
}

/// The clown walks while "Run" holds; "Att" plays the ring, "Att2" the volley, whose
/// notes leave at "Att_Do"; both free it at their end ("Can_Move"). "Hurt" is a flinch.
AnimatorControllerRef clownController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Run").addTrigger("Att").addTrigger("Att2").addTrigger("Hurt");
    c->addState("idle", artClipTimed("boss/clown/idle", 0.8f, true));
    c->addState("run", artClipTimed("boss/clown/run", 0.5f, true));
    c->addState("hurt", artClipTimed("boss/clown/hurt", 0.2f, false));
    // The flinch has no way in from the ring or the volley. If it could interrupt them, their
    // Can_Move event at the end would be skipped and the clown would not be freed.
    c->addTransition("idle", "hurt").whenTrigger("Hurt");
    c->addTransition("run", "hurt").whenTrigger("Hurt");
    c->addTransition("hurt", "idle").afterExitTime();
    c->addState("ring", withEvents(artClipTimed("boss/clown/attack", 0.9f, false), {{1.0f, "Can_Move"}}));
    // The notes leave at 0.3 × 1.2 = 0.36 s, and the clown is freed at 1.2 s, the very end of the
    // clip.
    c->addState("volley",
                withEvents(artClipTimed("boss/clown/attack2", 1.2f, false), {{0.3f, "Att_Do"}, {1.0f, "Can_Move"}}));
    c->addTransition("idle", "run").whenBool("Run", true);
    c->addTransition("run", "idle").whenBool("Run", false);
    c->addAnyStateTransition("ring").whenTrigger("Att");
    c->addAnyStateTransition("volley").whenTrigger("Att2");
    c->addTransition("ring", "idle").afterExitTime();
    c->addTransition("volley", "idle").afterExitTime();
    return c;
}

// ---------------------------------------------------------------- templates

/// A rider gallops along its own up axis; its picture lies along that axis.
void buildRider(SceneObject& root) {
    Engine& e = root.engine();
    root.setTag(kHazardTag);
    root.setLayer(layers::kEnemyWeapon);
    root.add<Rigidbody>(BodyType::Kinematic);
    // The box is longer in y because the root's up axis is the direction of travel; only the
    // picture below is turned, not the collider.
    root.add<BoxCollider>(Vec2{0.9f, 1.7f}).isTrigger = true;
    SceneObject& body = worldSprite(e, "Body", "boss/rider/0", {0, 0, 0}, draw_order::kActor + 2, &root);
    // Turning by 90 degrees lays the picture's own x axis along the root's up axis. Under a root
    // turned by -90 degrees, as the lanes are, the two turns cancel and the picture stands
    // upright.
    body.transform().setLocalEulerAngles({0, 0, 90});
    body.add<Animator>(loopController("boss/rider", 0.4f));
    root.add<Fall_Move_Goone>();
}

// The shape selects the picture and nothing else; all the notes share the same speed, size and
// layers.
void buildNote(SceneObject& root, int shape) {
    root.setTag("Emeny");
    root.setLayer(layers::kEmeny);
    auto& clock = root.add<Clock>(ClockGroupId::World);
    auto& sprite = root.add<SpriteRenderer>();
    sprite.sprite = artSprite("boss/note/" + std::to_string(shape));
    sprite.sortingOrder = draw_order::kWeapon;
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<CircleCollider>(0.22f).isTrigger = true;
    auto& note = root.add<Move_Yinfu>();
    note.timeline = &clock;
    note.speed = 3;
    note.radius = 0.2f;
    // This is a bit mask made from the layer number, not the number itself; here it holds just the
    // walls.
    note.targetLayer = layers::bit(layers::kWall);
}

void buildKnightRemains(SceneObject& root) {
    auto& sprite = root.add<SpriteRenderer>();
    sprite.sprite = artSprite("boss/knight/death/0");
    // One step behind the actors, so anyone walking over the remains is drawn in front of them.
    sprite.sortingOrder = draw_order::kActor - 1;
    root.add<Animator>(onceController("boss/knight/death", 0.8f));
}

// ---------------------------------------------------------------- the bar and the panels

struct BossBar {
    // The frame is the whole bar that opens and closes. The other two are the holders whose x
    // scale shows health, not the images inside them.
    Ref<SceneObject> frame, bar, buffer;
};

/// The frame opens to x scale 0.36; inside it the portrait, and the buffer and the bar
/// whose x scale is the boss's health × 0.275, each holding its image at rest shape.
BossBar buildBossBar(Engine& e, SceneObject& group) {
    BossBar out;
    SceneObject& frame = uiObject(e, "Yueying_Boold", group, {0, 0}, {2500, 180});
    // At x scale 0 the bar is built closed and takes no width until something opens it.
    frame.transform().setLocalScale({0, 0.36f, 1});
    uiImage(e, "Back", frame, {100, 0}, {2300, 170}, "ui/bar/frame").color = Color{0.12f, 0.08f, 0.14f, 0.9f};
    Image& portrait = uiImage(e, "imageeee", frame, {-1130, 0}, {240, 240}, "boss/knight/portrait");
    auto& set = frame.add<Set_Boss_Bood>();
    set.imageeee = &portrait;
    // Portraits and colours are matched by index, the knight at 0 and the clown at 1, so keep both
    // lists in the same order.
    set.TX_sprites = {artSprite("boss/knight/portrait"), artSprite("boss/clown/portrait")};
    set.color = {Color{0.55f, 0.3f, 0.75f, 1}, Color{0.9f, 0.35f, 0.3f, 1}};

    auto barPart = [&](const char* name, Color colour) -> std::pair<SceneObject*, Image*> {
        SceneObject& holder = uiObject(e, name, frame, {-1000, 0}, {1, 1});
        // The holder starts at the x scale of the knight's full health. It carries the health
        // while the fill inside keeps a fixed scale, so the two scales do not overwrite each
        // other.
        holder.transform().setLocalScale({Fallknight::kHeath * BossLife::kBarPerHealth, 1, 1});
        Image& fill = uiImage(e, std::string(name) + "_fill", holder, {0, 0}, {61.5f, 156}, "ui/bar/fill");
        // With the pivot at its left edge the fill starts at the holder's origin, so shrinking the
        // holder drains the bar towards the left.
        RectTransform::of(fill.object()).pivot = {0, 0.5f};
        fill.object().transform().setLocalScale(Set_Boss_Bood::kBarScale);
        fill.color = colour;
        return {&holder, &fill};
    };
    // The white buffer is made first so that the coloured bar is drawn over it, and it shows only
    // where it is longer than the bar.
    auto [buffer, bufferFill] = barPart("Huanchong", Color{1, 1, 1, 0.85f});
    auto [bar, barFill] = barPart("XueTiao", set.color[0]);
    // The frame's component gets the fill images, while the result carries the holders that the
    // bosses scale.
    set.XueTiao = barFill;
    set.huanchong = bufferFill;
    out.frame = &frame;
    out.bar = bar;
    out.buffer = buffer;
    return out;
}

// The parts of the boss's title card, gathered so that buildSetFloors can hand them to Fall_manger
// one by one.
struct TitleCard {
    Ref<SceneObject> card;
    Ref<Text> title, subtitle;
    Ref<Image> left, right;
};

TitleCard buildTitleCard(Engine& e, SceneObject& canvas) {
    TitleCard t;
    Image& back = uiImage(e, "BoosMubu", canvas, {0, 60}, {1920, 420}, "ui/panel");
    back.color = Color{0.05f, 0.03f, 0.08f, 0.8f};
    Text& title = uiText(e, "Text_mubu", back.object(), {0, 50}, {1000, 200}, "堕落骑士", 140);
    Text& subtitle = uiText(e, "Text_2", back.object(), {0, -110}, {1000, 90}, "被城堡遗弃的守护者", 56);
    subtitle.color = Color{0.8f, 0.7f, 0.95f, 1};
    Image& left = uiImage(e, "Image_S", back.object(), {-640, 0}, {300, 300}, "boss/title/blade");
    Image& right = uiImage(e, "Image_S2", back.object(), {640, 0}, {300, 300}, "boss/knight/portrait");
    // The casts give the list one element type, since texts and images are different classes. The
    // four parts start transparent, so whoever shows the card must raise their alpha as well as
    // activate it.
    for (Graphic* g : {static_cast<Graphic*>(&title), static_cast<Graphic*>(&subtitle), static_cast<Graphic*>(&left),
                       static_cast<Graphic*>(&right)})
        g->color.a = 0;
    back.object().setActive(false);
    t.card = &back.object();
    t.title = &title;
    t.subtitle = &subtitle;
    t.left = &left;
    t.right = &right;
    return t;
}

TYXC_Dotake& buildSpeechPanel(Engine& e, SceneObject& canvas) {
    Image& back = uiImage(e, "TYXC_Dotake", canvas, {0, -320}, {1500, 260}, "ui/panel");
    back.color = Color{0.1f, 0.06f, 0.14f, 0.92f};
    back.object().transform().setLocalScale({0, 0, 0});  // opened by the speech
    Image& portrait = uiImage(e, "touxiang", back.object(), {-600, 0}, {210, 210}, "boss/clown/portrait");
    Text& line = uiText(e, "TYXC_Take_Text", back.object(), {120, 0}, {1100, 220}, "", 52, TextAlignment::MiddleLeft);
    // The panel's object stays active at scale zero, so it is out of sight while its component
    // remains live.
    auto& speech = back.object().add<TYXC_Dotake>();
    speech.TYXC_Take_Text = &line;
    speech.touxiang = &portrait.object();
    speech.die = artSprite("boss/clown/fallen");
    return speech;
}

// ---------------------------------------------------------------- the bosses

SceneObject& bossBody(Engine& e, const char* name, const char* art, Vec2 size, AnimatorControllerRef controller) {
    // The art argument is a path prefix: "boss/knight" gives "boss/knight/idle/0" as the first
    // picture.
    SceneObject& o = worldSprite(e, name, std::string(art) + "/idle/0", kBossEntrance, draw_order::kActor);
    o.setTag("Emeny");
    o.setLayer(layers::kEmeny);
    o.add<Clock>(ClockGroupId::World);
    o.add<Rigidbody>(BodyType::Kinematic);
    o.add<BoxCollider>(size);
    o.add<Animator>(std::move(controller));
    // A boss is built complete but inactive and waits for its floor to bring it in.
    o.setActive(false);
    return o;
}

void wireBoss(BossLife& boss, SceneObject& hero, const BossBar& bar) {
    // Call this on a body made by bossBody, which adds the Clock and Animator looked up here. Both
    // bosses receive the same two bar holders, so there is one health bar between them.
    boss.player = &hero;
    boss.timeline = boss.object().get<Clock>();
    boss.animator = boss.object().get<Animator>();
    boss.XueTiao = bar.bar;
    boss.Huanchong = bar.buffer;
}

Fallknight& buildKnight(Engine& e, SceneObject& hero, const BossBar& bar) {
    SceneObject& o = bossBody(e, "DuoluoBenshen", "boss/knight", {0.9f, 1.3f}, knightController());
    auto& knight = o.add<Fallknight>();
    wireBoss(knight, hero, bar);
    knight.Over = kKnightRemainsTemplate;
    SceneObject& blade = e.create("FallAttack", &o);
    blade.setLayer(layers::kEnemyWeapon);
    auto& volume = blade.add<BoxCollider>(Vec2{1.1f, 1.3f});
    // The blade reaches from 0.15 to 1.25 to the boss's right, which is 0.8 beyond the edge of its
    // 0.9 wide body.
    volume.offset = {0.7f, 0};
    volume.isTrigger = true;
    // Off until the swing's Hitbox_On event; left on, the blade would be live while the knight
    // merely stands or walks.
    volume.setEnabled(false);
    blade.add<FallAttack>();
    // The switch sits on the boss, beside the Animator that plays the swing, and not on the blade,
    // because the clip's events have to reach it.
    o.add<HitboxSwitch>().hitbox = &volume;
    return knight;
}

Bass_Boss& buildClown(Engine& e, SceneObject& hero, const BossBar& bar) {
    SceneObject& o = bossBody(e, "TYXC", "boss/clown", {0.8f, 1.3f}, clownController());
    auto& clown = o.add<Bass_Boss>();
    wireBoss(clown, hero, bar);
    // The count comes from the clown's own array, so kNoteTemplates must have at least that many
    // names, and each must be registered as a template.
    for (std::size_t i = 0; i < clown.Yinfus.size(); ++i) clown.Yinfus[i] = kNoteTemplates[i];
    return clown;
}

void buildRiderStarts(Engine& e) {
    // Forward riders set off beyond the left wall, the others beyond the right; both groups
    // are turned so that their up axis points across the room, left to right.
    for (const auto& [group, x] : {std::pair{Fall_Move_Goone::kForwardGroup, -kRidersStart},
                                   std::pair{Fall_Move_Goone::kBackwardGroup, kRidersStart}}) {
        // Both groups hold lanes with the same names and heights; they differ in x alone, -7.5 for
        // the forward group and 7.5 for the backward one.
        SceneObject& g = e.create(group);
        for (std::size_t i = 0; i < kLanes.size(); ++i) {
            SceneObject& p = e.create("Lane" + std::to_string(i), &g);
            p.transform().setLocalPosition({x, kLanes[i], 0});
            // A turn of -90 degrees takes the up axis (0, 1) to (1, 0).
            p.transform().setLocalEulerAngles({0, 0, -90});
        }
    }
}

// ---------------------------------------------------------------- the arena

void arenaWall(Engine& e, SceneObject& parent, const char* name, Vec2 centre, Vec2 size) {
    // Walls are plain colliders with no picture of their own; the arena's backdrop shows them.
    SceneObject& w = e.create(name, &parent);
    w.setTag("Wall");
    w.setLayer(layers::kWall);
    w.transform().setLocalPosition(centre);
    w.add<BoxCollider>(size);
}

void buildArena(Engine& e, SceneObject& canvas, SceneObject& hero, SceneObject* camera) {
    SceneObject& arena = worldSprite(e, "TeShu_Arena", "backdrop/arena", kArena, draw_order::kBackdrop);
    // The inner faces lie at x ±4.7 and at y 2.05 and -2.75 from the arena's centre, leaving 9.4
    // by 4.8 to move in. The walls overlap at the corners, so there is no gap to slip through.
    arenaWall(e, arena, "left", {-5.2f, -0.35f}, {1, 7});
    arenaWall(e, arena, "right", {5.2f, -0.35f}, {1, 7});
    arenaWall(e, arena, "top", {0, 2.55f}, {11, 1});
    arenaWall(e, arena, "bottom", {0, -3.25f}, {11, 1});

    // Six spawn points: the group itself and its five children.
    SceneObject& points = e.create("teshuPos");
    // The group's own position counts as a spawn point, and the children are offsets from it: the
    // last one, at y -3.4, lands at 1.3 - 3.4 = -2.1, still above the bottom wall. Moving the
    // group moves all six.
    points.transform().setPosition(kArena + Vec3{0, 1.3f, 0});
    const std::array<Vec2, 5> around{{{-3.4f, -0.2f}, {3.4f, -0.2f}, {-3.0f, -3.0f}, {3.0f, -3.0f}, {0, -3.4f}}};
    for (std::size_t i = 0; i < around.size(); ++i)
        e.create("teshu" + std::to_string(i), &points).transform().setLocalPosition({around[i].x, around[i].y, 0});
    SceneObject& stand = e.create("posGame");
    stand.transform().setPosition(kArena + Vec3{0, -0.6f, 0});

    // The curtain banner hangs above the screen until it is lowered.
    Image& curtain = uiImage(e, "mubu", canvas, {0, TeShuRoom::kBannerHidden}, {820, 180}, "ui/curtain");
    // The banner's text starts empty; it is left for the room to fill.
    uiText(e, "Text", curtain.object(), {0, -6}, {760, 150}, "", 84).color = Color{1, 0.93f, 0.75f, 1};

    auto& room = e.create("TeShuRoom").add<TeShuRoom>();
    room.mubu = &curtain;
    room.posGame = &stand;
    room.player = &hero;
    room.cream = camera;
    // This room's camera rests at its middle.
    room.backCamera = {0, 0, -10};
    // The spawn points reach the floor maker only if it exists by now, so it has to be built
    // before this runs.
    if (auto* floors = e.findObjectOfType<Ctrl_Creat>(true)) floors->teshuPos = &points;
}

// ---------------------------------------------------------------- the shop

void buildShop(Engine& e, SceneObject& canvas) {
    // The coin count, under the health: its first child is the number.
    SceneObject& coins = uiObject(e, "YinCoinManger", canvas, {-880, 400}, {80, 60});
    // Made before the coin picture so that it is child 0; swapping the two lines would put the
    // picture where the number is expected.
    uiText(e, "Num", coins, {90, 0}, {120, 60}, "0", 44, TextAlignment::MiddleLeft);
    uiImage(e, "Coin", coins, {0, 0}, {56, 56}, "shop/coin");
    auto& shop = coins.add<YinCoinManger>();

    SceneObject& keeper = worldSprite(e, "shangr", "shop/keeper/idle/0", {0, 1.7f, 0}, draw_order::kActor);
    keeper.add<Animator>(loopController("shop/keeper/idle", 1.2f));
    SceneObject& box = worldCanvas(e, "takeKuang", &keeper, 0.006f);
    box.transform().setLocalPosition({0, 1.05f, 0});
    RectTransform::of(box).size = {520, 110};
    box.add<Image>().sprite = artSprite("ui/panel");
    box.get<Image>()->raycastTarget = false;
    Text& line = uiText(e, "Text", box, {0, 0}, {500, 100}, "", 44);
    line.color = Color{0.15f, 0.1f, 0.1f, 1};
    // The keeper is hidden together with the speech box, which is its child.
    keeper.setActive(false);
    shop.shangr = &keeper;
    shop.takeKuang = &box;

    Button& buy = uiButton(e, "BuyButton", canvas, {0, -300}, {300, 130}, "ui/button/plain");
    uiText(e, "Text", buy.object(), {0, 0}, {280, 120}, "购买", 60);
    // The listener holds a Ref and tests it before the call, so a click with no shop behind it
    // does nothing.
    buy.onClick.addListener([ref = Ref<YinCoinManger>(&shop)] {
        if (ref) ref->BuyButtonOnclick();
    });
    buy.object().setActive(false);
    shop.BuyButton = &buy.object();

    // The three cards stand in a row; their home places are kept relative to this parent.
    SceneObject& row = e.create("BuffCards");
    // Homes are offsets from this row: the first card stands at 4.2 - 8.184 = -3.984 and -2.75 +
    // 3.18 = 0.43 in the world. Moving the row shifts all three cards.
    row.transform().setPosition({4.2f, -2.75f, 0});
    const std::array<Vec3, 3> home{{{-8.184f, 3.18f, 0}, {-4.334f, 3.18f, 0}, {-0.384f, 3.18f, 0}}};
    // These strings fill the price tags and are passed to neither the card nor the shop, so what
    // is charged has to be kept in step with them.
    const std::array<const char*, 3> prices{"50", "80", "100"};
    const std::vector<SpriteRef> icons{artSprite("shop/icon/heart"), artSprite("shop/icon/boot"),
                                       artSprite("shop/icon/sword")};
    std::array<Ref<SceneObject>, 3> cards;
    for (std::size_t i = 0; i < 3; ++i) {
        SceneObject& card =
            worldSprite(e, "BuffCard" + std::to_string(i), "shop/card", home[i], draw_order::kLadder + 1, &row);
        // The card is transparent as well as inactive, so activating it does not show its face
        // until the alpha is raised.
        card.get<SpriteRenderer>()->color.a = 0;
        card.add<Rigidbody>(BodyType::Kinematic);
        card.add<BoxCollider>(Vec2{1.0f, 1.3f}).isTrigger = true;
        SceneObject& tag = worldCanvas(e, "Price", &card, 0.008f);
        tag.transform().setLocalPosition({0, -0.95f, 0});
        RectTransform::of(tag).size = {160, 60};
        uiText(e, "Text", tag, {0, 0}, {160, 60}, prices[i], 48).color = Color{0.95f, 0.95f, 1, 1};
        SceneObject& icon = worldSprite(e, "Icon", "shop/icon/heart", {0, 0.05f, 0}, draw_order::kLadder + 2, &card);
        auto& buff = card.add<YinCoinBuffCard>();
        // Kinds count from 1 while the loop counts from 0, so the cards get 1, 2 and 3.
        buff.buffLx = static_cast<int>(i) + 1;
        buff.tubiaoimage = icon.get<SpriteRenderer>();
        // Each card gets the whole icon list, in the order heart, boot, sword; the heart set on
        // the renderer above is a starting picture.
        buff.buffIcon = icons;
        card.setActive(false);
        cards[i] = &card;
        shop.BuffCard[i] = &card;
    }
    // This needs a second pass: inside the first loop the array is still partly empty, and the
    // early cards would miss the later ones. Each list includes the card itself.
    for (const auto& card : cards) card->get<YinCoinBuffCard>()->Buffcard = cards;
}

// ---------------------------------------------------------------- the devil indicator

void buildDevilIndicator(Engine& e, SceneObject& canvas) {
    SceneObject& mark = uiObject(e, "Deviling", canvas, {-600, 400}, {260, 60});
    uiText(e, "Text", mark, {20, 0}, {240, 60}, "Devil - 0", 40, TextAlignment::MiddleLeft).color =
        Color{0.85f, 0.25f, 0.3f, 1};
    uiImage(e, "Mark", mark, {-120, 0}, {50, 50}, "ui/devil");
    mark.setActive(false);
    // The controller stands on an object of its own, so it stays active while the mark it holds is
    // hidden.
    e.create("Buff_UI_Ctrl").add<Buff_UI_Ctrl>().Deviling = &mark;
}

}  // namespace

void registerSetFloorTemplates(Engine& e) {
    e.addTemplate(kRiderTemplate, buildRider);
    // The shape is captured by value because the builder can run long after this loop variable is
    // gone.
    for (int shape = 0; shape < 4; ++shape)
        e.addTemplate(kNoteTemplates[shape], [shape](SceneObject& root) { buildNote(root, shape); });
    e.addTemplate(kKnightRemainsTemplate, buildKnightRemains);
}

void buildSetFloors(Engine& e) {
    SceneObject* canvas = e.find("Canvas");
    SceneObject* hero = e.find("Player");
    UI_View_Cotrl* views = e.findObjectOfType<UI_View_Cotrl>(true);
    // If the canvas, the hero, the interface views or the boss bar's group is absent, nothing here
    // is built and no error is raised. Run this after those objects are in place.
    if (!canvas || !hero || !views || !views->Boss_Blood) return;

    const BossBar bar = buildBossBar(e, *views->Boss_Blood);
    const TitleCard title = buildTitleCard(e, *canvas);
    // The speech panel stands on its own: the farewell goes on after the interface is back
    // to normal. The dialogue group keeps no back of its own in sight.
    if (views->DuiHua)
        if (auto* back = views->DuiHua->get<Image>()) {
            back->color.a = 0;
            // A transparent image can still catch taps, so it is taken out of raycasting too.
            back->raycastTarget = false;
        }
    TYXC_Dotake& speech = buildSpeechPanel(e, *canvas);
    Fallknight& knight = buildKnight(e, *hero, bar);
    Bass_Boss& clown = buildClown(e, *hero, bar);
    // Linked here and not in buildSpeechPanel because the clown does not exist yet when the panel
    // is made.
    speech.sprite = clown.object().get<SpriteRenderer>();
    buildRiderStarts(e);

    auto& floors = e.create("Fall_manger").add<Fall_manger>();
    floors.yueying = kRiderTemplate;
    // The manager receives the frame to open and close; the bar holders inside it went to the
    // bosses instead.
    floors.Yueying_Boold = bar.frame;
    floors.DuoluoBenshen = &knight.object();
    floors.BoosMubu = title.card;
    floors.Text_mubu = title.title;
    floors.Text_2 = title.subtitle;
    floors.Image_S = title.left;
    floors.Image_S2 = title.right;
    floors.TYXC = &clown.object();
    // The ladder is given the same clown object as the manager, not a second one, and a scene with
    // no ladder skips this.
    if (auto* ladder = e.findObjectOfType<GO_Next>(true)) ladder->TYXC = &clown.object();

    buildArena(e, *canvas, *hero, e.find("Main Camera"));
    buildShop(e, *canvas);
    buildDevilIndicator(e, *canvas);
}

}  // namespace ladderfall
