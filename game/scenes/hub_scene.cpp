#include "game/scenes/hub_scene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/enemies/baoxiang.h"
#include "game/enemies/foot_ball.h"
#include "game/hub/book_view.h"
#include "game/hub/camera_follow.h"
#include "game/hub/coming_panel.h"
#include "game/hub/ctrl_view_show.h"
#include "game/hub/dixiashi_start.h"
#include "game/hub/figure.h"
#include "game/hub/gong_gao.h"
#include "game/hub/hub_bounds.h"
#include "game/hub/knight.h"
#include "game/hub/logo.h"
#include "game/hub/mushi_npc.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/ranking.h"
#include "game/hub/small_take.h"
#include "game/hub/sound_effects.h"
#include "game/hub/start_panel.h"
#include "game/hub/take.h"
#include "game/hub/take_back_ui.h"
#include "game/hub/take_story.h"
#include "game/hub/total_panel.h"
#include "game/hub/view_manger.h"
#include "game/meta/xiao_cat.h"
#include "game/persistence/save.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/scenes/boss_collection_scene.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/hub_card_panels.h"
#include "game/scenes/hub_cellar_panels.h"
#include "game/scenes/hub_gold_panels.h"
#include "game/scenes/hub_shop_panels.h"
#include "game/scenes/hub_time_trial_panel.h"
#include "game/scenes/layers.h"
#include "game/scenes/main_run_scene.h"
#include "game/scenes/pet_cat_scene.h"
#include "game/scenes/save_slot_panels.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// The castle's floor, in world units: three rooms side by side, the library and chapel
// to the west, the throne hall in the middle, the machine room and the cellar doors east.
constexpr Vec2 kFloorMin{-25.3f, -4.5f};
constexpr Vec2 kFloorMax{25.3f, 2.3f};
// The camera keeps the castle's outer walls at the screen's edges.
constexpr Vec2 kCameraMin{-19.3f, 0.2f};
constexpr Vec2 kCameraMax{19.3f, 0.2f};
constexpr Vec3 kHeroStart{0, -2.6f, 0};

constexpr int kPropOrder = draw_order::kLadder;
constexpr int kActorOrder = draw_order::kActor;
constexpr int kHintOrder = draw_order::kEffect;

// ---------------------------------------------------------------- placement tables

/// A place: its zone's object name (which says what it is), where it stands, its prop and
/// the hint over it.
struct PlaceEntry {
    const char* name;
    Vec2 at;    ///< the prop's foot
    Vec2 zone;  ///< the zone's size, centred a little in front of the prop
    const char* prop;
    const char* hint;  ///< the hint text shown while the hero stands there ("" none)
};

constexpr std::array<PlaceEntry, 8> kPlaces{{
    {"书柜", {-23.0f, 2.4f}, {2.6f, 1.8f}, "hub/bookshelf", "翻阅书籍"},
    {"展示柜", {-18.5f, 2.4f}, {2.6f, 1.8f}, "hub/cabinet", "首领图鉴"},
    {"公告板", {-6.8f, 2.4f}, {2.4f, 1.8f}, "hub/board", "查看公告"},
    {"开始游戏", {6.2f, 2.4f}, {2.6f, 1.8f}, "hub/gate", "开始冒险"},
    {"火堆", {-4.6f, -3.4f}, {2.2f, 1.8f}, "hub/campfire/0", "切换角色"},
    {"抽奖机", {12.6f, 2.4f}, {2.4f, 1.8f}, "hub/machine", "幸运抽奖"},
    {"地下室", {18.2f, 2.4f}, {2.6f, 1.8f}, "hub/cellar_door", ""},
    {"地窖", {23.0f, -2.8f}, {2.4f, 1.8f}, "hub/trapdoor", "使用钥匙进入"},
}};

/// A character the hero can talk to: the object name carries its key.
struct CharacterEntry {
    const char* name;
    Vec2 at;
    const char* clip;  ///< its idle clip
    float scale;
    Vec2 zone;
};

constexpr CharacterEntry kKing{"国王", {0, 1.6f}, "hub/king/idle", 1.2f, {2.4f, 2.2f}};
constexpr CharacterEntry kCastleKnight{"城堡骑士", {-2.8f, 1.2f}, "hub/castle_knight/idle", 1.1f, {2.2f, 2.2f}};
constexpr CharacterEntry kPriest{"牧师神父", {-13.0f, 1.4f}, "hub/priest/idle", 1.1f, {2.2f, 2.2f}};
constexpr CharacterEntry kKitten{"小喵喵", {4.0f, -3.2f}, "hub/kitten/idle", 1.0f, {1.8f, 1.6f}};

// The king wanders the throne hall until the hero first comes to him, and then stays at the
// next of these he reaches: each keeps him clear of the castle knight, the kitten and the
// places, or his talk would take their place.
constexpr std::array<Vec2, 5> kKingWaypoints{{{-1.2f, -1.2f}, {3.2f, 0.8f}, {-2.0f, -1.6f}, {3.6f, -0.6f}, {0, 1.6f}}};

// The hub's panels that other systems bring, and where each stands in until then.
struct ComingEntry {
    const char* name;
    const char* what;
    Vec3 openScale;
};

// ---------------------------------------------------------------- helpers

SpriteRenderer& hiddenSprite(Engine& e, const std::string& name, const std::string& art, Vec3 at, SceneObject* parent) {
    SpriteRenderer& r = *spriteObject(e, name, art, at, kHintOrder, parent).get<SpriteRenderer>();
    r.color.a = 0;
    return r;
}

/// A line of world-space text over the castle, hidden until its hint fades it in.
Text& worldText(Engine& e, const std::string& name, SceneObject& parent, Vec3 at, const std::string& text,
                float alpha = 0) {
    SceneObject& canvas = worldCanvas(e, name + "_canvas", &parent);
    canvas.transform().setLocalPosition(at);
    canvas.get<Canvas>()->sortingOrder = 5;
    Text& t = uiText(e, name, canvas, {0, 0}, {600, 60}, text, 36);
    t.color.a = alpha;
    return t;
}

/// The hero's states in the hub: standing, walking and the swing the interact button
/// gives when he stands at nothing.
AnimatorControllerRef hubHeroController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Run").addBool("Att").addBool("DunAtt").addTrigger("Sprint_c").addTrigger("Change_Player");
    c->addInt("Player_Type", 0);
    const std::array<const char*, 2> who{"knight", "archer"};
    for (int type = 0; type < 2; ++type) {
        const std::string p = who[static_cast<std::size_t>(type)];
        c->addState(p + "/idle", artClip(p + "/idle", 0.6f, true));
        c->addState(p + "/run", artClip(p + "/run", 0.4f, true));
        c->addState(p + "/attack", withEvents(artClip(p + "/attack", 0.25f, false), {{1.0f, "Att_Set_False"}}));
        c->addState(p + "/sprint", artClip(p + "/sprint", 0.15f, false));
        c->addTransition(p + "/idle", p + "/run").whenBool("Run", true);
        c->addTransition(p + "/run", p + "/idle").whenBool("Run", false);
        for (const char* from : {"/idle", "/run"}) c->addTransition(p + from, p + "/attack").whenBool("Att", true);
        c->addTransition(p + "/attack", p + "/idle").afterExitTime();
        c->addTransition(p + "/sprint", p + "/idle").afterExitTime();
        c->addAnyStateTransition(p + "/sprint").whenTrigger("Sprint_c").whenIntEquals("Player_Type", type);
        c->addAnyStateTransition(p + "/idle").whenTrigger("Change_Player").whenIntEquals("Player_Type", type);
    }
    c->setDefaultState("knight/idle");
    return c;
}

AnimatorControllerRef idleController(const std::string& clip) { return loopController(clip, 1.2f); }

void wall(Engine& e, SceneObject& parent, const char* name, Vec2 centre, Vec2 size) {
    SceneObject& w = e.create(name, &parent);
    w.setTag("Wall");
    w.setLayer(layers::kWall);
    w.transform().setLocalPosition(centre);
    w.add<BoxCollider>(size);
}

/// Two posts that grow up and a sill that grows sideways round a zone while it is used.
void highlightBars(Engine& e, SceneObject& zone, Vec2 size, ranking& place) {
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& post = e.create("up", &zone);
        post.transform().setLocalPosition({side * size.x * 0.5f, -size.y * 0.5f, 0});
        post.transform().setLocalScale({1, 0, 1});
        spriteObject(e, "bar", "hub/bar_up", {0, 0, 0}, kHintOrder, &post);
        place.ups.emplace_back(&post);
    }
    // The sill's picture is long: it is seen at a small share of its width.
    SceneObject& sill = e.create("left", &zone);
    sill.transform().setLocalPosition({0, -size.y * 0.5f, 0});
    sill.transform().setLocalScale({0, 1, 1});
    SceneObject& bar = spriteObject(e, "bar", "hub/bar_left", {0, 0, 0}, kHintOrder, &sill);
    bar.transform().setLocalScale({size.x / 0.0621f / 4.0f, 1, 1});
    place.lefts.emplace_back(&sill);
}

// ---------------------------------------------------------------- the castle

void buildCastle(Engine& e) {
    spriteObject(e, "Castle", "backdrop/hub", {0, 0, 0}, draw_order::kBackdrop);
    SceneObject& walls = e.create("Walls");
    wall(e, walls, "west", {kFloorMin.x - 0.8f, -1}, {1, 10});
    wall(e, walls, "east", {kFloorMax.x + 0.8f, -1}, {1, 10});
    wall(e, walls, "north", {0, kFloorMax.y + 0.8f}, {54, 1});
    wall(e, walls, "south", {0, kFloorMin.y - 0.8f}, {54, 1});
    spriteObject(e, "Throne", "hub/throne", {0, 2.9f, 0}, kPropOrder);
    // Each room's name over its door way; the machine room's sits on the bare wall between
    // the lucky machine and the weapon rack, clear of the hands that point at the machine
    // and the cellar door.
    struct Sign {
        const char* text;
        float x;
    };
    for (const Sign sign : {Sign{"藏书室与礼拜堂", -17.5f}, Sign{"王座大厅", 0}, Sign{"机关室", 14.8f}}) {
        SceneObject& canvas = worldCanvas(e, std::string("sign_") + sign.text, nullptr);
        canvas.transform().setLocalPosition({sign.x, 4.1f, 0});
        Text& t = uiText(e, "sign", canvas, {0, 0}, {800, 80}, sign.text, 48);
        t.color = Color{0.95f, 0.85f, 0.55f, 1};
    }
}

struct Places {
    std::vector<Ref<ranking>> zones;
};

Places buildPlaces(Engine& e) {
    Places out;
    for (const PlaceEntry& entry : kPlaces) {
        SceneObject& prop =
            spriteObject(e, std::string("prop_") + entry.name, entry.prop, {entry.at.x, entry.at.y, 0}, kPropOrder);
        if (std::string(entry.prop) == "hub/campfire/0") prop.add<Animator>(loopController("hub/campfire", 0.5f));
        SceneObject& zone = e.create(entry.name);
        zone.transform().setLocalPosition({entry.at.x, entry.at.y - 0.9f, 0});
        zone.add<BoxCollider>(entry.zone).isTrigger = true;
        auto& place = zone.add<ranking>();
        highlightBars(e, zone, entry.zone, place);
        const Vec3 over{0, 2.6f, 0};
        const std::string name = entry.name;
        if (name == "开始游戏") {
            place.kaisimage = &hiddenSprite(e, "kaisimage", "hub/hint/start", {0, 3.3f, 0}, &zone);
            place.text_Tishi = &worldText(e, "text_Tishi", zone, over, entry.hint);
        } else if (name == "地窖") {
            place.dijiaoText = &worldText(e, "dijiaoText", zone, {0, 1.6f, 0}, "", 1);
            place.Di_jiaoKey_text = &worldText(e, "Di_jiaoKey_text", zone, {0, 2.2f, 0}, entry.hint);
            place.DIJiao_Key_MM = &hiddenSprite(e, "DIJiao_Key_MM", "prop/key/0", {0, 2.9f, 0}, &zone);
        } else if (name == "抽奖机" || name == "地下室") {
            place.cjjtext = &worldText(e, "cjjtext", zone, over, entry.hint);
            place.CJJ_Reader = &hiddenSprite(e, "CJJ_Reader", "hub/hint/hand", {0, 3.3f, 0}, &zone);
        } else if (name == "火堆") {
            Text& t = worldText(e, "QieHuan_Text", zone, {0, 2.0f, 0}, entry.hint, 1);
            place.QieHuan_Text = t.object().parent();
            place.QieHuan_Text->setActive(false);
        } else {
            // The notice board, the cabinet and the bookshelf say what they offer while used.
            place.tishi = &worldText(e, "tishi", zone, over, entry.hint);
        }
        out.zones.emplace_back(&place);
    }

    // The chest spot: standing here turns the music button into the gold panel's.
    SceneObject& chest = spriteObject(e, "prop_chest", "hub/chest", {8.0f, -3.6f, 0}, kPropOrder);
    SceneObject& chestZone = e.create("Baoxiang", &chest);
    chestZone.add<BoxCollider>(Vec2{1.6f, 1.4f}).isTrigger = true;
    chestZone.add<Baoxiang>();

    // A ball to push about the throne hall.
    SceneObject& ball = spriteObject(e, "football", "hub/ball", {-1.4f, -2.4f, 0}, kActorOrder);
    auto& body = ball.add<Rigidbody>(BodyType::Dynamic);
    body.setGravityScale(0);
    body.setLinearDrag(1.5f);
    ball.add<CircleCollider>(0.25f);
    ball.add<footBall>();
    return out;
}

SceneObject& character(Engine& e, const CharacterEntry& entry) {
    SceneObject& c =
        spriteObject(e, entry.name, entry.clip + std::string("/0"), {entry.at.x, entry.at.y, 0}, kActorOrder);
    c.setTag("MainCtiy");
    c.transform().setLocalScale({entry.scale, entry.scale, 1});
    c.add<Animator>(idleController(entry.clip));
    c.add<Rigidbody>(BodyType::Kinematic);
    c.add<BoxCollider>(entry.zone).isTrigger = true;
    return c;
}

struct Talkers {
    Ref<SceneObject> king, knight, priest, kitten;
};

Talkers buildCharacters(Engine& e) {
    Talkers t;
    // The king wanders with his name over him.
    SceneObject& king = character(e, kKing);
    auto& wander = king.add<Figure>();
    SceneObject& points = e.create("Figure_Points");
    for (std::size_t i = 0; i < kKingWaypoints.size(); ++i)
        e.create("point" + std::to_string(i), &points).transform().setLocalPosition(kKingWaypoints[i]);
    wander.Points = &points;
    wander.hint = &hiddenSprite(e, "hint", "hub/hint/talk", {0, 1.0f, 0}, &king);
    wander.label = &worldText(e, "label", king, {0, 1.5f, 0}, "失落的国王");
    t.king = &king;

    // The castle knight chats to himself in his bubble.
    SceneObject& knight = character(e, kCastleKnight);
    auto& chat = knight.add<Knight>();
    chat.hint = &hiddenSprite(e, "hint", "hub/hint/talk", {0, 1.0f, 0}, &knight);
    chat.hintText = &worldText(e, "hintText", knight, {0, 1.5f, 0}, "城堡骑士");
    // The bubble opens from nothing to 0.0189 wide; its picture is drawn large enough that
    // this is a bubble three units across.
    SceneObject& bubble = e.create("small_Take", &knight);
    bubble.transform().setLocalPosition({0.5f, 1.5f, 0});
    bubble.transform().setLocalScale({0, 0.0189f, 1});
    SceneObject& bubbleArt = spriteObject(e, "bubble", "hub/bubble", {0, 0, 0}, kHintOrder, &bubble);
    bubbleArt.transform().setLocalScale({2 / 0.0189f, 1.6f / 0.0189f, 1});
    auto& say = knight.add<small_Take>();
    say.Take = &bubble;
    SceneObject& bubbleCanvas = worldCanvas(e, "bubble_canvas", &knight, 0.008f);
    bubbleCanvas.transform().setLocalPosition({2.0f, 1.55f, 0});
    bubbleCanvas.get<Canvas>()->sortingOrder = 6;
    Text& words = uiText(e, "text", bubbleCanvas, {0, 0}, {420, 60}, "", 30);
    words.color = Color{0.08f, 0.06f, 0.11f, 1};
    say.text = &words;
    chat.bubble = &say;
    t.knight = &knight;

    SceneObject& priest = character(e, kPriest);
    auto& priestHint = priest.add<mushiNPC>();
    priestHint.hint = &hiddenSprite(e, "hint", "hub/hint/talk", {0, 1.0f, 0}, &priest);
    priestHint.hintText = &worldText(e, "hintText", priest, {0, 1.5f, 0}, "牧师神父");
    t.priest = &priest;

    SceneObject& kitten = character(e, kKitten);
    makeHubCat(e, kitten, hiddenSprite(e, "hint", "hub/hint/talk", {0, 0.8f, 0}, &kitten),
               worldText(e, "hintText", kitten, {0, 1.2f, 0}, "小喵喵"));
    t.kitten = &kitten;
    return t;
}

struct Hero {
    Ref<SceneObject> object, sword, bow;
};

Hero buildHero(Engine& e) {
    Hero hero;
    SceneObject& h = spriteObject(e, "Player", "knight/idle/0", kHeroStart, kActorOrder + 1);
    h.setTag("Player");
    h.setLayer(layers::kPlayer);
    h.add<Clock>(ClockGroupId::Hero);
    h.add<Rigidbody>(BodyType::Kinematic);
    h.add<BoxCollider>(Vec2{0.6f, 0.9f});
    auto& animator = h.add<Animator>(hubHeroController());
    auto& player = h.add<Player>();
    player.Player_Anim = &animator;
    player.layer = layers::bit(layers::kWall);
    player.CanInjurd = false;  // nothing in the hub hurts
    h.add<Player_main_Ctiy>();
    auto& bounds = h.add<Hub_Bounds>();
    bounds.min = kFloorMin;
    bounds.max = kFloorMax;
    SceneObject& sword = spriteObject(e, "Weaspon", "weapon/sword", {0.321f, -0.068f, 0}, draw_order::kWeapon, &h);
    player.Weaspon = &sword;
    player.weaspon_rand = sword.get<SpriteRenderer>();
    SceneObject& bow = spriteObject(e, "Bow_obj", "weapon/bow/0", {0.2f, 0, 0}, draw_order::kWeapon, &h);
    bow.setActive(false);
    hero.object = &h;
    hero.sword = &sword;
    hero.bow = &bow;
    return hero;
}

// ---------------------------------------------------------------- the interface

Joystick& stick(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, Joystick::Mode mode) {
    const bool floating = mode == Joystick::Mode::Floating;
    SceneObject& area = uiObject(e, name, parent, at, floating ? Vec2{760, 600} : size);
    auto& areaImage = area.add<Image>();
    areaImage.color = Color{1, 1, 1, floating ? 0.0f : 1.0f};
    areaImage.sprite = floating ? nullptr : artSprite("ui/joystick/base");
    auto& s = area.add<Joystick>();
    s.mode = mode;
    s.followsInputStick = true;
    SceneObject* knobParent = &area;
    if (floating) {
        Image& ring = uiImage(e, name + "_base", area, {0, 0}, size, "ui/joystick/base");
        s.base = &ring.rectTransform();
        knobParent = &ring.object();
    }
    Image& knob = uiImage(e, name + "_knob", *knobParent, {0, 0}, size * 0.5f, "ui/joystick/knob");
    s.handle = &knob.rectTransform();
    if (floating) floatingStickRest(e, s, size);
    return s;
}

Button& labelledButton(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size,
                       const std::string& label, int fontSize = 44) {
    Button& b = uiButton(e, name, parent, at, size, "ui/button/plain");
    inkText(e, name + "_text", b.object(), {0, 0}, size, label, fontSize);
    return b;
}

SceneObject& comingPanel(Engine& e, SceneObject& canvas, const ComingEntry& entry) {
    SceneObject* content = nullptr;
    SceneObject& root = scaledPanel(e, entry.name, canvas, {0, 40}, {820, 460}, entry.openScale, content);
    inkText(e, "title", *content, {0, 150}, {760, 90}, entry.what, 60);
    Text& note = inkText(e, "note", *content, {0, 20}, {760, 120}, "", 40);
    Button& close = labelledButton(e, "close", *content, {0, -150}, {300, 110}, "知道了");
    auto& coming = root.add<ComingPanel>();
    coming.what = entry.what;
    coming.note = &note;
    coming.close = &close;
    coming.openScale = entry.openScale;
    root.setActive(false);
    return root;
}

/// A tap on the button opens the coming panel (over whatever else is open).
void opensComingPanel(Button& button, SceneObject& comingRoot) {
    button.onClick.addListener([ref = Ref<SceneObject>(&comingRoot)] {
        if (ref)
            if (auto* panel = ref->get<ComingPanel>()) panel->Open();
    });
}

Take_Story& choiceGroup(Engine& e, SceneObject& parent, const std::string& name, const std::string& yes,
                        const std::string& no, bool yesKey) {
    SceneObject& group = uiObject(e, name, parent, {260, -20}, {700, 300});
    auto& story = group.add<Take_Story>();
    story.tile_Text = &inkText(e, "tile_Text", group, {0, 80}, {700, 70}, "", 40);
    Button& yesButton = labelledButton(e, "Yes_button", group, {-160, -60}, {260, 100}, yes, 38);
    Button& noButton = labelledButton(e, "No_button", group, {160, -60}, {260, 100}, no, 38);
    story.Yes_button = &yesButton;
    story.No_button = &noButton;
    // On the desktop Backspace answers no, while the choice is up to be touched. Enter answers
    // yes only where yes opens no panel at once: a panel opened by the key would see the same
    // press and answer its own Enter (the knight's collection, the priest's health upgrade).
    if (yesKey) addKeyShortcut(yesButton, {Key::Enter});
    addKeyShortcut(noButton, {Key::Backspace});
    story.Yes = yesButton.object().child(0)->get<Text>();
    story.No = noButton.object().child(0)->get<Text>();
    for (Text* t : {story.Yes.get(), story.No.get()}) t->color.a = 0;
    Image& line1 = uiImage(e, "xian", group, {0, 30}, {640, 6}, "ui/bar/fill");
    Image& line2 = uiImage(e, "xian2", group, {0, -130}, {640, 6}, "ui/bar/fill");
    line1.color.a = line2.color.a = 0;
    story.xian = &line1;
    story.xian2 = &line2;
    group.setActive(false);
    return story;
}

struct HubPanels {
    Ref<SceneObject> take, startPanel, gongGao, total, book;
};

void buildInterface(Engine& e, const Hero& hero) {
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    auto& view = e.create("View_manger").add<View_manger>();
    view.isMainCtiy = true;
    view.is_Game_Scane = true;
    view.Player_gameobj = hero.object;
    view.Bow_obj = hero.bow;
    view.Normal_Weaspon = hero.sword;

    // The controls, hidden until the opening logo has gone.
    Joystick& floating = stick(e, "Joy", canvas, {-560, -240}, {260, 260}, Joystick::Mode::Floating);
    Joystick& fixed = stick(e, "Fix_Joy", canvas, {-700, -330}, {300, 300}, Joystick::Mode::Fixed);
    view.Joy = &floating.object();
    view.Fix_Joy = &fixed.object();
    Button& interact = uiButton(e, "Att", canvas, {760, -340}, {220, 220}, "ui/button/round", "hub/icon/talk");
    interact.clickEffect = -1;  // it talks, opens or swings, each with its own sound
    view.Att = &interact.object();
    view.Att_button = &interact;
    Button& sprint = sprintButton(e, canvas, view);

    SceneObject& gold = uiObject(e, "Gold_UI", canvas, {-800, 480}, {300, 80});
    uiImage(e, "coin", gold, {-90, 0}, {64, 64}, "ui/coin");
    Text& goldText = uiText(e, "Gold", gold, {40, 0}, {200, 70}, "0", 48, TextAlignment::MiddleLeft);
    // The kitten's button under the gold is made with the controls, under every panel: made
    // after them it stayed bright over their dim and took taps through the resume prompt.
    view.Mao_button = &buildCatButton(e, canvas);

    // The corner buttons fold away behind the fold button; their places are the fold's.
    SceneObject& corner = uiObject(e, "Corner_Buttons", canvas, {900, 480}, {1, 1});
    Button& music = uiButton(e, "主菜单_Music_button", corner, {-47, 0}, {90, 90}, "ui/button/small", "ui/icon/music");
    Image& musicOff = uiImage(e, "zt", music.object(), {0, 0}, {70, 70}, "ui/ring");
    musicOff.color = Color{1, 0.3f, 0.3f, 1};
    musicOff.object().setActive(false);
    view.Music_button = &music;
    view.zt = &musicOff.object();
    Button& joyButton =
        uiButton(e, "手柄切换_Joy_button", corner, {-157, 0}, {90, 90}, "ui/button/small", "ui/icon/stick");
    view.Joy_button = &joyButton;
    view.Joy_sprites = {artSprite("ui/joystick/base"), artSprite("ui/joystick/knob")};
    Button& scale =
        uiButton(e, "平板适配_Scale_button", corner, {-265, 0}, {90, 90}, "ui/button/small", "hub/icon/scale");
    Image& marker = uiImage(e, "posUI", corner, {0, 0}, {30, 90}, "ui/bar/frame");
    Button& fold = uiButton(e, "TakeBackUI", corner, {-376, 0}, {90, 90}, "ui/button/small", "hub/icon/fold");
    auto& folding = fold.object().add<TakeBackUI>();
    folding.uis = {&music.object(), &joyButton.object(), &scale.object()};
    folding.posUI = &marker.object();
    folding.dakai = artSprite("hub/icon/unfold");
    folding.shouhui = artSprite("hub/icon/fold");
    // Entries 4 and 6 are the corner's own buttons: the fold decides whether they show.
    view.All_Views = {
        &floating.object(), &interact.object(), &sprint.object(), &gold, {}, &fixed.object(), {}, &corner};
    for (const auto& v : view.All_Views)
        if (v) v->setActive(false);

    // The panels other systems bring, standing in until they arrive (each system that
    // arrives takes its own line out).
    const ComingEntry coming[] = {
        {"KM", "更多内容", {1, 1, 1}},
    };
    std::vector<Ref<SceneObject>> later;
    for (const ComingEntry& entry : coming) later.emplace_back(&comingPanel(e, canvas, entry));
    SceneObject& dailyOffer = knightDailyOffer(e, canvas);
    SceneObject& characters = characterPanel(e, canvas);
    SceneObject& redemption = healthPanel(e, canvas);
    SceneObject& adGold = adGoldPanel(e, canvas);
    later.emplace_back(&buildTimeTrialPanel(e, canvas));
    later.emplace_back(&buildCellarPanels(e, canvas));
    auto panelNamed = [&later](const std::string& name) -> SceneObject* {
        for (const auto& p : later)
            if (p && p->name() == name) return p.get();
        return nullptr;
    };
    SceneObject& scaling = comingPanel(e, canvas, {"Suofang_Panel", "界面缩放", {1, 1, 1}});
    opensComingPanel(scale, scaling);
    SceneObject& tutorial = comingPanel(e, canvas, {"Teaching_Obj", "新手教程", {1, 1, 1}});
    // The start panels' tutorial button starts nothing: the lesson is played once, when a new
    // save takes its name, and the panel says so rather than promising more.
    tutorial.get<ComingPanel>()->message = "新手教程在新存档起名后开始";
    if (SceneObject* cellarPanel = panelNamed("DiXiaShi_Panel"))
        if (auto* cellarStart = cellarPanel->get<DixiaShi_Start>(); cellarStart && cellarStart->Teaching)
            opensComingPanel(*cellarStart->Teaching, tutorial);

    // The dialogue: portrait, name and line on the left, the speaker's choices on the right.
    SceneObject* talk = nullptr;
    SceneObject& takePanel = scaledPanel(e, "Take", canvas, {0, -330}, {1700, 380}, {0.84f, 0.2f, 1}, talk);
    auto& take = takePanel.add<Take>();
    Image& portraitFrame = uiImage(e, "portrait_frame", *talk, {-700, 20}, {240, 240}, "ui/panel");
    portraitFrame.color = Color{0.7f, 0.7f, 0.8f, 1};
    take.image_ = &uiImage(e, "image_", *talk, {-700, 20}, {200, 200}, "hub/king/idle/0");
    take.Name = &inkText(e, "Name", *talk, {-700, -126}, {300, 50}, "", 38);  // under the portrait, clear of the frame
    take.Mess = &inkText(e, "Mess", *talk, {40, 40}, {1120, 200}, "", 44, TextAlignment::MiddleLeft);
    std::array<Take_Story*, 4> groups{&choiceGroup(e, *talk, "国王故事", "好的", "不用了", true),
                                      &choiceGroup(e, *talk, "骑士卡组", "查看卡组", "不用了", false),
                                      &choiceGroup(e, *talk, "牧师神父卡组", "进行救赎", "不用了", false),
                                      &choiceGroup(e, *talk, "小喵喵", "摸摸", "离开", true)};
    for (std::size_t i = 0; i < groups.size(); ++i) take.shoeTake_s[i] = &groups[i]->object();
    groups[2]->jinxingJiuShuPanel = &redemption;
    Button& close = labelledButton(e, "Close_button", *talk, {740, -120}, {180, 90}, "关闭", 38);
    close.object().setActive(false);
    take.Close_button = &close.object();
    Button& closeAll = uiButton(e, "ALL_Close", *talk, {800, 150}, {80, 80}, "ui/button/small");
    take.ALL_Close = &closeAll;
    take.Close_Imaghe = &uiImage(e, "Close_Imaghe", closeAll.object(), {0, 0}, {50, 50}, "hub/icon/close").object();
    take.ltch = &labelledButton(e, "ltch", *talk, {-320, -130}, {240, 90}, "忏悔", 38);
    take.Buy_card = &labelledButton(e, "Buy_card", *talk, {-320, -130}, {240, 90}, "卡包商店", 38);
    // The shops draw over the dialogue that opens the card packs.
    later.emplace_back(&buildCardShop(e, canvas, &adGold));
    later.emplace_back(&buildLuckyMachine(e, canvas));
    take.Buy_cards_Panel = panelNamed("Buy_Card");
    take.Button1 = take.ltch;
    take.Button2 = take.Buy_card;
    // Active from the start at no size, so the panel is ready before its first talk.

    // The priest's records.
    SceneObject* records = nullptr;
    SceneObject& totalPanel = scaledPanel(e, "Total", canvas, {0, 180}, {900, 480}, {1.38f, 1.36f, 1}, records);
    auto& total = totalPanel.add<TotalPanel>();
    // The lines keep inside the parchment, whose frame is some 75 points wide.
    total.zero = &inkText(e, "zero", *records, {0, 130}, {700, 70}, "", 46);
    total.one = &inkText(e, "one", *records, {0, 60}, {700, 60}, "", 40, TextAlignment::MiddleLeft);
    total.two = &inkText(e, "two", *records, {0, -5}, {700, 60}, "", 40, TextAlignment::MiddleLeft);
    total.three = &inkText(e, "three", *records, {0, -70}, {700, 60}, "", 40, TextAlignment::MiddleLeft);
    // At the foot, clear of the naming banner along the top of the hall.
    total.shouxia = &labelledButton(e, "shouxia", *records, {0, -160}, {170, 64}, "关闭", 32);
    take.Total_Panel = &totalPanel;

    // The notice board.
    SceneObject* notice = nullptr;
    SceneObject& gg = scaledPanel(e, "GG", canvas, {0, 40}, {900, 720}, {6.97f, 9.18f, 1}, notice);
    auto& board = gg.add<GongGao>();
    board.title = &inkText(e, "title", *notice, {0, 290}, {800, 90}, "", 64);
    board.content = &inkText(e, "content", *notice, {0, 20}, {800, 400}, "", 44);
    Button& ok = labelledButton(e, "close", *notice, {0, -280}, {300, 110}, "关闭");
    board.buttonText = &inkText(e, "buttonText", *notice, {0, -200}, {600, 60}, "", 32);
    board.closeButton = &ok;
    gg.setActive(false);

    // The bookshelf's book.
    Image& bookBack = uiImage(e, "Book", canvas, {0, 40}, {1100, 760}, "hub/book", true);
    auto& book = bookBack.object().add<Book_View>();
    // One leaf each side of the spine, the words wrapping inside their leaf.
    book.title = &inkText(e, "title", bookBack.object(), {-275, 60}, {380, 300}, "", 56);
    book.page = &inkText(e, "page", bookBack.object(), {275, 60}, {380, 460}, "", 40);
    book.pageNumber = &inkText(e, "pageNumber", bookBack.object(), {275, -215}, {200, 50}, "", 32);
    book.previous = &labelledButton(e, "previous", bookBack.object(), {-380, -300}, {200, 90}, "上一页", 36);
    book.next = &labelledButton(e, "next", bookBack.object(), {380, -300}, {200, 90}, "下一页", 36);
    book.close = &labelledButton(e, "close", bookBack.object(), {470, 330}, {120, 80}, "合上", 32);
    bookBack.object().setActive(false);

    auto& views = e.create("Ctrl_View_Show").add<Ctrl_View_Show>();
    views.Take = &takePanel;
    views.GG = &gg;
    SceneObject& catPanel = buildCatPanel(e, canvas);
    views.Cat = &catPanel;
    views.Luck = panelNamed("Luck");
    views.Day = &dailyOffer;
    views.Total = &totalPanel;
    views.Buy_Card = panelNamed("Buy_Card");
    views.KM = panelNamed("KM");
    views.BossTujian = &buildBossTujian(e, canvas);
    views.Book = &bookBack.object();

    // The start panel.
    Image& startBack = uiImage(e, "Start_Panel", canvas, {0, 0}, {1200, 760}, "ui/panel", true);
    auto& start = startBack.object().add<Start_Panel>();
    start.images.emplace_back(&startBack);
    Image& picture = uiImage(e, "Player_Image", startBack.object(), {-320, 60}, {360, 360}, "knight/idle/0");
    start.images.emplace_back(&picture);
    start.Player_Image = &picture;
    start.sprites = {artSprite("knight/idle/0"), artSprite("archer/idle/0")};
    start.Tests.emplace_back(&inkText(e, "title", startBack.object(), {0, 300}, {800, 90}, "准备出发", 64));
    struct StartButton {
        const char* name;
        const char* label;
        Vec2 at;
    };
    const std::array<StartButton, 6> buttons{{{"Start_Game", "开始游戏", {250, 150}},
                                              {"Initial", "初始卡牌", {250, 30}},
                                              {"PaiZu_Btn", "卡组设置", {250, -90}},
                                              {"Change_Player_Btn", "切换角色", {250, -210}},
                                              {"Teaching", "新手教程", {-320, -250}},
                                              {"Close_button", "关闭", {480, 300}}}};
    std::array<Button*, 6> made{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool small = std::string(buttons[i].name) == "Close_button";
        made[i] = &labelledButton(e, buttons[i].name, startBack.object(), buttons[i].at,
                                  small ? Vec2{160, 90} : Vec2{380, 100}, buttons[i].label, small ? 36 : 46);
        start.images.emplace_back(made[i]->object().get<Image>());
        start.Tests.emplace_back(made[i]->object().child(0)->get<Text>());
    }
    start.Start_Game = made[0];
    start.Initial = made[1];
    start.PaiZu_Btn = made[2];
    start.Change_Player_Btn = made[3];
    start.Teaching = made[4];
    start.Close_button = made[5];
    start.Teaching_Obj = &tutorial;
    for (const auto& image : start.images) image->color.a = 0;
    for (const auto& text : start.Tests) text->color.a = 0;
    Image& cover = uiImage(e, "Guodu_Image", canvas, {0, 0}, {1920, 1080}, "ui/panel", true);
    cover.color = Color{0, 0, 0, 0};
    cover.object().setActive(false);
    start.Guodu_Image = &cover;
    startBack.object().setActive(false);

    view.Take_Panel = &takePanel;
    view.Main_Ctiy_Sprites = {artSprite("hub/king/idle/0"), artSprite("hub/castle_knight/idle/0"),
                              artSprite("hub/priest/idle/0"), artSprite("hub/kitten/idle/0")};
    view.Start_Panel = &startBack.object();
    view.Load_Save = &buildResumePanel(e, canvas);
    view.XiaomiaomiaoPanel = &catPanel;
    view.ChouJiang_Machine = panelNamed("Luck");
    view.DiXiaShi_Panel = panelNamed("DiXiaShi_Panel");
    view.Model_Panel = panelNamed("Model_Panel");
    view.Change_Player_UI_Panel = &characters;
    view.Ad_Gameee = &dailyOffer;
    view.kamiPanel = &goldPanel(e, canvas);

    // The collection, the start cards and the deck settings, over the start panel and the talk.
    const HubCardPanels cards = buildHubCardPanels(e, canvas);
    views.Init = cards.startCards;
    views.Card_mess = cards.detail;
    start.init_card = cards.startCards;
    start.PaiZu_Obj = cards.deck;
    groups[1]->paiz_Ctrl = cards.collection;

    // The opening logo, over everything.
    Image& logoBack = uiImage(e, "Logo", canvas, {0, 0}, {1920, 1080}, "ui/panel", true);
    logoBack.color = Color{0.05f, 0.04f, 0.09f, 1};
    auto& logo = logoBack.object().add<Logo>();
    logo.background = &logoBack;
    logo.logo = &uiImage(e, "logo_image", logoBack.object(), {0, 140}, {1000, 260}, "ui/banner");
    logo.studio = {&uiText(e, "studio", logoBack.object(), {0, 140}, {900, 160}, "Ladderfall", 120),
                   &uiText(e, "studio2", logoBack.object(), {0, -20}, {900, 70}, "天梯城堡制作组", 44)};
    logo.notices = {&uiText(e, "notice1", logoBack.object(), {0, -320}, {1600, 50},
                            "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。", 32),
                    &uiText(e, "notice2", logoBack.object(), {0, -380}, {1600, 50},
                            "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。", 32)};

    e.create("Time_manger").add<Time_manger>();
    auto& run = e.create("Game_Manger").add<Game_Manger>();
    run.Player = hero.object;
    run.Player_scritp = hero.object->get<Player>();
    run.Player_TimeLine = hero.object->get<Clock>();
    run.joystick = &floating;
    run.Fix_joy = &fixed;
    run.Speed = 4.0f;  // the halls are long: a little quicker than on a floor
    run.Add_Speed = 9;
    run.Gold = &goldText;
}

}  // namespace

void buildHubScene(Engine& e) {
    // The record and the store come first: everything below reads them on its first frame.
    e.create("Scane_Mess").add<Scane_Mess>();
    e.create("Save").add<Save>();
    SceneObject& sound = e.create("Music_Ctrl");
    sound.add<Music_Ctrl>().audioSource = sfx::kHubMusic;

    SceneObject& camera = e.create("Main Camera");
    camera.transform().setLocalPosition({kHeroStart.x, kCameraMin.y, -10});
    camera.add<Camera>().orthographicSize = 6;

    buildCastle(e);
    buildPlaces(e);
    buildTrophyStatues(e, kPlaces[1].at.x, kPlaces[1].at.y);  // beside the cabinet
    const Talkers talkers = buildCharacters(e);
    Hero hero = buildHero(e);
    // The hero walks round the people of the hall, not through them (each stands about a
    // unit tall, his scale times); a following kitten keeps at his heel and so stands in
    // nobody's way.
    auto body = [](const Ref<SceneObject>& who, float scale) {
        return Hub_Bounds::Blocker{who, {0.35f * scale, 0.45f * scale}, {0, 0}, nullptr};
    };
    hero.object->get<Hub_Bounds>()->blockers = {
        body(talkers.king, kKing.scale), body(talkers.knight, kCastleKnight.scale), body(talkers.priest, kPriest.scale),
        Hub_Bounds::Blocker{talkers.kitten, {0.3f, 0.25f}, {0, -0.05f}, [] { return !XiaoCat::gensui; }}};
    auto& follow = camera.add<Camera_Follow>();
    follow.target = hero.object;
    follow.min = kCameraMin;
    follow.max = kCameraMax;
    buildInterface(e, hero);
}

}  // namespace ladderfall
