#include "game/scenes/main_run_scene.h"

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
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/player/bow.h"
#include "game/player/bow_move.h"
#include "game/player/fa_zhang.h"
#include "game/player/ghost_effect.h"
#include "game/player/huan_ying.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/player/sword.h"
#include "game/player/sword_swing.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "game/run/camera_ctrl.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/key_show.h"
#include "game/run/roate.h"
#include "game/run/run_highlights.h"
#include "game/run/scane_mess.h"
#include "game/run/set_anim_false.h"
#include "game/run/time_des.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/end_panel.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/hitbox_switch.h"
#include "game/scenes/layers.h"
#include "game/scenes/pet_cat_scene.h"
#include "game/scenes/run_cards.h"
#include "game/scenes/save_slot_panels.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/set_floors.h"
#include "game/scenes/trap_slot.h"
#include "game/scenes/trap_templates.h"
#include "game/scenes/ui_widgets.h"
#include "game/scenes/zoom_button.h"

namespace ladderfall {

namespace {
using namespace engine;

// Where floors are fought: x in (-5.2, 5.2), y in (-2.8, 2.1).
constexpr float kRoomLeft = -5.2f, kRoomRight = 5.2f, kRoomBottom = -2.8f, kRoomTop = 2.1f;

constexpr int kBackdropOrder = draw_order::kBackdrop;
constexpr int kTrapOrder = draw_order::kTrap;
constexpr int kLadderOrder = draw_order::kLadder;
constexpr int kActorOrder = draw_order::kActor;
constexpr int kWeaponOrder = draw_order::kWeapon;
// The canvas of the panels that hold the game: over the run's interface, under an advert.
constexpr int kPanelCanvasOrder = 10;

// ---------------------------------------------------------------- animation

/// The hero's states for both characters. "Player_Type" and "Change_Player" pick the
/// character; "Run", "Att" and "DunAtt" are flags the input sets; "Sprint_c" a trigger.
AnimatorControllerRef heroController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Run").addBool("Att").addBool("DunAtt").addTrigger("Sprint_c").addTrigger("Change_Player");
    c->addTrigger("Hurt");
    c->addInt("Player_Type", 0);
    const std::array<const char*, 2> who{"knight", "archer"};
    for (int type = 0; type < 2; ++type) {
        const std::string p = who[static_cast<std::size_t>(type)];
        c->addState(p + "/idle", artClip(p + "/idle", 0.6f, true));
        c->addState(p + "/run", artClip(p + "/run", 0.4f, true));
        // The sword's volume strikes in the middle of the swing; the clip's end frees the flag.
        c->addState(p + "/attack",
                    withEvents(artClip(p + "/attack", 0.25f, false),
                               {{0.2f, "Hitbox_On"}, {0.85f, "Hitbox_Off"}, {1.0f, "Att_Set_False"}}));
        c->addState(p + "/shield_attack",
                    withEvents(artClip(p + "/shield_attack", 0.25f, false),
                               {{0.2f, "Hitbox_On"}, {0.85f, "Hitbox_Off"}, {1.0f, "DunAtt_Set_False"}}));
        c->addState(p + "/sprint", artClip(p + "/sprint", 0.15f, false));
        // A hit shows between swings: a swing already begun runs on, and its flag clears.
        c->addState(p + "/hurt", artClip(p + "/hurt", 0.3f, false));
        c->addTransition(p + "/idle", p + "/run").whenBool("Run", true);
        c->addTransition(p + "/run", p + "/idle").whenBool("Run", false);
        for (const char* from : {"/idle", "/run"}) {
            c->addTransition(p + from, p + "/hurt").whenTrigger("Hurt");
            c->addTransition(p + from, p + "/attack").whenBool("Att", true);
            c->addTransition(p + from, p + "/shield_attack").whenBool("DunAtt", true);
        }
        c->addTransition(p + "/attack", p + "/idle").afterExitTime();
        c->addTransition(p + "/shield_attack", p + "/idle").afterExitTime();
        c->addTransition(p + "/sprint", p + "/idle").afterExitTime();
        c->addTransition(p + "/hurt", p + "/idle").afterExitTime();
        c->addAnyStateTransition(p + "/sprint").whenTrigger("Sprint_c").whenIntEquals("Player_Type", type);
        // Taken even from its own idle, so the trigger never waits to cut the next clip short.
        c->addAnyStateTransition(p + "/idle")
            .whenTrigger("Change_Player")
            .whenIntEquals("Player_Type", type)
            .allowSelf();
    }
    c->setDefaultState("knight/idle");
    return c;
}

/// The blade's arc plays once and hides itself.
AnimatorControllerRef slashController() {
    auto c = std::make_shared<AnimatorController>();
    c->addState("arc", withEvents(artClipTimed("fx/slash", 0.15f, false), {{1.0f, "Set_False"}}));
    return c;
}

/// A ranged weapon fires through its clip's "Att" event for as long as the aim flag stays set.
AnimatorControllerRef rangedController(const std::string& restSprite, float shotsPerSecond) {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Att");
    auto rest = std::make_shared<AnimationClip>("rest", 0.1f, true);
    rest->addSprite(0, artSprite(restSprite));
    auto shoot = std::make_shared<AnimationClip>("shoot", 1.0f / shotsPerSecond, true);
    shoot->addSprite(0, artSprite(restSprite)).addEvent(shoot->length() * 0.5f, "Att");
    c->addState("rest", rest).addState("shoot", shoot);
    c->addTransition("rest", "shoot").whenBool("Att", true);
    c->addTransition("shoot", "rest").whenBool("Att", false);
    c->setDefaultState("rest");
    return c;
}

// ---------------------------------------------------------------- templates

void buildArrow(SceneObject& root, Bullet_Type type, const std::string& sprite) {
    root.setLayer(layers::kPlayerWeapon);
    root.add<Clock>(ClockGroupId::Hero);  // the hero's shots fly while the world is frozen
    auto& r = root.add<SpriteRenderer>();
    r.sprite = artSprite(sprite);
    r.sortingOrder = kWeaponOrder;
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<CircleCollider>(0.15f).isTrigger = true;
    auto& move = root.add<Bow_Move>();
    move.moveSpeed = type == Bullet_Type::Bow ? 12.0f : 8.0f;
    move.bullet_Type = type;
}

void buildDecoy(SceneObject& root) {
    root.add<Clock>(ClockGroupId::Hero);
    auto& r = root.add<SpriteRenderer>();
    r.sprite = artSprite("archer/idle/0");
    r.color = Color{0.6f, 0.8f, 1.0f, 0.6f};
    r.sortingOrder = kActorOrder;
    root.add<HuanYing>();
}

// ---------------------------------------------------------------- the room

struct Room {
    std::array<Ref<SceneObject>, 3> backdrops;
    Ref<SceneObject> secondMap, ground1, ground2, walls1, walls2;
    Ref<SceneObject> slots, ladder;
    std::vector<Ref<SceneObject>> ladderPlaces;
    std::vector<Ref<SceneObject>> devices;
    Ref<SceneObject> key;
};

SceneObject& wall(Engine& e, SceneObject& parent, const char* name, Vec2 centre, Vec2 size) {
    SceneObject& w = e.create(name, &parent);
    w.setTag("Wall");
    w.setLayer(layers::kWall);
    w.transform().setLocalPosition(centre);
    w.add<BoxCollider>(size);
    return w;
}

/// A set of boundary walls just outside the room, so the probes and the shots stop there.
SceneObject& boundary(Engine& e, const char* name, float inset) {
    SceneObject& set = e.create(name);
    wall(e, set, "left", {kRoomLeft - 0.5f - inset, -0.35f}, {1, 7});
    wall(e, set, "right", {kRoomRight + 0.5f + inset, -0.35f}, {1, 7});
    wall(e, set, "top", {0, kRoomTop + 0.95f + inset}, {12.4f, 1});
    wall(e, set, "bottom", {0, kRoomBottom - 0.95f - inset}, {12.4f, 1});
    return set;
}

Room buildRoom(Engine& e) {
    Room room;
    const std::array<const char*, 3> ordinary{"backdrop/hall", "backdrop/armory", "backdrop/crypt"};
    for (std::size_t i = 0; i < ordinary.size(); ++i) {
        SceneObject& b = spriteObject(e, std::string("Scance") + std::to_string(i), ordinary[i], {0, 0, 0},
                                      kBackdropOrder);
        b.setActive(i == 0);  // the run opens on the first backdrop
        room.backdrops[i] = &b;
    }
    SceneObject& map2 = spriteObject(e, "Map2_Scane", "backdrop/rampart", {0, 0, 0}, kBackdropOrder);
    map2.setActive(false);
    room.secondMap = &map2;
    // The grounds go with their maps; the backdrop art carries the floor itself.
    room.ground1 = &e.create("fool1");
    SceneObject& ground2 = e.create("fool2");
    ground2.setActive(false);
    room.ground2 = &ground2;
    room.walls1 = &boundary(e, "xianzhi1", 0);
    SceneObject& walls2 = boundary(e, "xianzhi2", 0.3f);  // the rampart's parapet stands a little further out
    walls2.setActive(false);
    room.walls2 = &walls2;

    // Twelve enemy slots spread over the room: eight enemies at most (the small pack shares
    // a slot), and wherever the hero stands no more than four slots lie within two units of
    // him, so a full floor never has to place an enemy at his side.
    SceneObject& slots = e.create("Posfu");
    const std::array<Vec2, 12> slotPlaces{{{-3.8f, 1.2f}, {0, 1.4f}, {3.8f, 1.2f}, {-4.0f, -0.6f}, {4.0f, -0.6f},
                                           {-3.2f, -2.2f}, {0, -2.3f}, {3.2f, -2.2f}, {1.6f, 0.3f}, {-1.6f, 0.3f},
                                           {-2.0f, 1.6f}, {2.0f, 1.6f}}};
    for (std::size_t i = 0; i < slotPlaces.size(); ++i)
        e.create("Pos" + std::to_string(i), &slots).transform().setLocalPosition(slotPlaces[i]);
    room.slots = &slots;

    // The ladder rises at one of four places along the back wall and the sides.
    const std::array<Vec2, 4> ladderPlaces{{{-2.4f, 1.0f}, {2.4f, 1.0f}, {-4.4f, -1.6f}, {4.4f, -1.6f}}};
    SceneObject& places = e.create("Ladder_Places");
    for (std::size_t i = 0; i < ladderPlaces.size(); ++i) {
        SceneObject& p = e.create("trs" + std::to_string(i), &places);
        p.transform().setLocalPosition(ladderPlaces[i]);
        room.ladderPlaces.emplace_back(&p);
    }
    SceneObject& ladder = spriteObject(e, "GO_Next", "prop/ladder", {ladderPlaces[0].x, ladderPlaces[0].y, 0},
                                       kLadderOrder);
    ladder.get<SpriteRenderer>()->color = Color{1, 1, 1, 0};
    ladder.transform().setLocalScale({1, 0, 1});  // down until the floor is cleared
    ladder.add<Rigidbody>(BodyType::Kinematic);
    ladder.add<BoxCollider>(Vec2{0.8f, 1.6f}).offset = {0, 0.8f};
    ladder.get<BoxCollider>()->isTrigger = true;
    room.ladder = &ladder;

    // The traps of the floor table: spikes 0-4 in the open floor, flame launchers 5-8 along
    // the back wall, mines 9-11, mushroom bombs 13-16 at the edges, void traps 17-19 (12 is
    // never drawn). Each place brings its trap when the floor switches it on.
    SceneObject& devices = e.create("Device");
    const std::array<Vec2, 20> trapPlaces{{{-2.0f, -1.2f}, {2.0f, -1.2f}, {-1.0f, 0.6f}, {1.0f, 0.6f},
                                           {0, -0.4f},    {-3.4f, 1.9f}, {-1.2f, 1.9f}, {1.2f, 1.9f},
                                           {3.4f, 1.9f},  {-2.6f, 0},    {2.6f, 0},    {0, 1.0f},
                                           {0, 0},        {-1.6f, -2.0f}, {1.6f, -2.0f}, {-4.4f, 1.2f},
                                           {4.4f, 1.2f},  {-0.8f, -1.4f}, {0.8f, -1.4f}, {0, -2.0f}}};
    for (std::size_t i = 0; i < trapPlaces.size(); ++i) {
        SceneObject& d = e.create("Device" + std::to_string(i), &devices);
        d.transform().setLocalPosition(trapPlaces[i]);
        d.add<TrapSlot>().trap = trapOfPlace(static_cast<int>(i));
        d.setActive(false);
        room.devices.emplace_back(&d);
    }
    return room;
}

// ---------------------------------------------------------------- the hero

using Hero = RunHero;

Hero buildHero(Engine& e) {
    Hero hero;
    SceneObject& h = spriteObject(e, "Player", "knight/idle/0", {0, -1.0f, 0}, kActorOrder);
    h.setTag("Player");
    h.setLayer(layers::kPlayer);
    h.add<Clock>(ClockGroupId::Hero);
    h.add<Rigidbody>(BodyType::Kinematic);
    h.add<BoxCollider>(Vec2{0.6f, 0.9f});
    auto& animator = h.add<Animator>(heroController());
    auto& player = h.add<Player>();
    player.Player_Anim = &animator;
    // A sprint leaves a trail of fading afterimages behind him; the sprint switches it on.
    auto& trail = h.add<GhostEffect>();
    trail.openFade = true;
    trail.durationTime = 0.25f;
    trail.spawnTimeval = 0.04f;
    trail.ghostColor = Color{0.55f, 0.75f, 1, 0.6f};
    trail.ghostSortingOrder = kActorOrder - 1;
    player.layer = layers::bit(layers::kWall);
    player.Bow_Buff_Obj = kDecoyTemplate;
    player.Weaspons = {artSprite("weapon/gold_sword"), artSprite("weapon/axe"), artSprite("weapon/sword")};

    SceneObject& weapon = e.create("Weaspon", &h);
    weapon.transform().setLocalPosition({0.321f, -0.068f, 0});
    // Only the look turns through a swing: the blade's volume keeps covering what is in front.
    SceneObject& look = spriteObject(e, "Weaspon_Look", "weapon/sword", {0, 0, 0}, kWeaponOrder, &weapon);
    weapon.setLayer(layers::kPlayerWeapon);
    auto& blade = weapon.add<BoxCollider>(Vec2{1.1f, 1.2f});
    blade.offset = {0.35f, 0};
    blade.isTrigger = true;
    blade.setEnabled(false);  // the swing switches it on
    weapon.add<Sword>();
    h.add<HitboxSwitch>().hitbox = &blade;
    // The blade's arc in front of him, shown as each blow lands.
    SceneObject& slash = spriteObject(e, "Slash", "fx/slash/0", {0.45f, 0.05f, 0}, draw_order::kEffect, &h);
    slash.add<Clock>(ClockGroupId::Hero);
    slash.add<Animator>(slashController());
    slash.add<Set_Anim_False>();
    slash.setActive(false);
    auto& swing = h.add<SwordSwing>();
    swing.body = &animator;
    swing.weapon = &look;
    swing.slash = &slash;
    player.weaspon_rand = look.get<SpriteRenderer>();
    player.Weaspon = &weapon;

    SceneObject& shield = spriteObject(e, "Dun", "weapon/shield", {0.25f, -0.1f, 0}, kWeaponOrder + 1, &h);
    shield.setActive(false);
    player.Dun = &shield;

    SceneObject& bow = spriteObject(e, "Bow_obj", "weapon/bow/0", {0.2f, 0, 0}, kWeaponOrder, &h);
    bow.add<Animator>(rangedController("weapon/bow/0", 3));
    auto& b = bow.add<Bow>();
    b.We_type = Weaspon_Far_Type::Gong;
    b.targetLayer = layers::bit(layers::kEmeny);
    b.radius = 4.5f;
    b.bow_One = kArrowTemplate;
    bow.setActive(false);

    SceneObject& staff = spriteObject(e, "Fazhang", "weapon/staff", {0.25f, 0, 0}, kWeaponOrder, &h);
    staff.add<Animator>(rangedController("weapon/staff", 2));
    staff.add<FaZhang>().bow_One = kStaffBoltTemplate;
    staff.setActive(false);

    hero.object = &h;
    hero.weapon = &weapon;
    hero.shield = &shield;
    hero.bow = &bow;
    hero.staff = &staff;
    hero.player = &player;
    return hero;
}

// ---------------------------------------------------------------- the interface

Joystick& uiJoystick(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size,
                     Joystick::Mode mode) {
    // A floating stick's area is wide and invisible; its ring appears under the finger.
    SceneObject& area = uiObject(e, name, parent, at, mode == Joystick::Mode::Floating ? Vec2{760, 600} : size);
    auto& areaImage = area.add<Image>();
    areaImage.color = Color{1, 1, 1, mode == Joystick::Mode::Floating ? 0.0f : 1.0f};
    areaImage.sprite = mode == Joystick::Mode::Floating ? nullptr : artSprite("ui/joystick/base");
    auto& stick = area.add<Joystick>();
    stick.mode = mode;
    stick.followsInputStick = true;
    if (mode == Joystick::Mode::Floating) {
        Image& ring = uiImage(e, name + "_base", area, {0, 0}, size, "ui/joystick/base");
        stick.base = &ring.rectTransform();
        Image& knob = uiImage(e, name + "_knob", ring.object(), {0, 0}, size * 0.5f, "ui/joystick/knob");
        stick.handle = &knob.rectTransform();
        floatingStickRest(e, stick, size);
    } else {
        Image& knob = uiImage(e, name + "_knob", area, {0, 0}, size * 0.5f, "ui/joystick/knob");
        stick.handle = &knob.rectTransform();
    }
    return stick;
}

void buildInterface(Engine& e, const Hero& hero, Camera& camera, Ref<SceneObject>& bannerOut, Key_Show*& keyShowOut,
                    Ref<SceneObject>& endLayerOut) {
    SceneObject& canvasObject = e.create("Canvas");
    canvasObject.add<Canvas>();
    SceneObject& canvas = canvasObject;
    auto& view = e.create("View_manger").add<View_manger>();
    view.is_Game_Scane = true;
    view.Player_gameobj = hero.object;
    view.Bow_obj = hero.bow;
    view.Fazhang = hero.staff;
    view.Normal_Weaspon = hero.weapon;

    // Movement: the fixed stick bottom left, or a floating one anywhere on the left. The
    // hand hides the group while it is rolled out.
    SceneObject& moveControls = uiObject(e, "Move_UI", canvas, {0, 0}, {1, 1});
    Joystick& floating = uiJoystick(e, "Joy", moveControls, {-560, -240}, {260, 260}, Joystick::Mode::Floating);
    Joystick& fixed = uiJoystick(e, "Fix_Joy", moveControls, {-700, -330}, {300, 300}, Joystick::Mode::Fixed);
    view.Joy = &floating.object();
    view.Fix_Joy = &fixed.object();
    Button& joyButton = uiButton(e, "Joy_button", canvas, {580, 480}, {90, 90}, "ui/button/stick_fixed");
    view.Joy_button = &joyButton;
    // The switch shows the stick in use: 0 the fixed one, 1 the free one under the thumb.
    view.Joy_sprites = {artSprite("ui/button/stick_fixed"), artSprite("ui/button/stick_free")};

    // Attack and sprint on the right; the aim stick takes the attack button's place with a ranged weapon.
    Button& attack = uiButton(e, "Att", canvas, {760, -340}, {220, 220}, "ui/button/round", "ui/icon/sword");
    attack.clickEffect = -1;  // the swing has its own sound
    view.Att = &attack.object();
    view.Att_button = &attack;
    Button& sprint = sprintButton(e, canvas, view);
    Joystick& aim = uiJoystick(e, "Bow_Att_Joy", canvas, {760, -340}, {260, 260}, Joystick::Mode::Fixed);
    aim.followsInputStick = false;  // the pad's stick moves the hero, not the aim
    aim.object().setActive(false);
    view.Bow_Att_Joy = &aim.object();
    view.bow = &aim;
    view.far_sp = {artSprite("weapon/bow/0"), artSprite("weapon/staff")};

    // Health and floor, top left. Both rest at the size their pulse returns to, so a hit or
    // a new floor leaves them as they were.
    SceneObject& portrait = uiObject(e, "touxiang", canvas, {-860, 480}, {280, 130});
    portrait.transform().setLocalScale({0.529f, 0.5664f, 1});
    uiImage(e, "Heart", portrait, {-70, 0}, {125, 125}, "ui/heart");
    Text& health = uiText(e, "Heath", portrait, {140, 0}, {260, 125}, "3", 88, TextAlignment::MiddleLeft);
    view.Heath = &health;
    view.touxiang = &portrait;
    SceneObject& floorDisplay = uiObject(e, "Levle_Ui", canvas, {-640, 480}, {280, 130});
    floorDisplay.transform().setLocalScale({0.529f, 0.5664f, 1});
    uiImage(e, "Ladder_icon", floorDisplay, {-70, 0}, {125, 125}, "ui/ladder_icon");
    Text& floorText = uiText(e, "Level", floorDisplay, {140, 0}, {260, 125}, "1", 88, TextAlignment::MiddleLeft);
    view.Level = &floorText;
    view.Levle_Ui = &floorDisplay;
    Image& heal = uiImage(e, "Add_Heath_UI", canvas, {-880, 420}, {60, 60}, "ui/heart");
    heal.color = Color{0.5f, 1, 0.5f, 1};
    heal.object().setActive(false);
    view.Add_Heath_UI = &heal.object();

    // Weapon durability, above the attack button; hidden until a weapon card is used.
    SceneObject& durability = uiObject(e, "WeaponNaiJiuPanel", canvas, {760, -190}, {200, 40});
    uiImage(e, "Frame", durability, {0, 0}, {200, 40}, "ui/bar/frame");
    Image& fill = uiImage(e, "NaiJiuShow", durability, {0, 0}, {192, 32}, "ui/bar/fill");
    fill.fillMethod = Image::FillMethod::Horizontal;
    durability.setActive(false);
    view.WeaponNaiJiuPanel = &durability;
    e.create("WeaponNaiJiuManger").add<WeaponNaiJiuManger>().NaiJiuShow = &fill;

    // Pause, music and exit, top right.
    Button& pause = uiButton(e, "Stop_Button", canvas, {880, 480}, {90, 90}, "ui/button/small", "ui/icon/pause");
    view.Stop_Button = &pause;
    view.stop_sprite = {artSprite("ui/icon/play"), artSprite("ui/icon/pause")};  // paused, running
    Button& music = uiButton(e, "Music_button", canvas, {780, 480}, {90, 90}, "ui/button/small", "ui/icon/music");
    view.Music_button = &music;
    Image& musicOff = uiImage(e, "zt", music.object(), {0, 0}, {70, 70}, "ui/forbid");
    musicOff.color = Color{1, 0.3f, 0.3f, 1};
    musicOff.object().setActive(false);
    view.zt = &musicOff.object();
    Button& exit = uiButton(e, "Main_button", canvas, {680, 480}, {90, 90}, "ui/button/small", "ui/ladder_icon");
    view.Main_button = &exit;

    // The panels that hold the game (pause, leave, the floor-20 key) draw over the whole
    // interface on a canvas of their own, so their cover takes every tap while one is open.
    SceneObject& panels = e.create("Panel_Canvas");
    panels.add<Canvas>().sortingOrder = kPanelCanvasOrder;
    SceneObject& pausePanel = modalPanel(e, "ZTPanel", panels, {600, 400});
    view.ZTPanel = &pausePanel;
    uiText(e, "ZT_Title", pausePanel, {0, 70}, {500, 110}, "暂停中", 72).color = kPanelInk;
    view.Counit_button = &uiLabelButton(e, "Counit_button", pausePanel, {-150, -90}, {260, 120}, "继续游戏");
    SceneObject& exitPanel = modalPanel(e, "Exit_Panel", panels, {700, 420});
    view.Exit_Panel = &exitPanel;
    uiText(e, "Exit_Title", exitPanel, {0, 100}, {620, 90}, "要离开城堡吗？", 60).color = kPanelInk;
    uiText(e, "Exit_Hint", exitPanel, {0, 20}, {620, 60}, "这次的冒险将不会保留", 36).color = kPanelInk;
    view.Exit_Yes = &uiLabelButton(e, "Exit_Yes", exitPanel, {-150, -110}, {240, 110}, "离开");
    view.Exit_No = &uiLabelButton(e, "Exit_No", exitPanel, {150, -110}, {240, 110}, "继续战斗");
    buildParkPanel(e, pausePanel, panels, view);

    // The controls shown together: 0 the floating stick, 5 the fixed stick, 7 the music and stick buttons' group.
    SceneObject& cornerGroup = uiObject(e, "Corner_Buttons", canvas, {0, 0}, {1, 1});
    view.All_Views = {&floating.object(), &attack.object(), &sprint.object(), &portrait,        &floorDisplay,
                      &fixed.object(),    &pause.object(),  &cornerGroup};

    // The run's panel groups: the hand, the new-card layer, the boss bar, the end layer,
    // the discard bin, the key notice and the boss dialogue.
    auto& views = e.create("UI_View_Cotrl").add<UI_View_Cotrl>();
    views.Show_Card_UI = &uiObject(e, "Show_Card_UI", canvas, {0, 0}, {1, 1});
    views.New_Card_UI = &uiObject(e, "New_Card_UI", canvas, {0, 0}, {1, 1});
    views.New_Card_UI->setActive(false);
    SceneObject& bossBar = uiObject(e, "Boss_Blood", canvas, {0, 430}, {900, 50});
    uiImage(e, "Frame", bossBar, {0, 0}, {900, 50}, "ui/bar/frame");
    bossBar.setActive(false);
    views.Boss_Blood = &bossBar;
    Image& endLayer = uiImage(e, "End_UI", canvas, {0, 0}, {1920, 1080}, "ui/panel", true);
    endLayer.color = Color{0.04f, 0.03f, 0.07f, 0.7f};  // the room held dim behind the end panel
    endLayer.object().setActive(false);
    views.End_UI = &endLayer.object();
    endLayerOut = &endLayer.object();
    // The discard bin, on the left: a card dropped there is thrown away. It stands above every
    // fanned card's cancel line, or a card dropped on its lower half would only snap back.
    SceneObject& binGroup = uiObject(e, "Laji", canvas, {0, 0}, {1, 1});
    Image& bin = uiImage(e, "Delete_obj", binGroup, {-810, -140}, {220, 220}, "ui/bin");
    bin.color = Color{1, 1, 1, 0.3f};
    binGroup.setActive(false);
    views.Laji = &binGroup;
    Image& keyNotice = uiImage(e, "New_key", canvas, {0, 300}, {120, 120}, "prop/key/0");
    keyNotice.object().setActive(false);
    views.New_key = &keyNotice.object();
    SceneObject& dialogue = panel(e, "DuiHua", canvas, {1200, 260});
    views.DuiHua = &dialogue;

    buildHand(e, canvas, *views.Show_Card_UI, moveControls, bin.object(), *hero.player, camera);
    buildCardIndicators(e, canvas, view);
    buildCatFoodCounter(e, canvas, view);

    // The big floor banner in the middle of the screen.
    SceneObject& banner = uiObject(e, "NowLevel_text", canvas, {0, 160}, {600, 300});
    uiText(e, "Number", banner, {0, 0}, {600, 300}, "1", 200);
    banner.setActive(false);
    bannerOut = &banner;

    // The floor-20 key panel: take the key to open the time-trial door for good.
    SceneObject& keyPanel = modalPanel(e, "Key_Show", panels, {700, 520});
    uiText(e, "Key_Title", keyPanel, {0, 175}, {620, 80}, "你得到了一把钥匙", 56).color = kPanelInk;
    uiImage(e, "Key", keyPanel, {0, 45}, {170, 170}, "prop/key/0");
    uiText(e, "Key_Hint", keyPanel, {0, -78}, {620, 60}, "城堡里限时挑战的大门为你打开了", 34).color = kPanelInk;
    keyPanel.transform().setLocalScale({0, 0, 1});
    auto& keyShow = keyPanel.add<Key_Show>();
    keyShow.yes = &uiLabelButton(e, "yes", keyPanel, {0, -180}, {240, 110}, "收下");
    addKeyShortcut(*keyShow.yes, {Key::Enter, Key::J});
    keyShowOut = &keyShow;
}

// ---------------------------------------------------------------- the scene

void buildScene(Engine& e) {
    // The cross-scene record comes with every scene that can be entered directly; a
    // second one destroys itself and the first survives.
    e.create("Scane_Mess").add<Scane_Mess>();
    if (auto direct = takeDirectRunStart()) {
        auto& start = e.create("DirectRunStart").add<DirectRunStart>();
        start.floor = direct->floor;
        start.startCards = direct->startCards;
    }
    e.create("Save").add<Save>();
    // The run's music; the player itself is the hub's when the run came from there.
    e.create("Music_Ctrl").add<Music_Ctrl>().audioSource = sfx::kRunMusic;

    SceneObject& camera = e.create("Main Camera");
    camera.transform().setLocalPosition({0, 0, -10});
    camera.add<Camera>().orthographicSize = 6;
    camera.add<Camera_Ctrl>();

    auto& pools = e.create("PoolManger").add<PoolManger>();
    pools.playerProjectilePools = {Pool{kArrowTemplate, 12, {}, {}}, Pool{kDecoyTemplate, 1, {}, {}},
                                   Pool{kSawSparkTemplate, 1, {}, {}}};
    // Every kind the floors place, and its death effect; the pools grow when a floor needs more.
    for (const char* kind : {kNormalEnemyTemplate, kSleeperTemplate, kSmallEnemyTemplate, kShieldEnemyTemplate,
                             kEliteTemplate, kSpearmanTemplate, kGearTemplate, kBullTemplate, kGhostTemplate,
                             kMageTemplate, kSpitterTemplate}) {
        const bool common = kind == std::string(kNormalEnemyTemplate) || kind == std::string(kSmallEnemyTemplate);
        pools.playerProjectilePools.push_back(Pool{kind, common ? 4 : 2, {}, {}});
        pools.playerProjectilePools.push_back(Pool{deathEffectOf(kind), 1, {}, {}});
    }

    e.create("Time_manger").add<Time_manger>();
    e.create("Total").add<Total>();

    Room room = buildRoom(e);
    buildEnemyPointGroups(e);
    buildDamageCanvas(e);
    buildJars(e);
    Hero hero = buildHero(e);

    Ref<SceneObject> banner;
    Key_Show* keyShow = nullptr;
    Ref<SceneObject> endLayer;
    buildInterface(e, hero, *camera.get<Camera>(), banner, keyShow, endLayer);
    buildZoomButton(e, *e.find("Corner_Buttons"), *camera.get<Camera_Ctrl>());

    SceneObject& key = spriteObject(e, "DiJiao_Key", "prop/key/0", {0, 0.4f, 0}, kLadderOrder);
    key.add<Rigidbody>(BodyType::Kinematic);
    key.add<CircleCollider>(0.4f).isTrigger = true;
    key.add<Roate>().keyshow = keyShow;
    key.setActive(false);

    auto& ladder = room.ladder->add<GO_Next>();
    ladder.trs = room.ladderPlaces;

    auto& run = e.create("Game_Manger").add<Game_Manger>();
    run.Player = hero.object;
    run.Player_scritp = hero.player;
    run.Player_TimeLine = hero.object->get<Clock>();
    run.xiaomao = kFollowingCatTemplate;
    run.joystick = e.find("Joy") ? e.find("Joy")->get<Joystick>() : nullptr;
    run.Fix_joy = e.find("Fix_Joy") ? e.find("Fix_Joy")->get<Joystick>() : nullptr;
    run.Speed = 3.2f;  // a brisk walk across the room in about three seconds
    run.Add_Speed = 8;
    run.Low_Speed = 1.6f;  // a ghost's chill halves both
    run.Low_add_Speed = 4;
    for (std::size_t i = 0; i < 3; ++i) run.Scance[i] = room.backdrops[i];
    run.Scan = room.backdrops[0];
    run.Map2_Scane = room.secondMap;
    run.fool1 = room.ground1;
    run.fool2 = room.ground2;
    run.xianzhi1 = room.walls1;
    run.xianzhi2 = room.walls2;
    buildEndPanel(e, *endLayer, run);

    auto& floors = e.create("Ctrl_Creat").add<Ctrl_Creat>();
    floors.NowLevel_text = banner;
    floors.DiJiao_Key = &key;
    floors.Posfu = room.slots;
    floors.Emenys.assign(kEnemyTypes.begin(), kEnemyTypes.end());
    floors.Device = room.devices;

    buildSetFloors(e);
    Run_Highlights::ensure(e);
}

}  // namespace

void registerMainRunTemplates(Engine& e) {
    registerCardTemplates(e);
    registerEnemyTemplates(e);
    registerTrapTemplates(e);
    registerSetFloorTemplates(e);
    registerPetCatTemplates(e);
    e.addTemplate(kArrowTemplate, [](SceneObject& root) { buildArrow(root, Bullet_Type::Bow, "weapon/arrow"); });
    e.addTemplate(kStaffBoltTemplate,
                  [](SceneObject& root) { buildArrow(root, Bullet_Type::FaZhang, "weapon/bolt/0"); });
    e.addTemplate(kDecoyTemplate, buildDecoy);
}

RunHero buildRunHero(Engine& e) { return buildHero(e); }

RunInterface buildRunInterface(Engine& e, const RunHero& hero, Camera& camera) {
    RunInterface out;
    buildInterface(e, hero, camera, out.banner, out.keyShow, out.endLayer);
    return out;
}

Button& sprintButton(Engine& e, SceneObject& canvas, View_manger& view) {
    Button& sprint = uiButton(e, "Move_Supper", canvas, {540, -420}, {160, 160}, "ui/button/round");
    // Its first child is the cooldown ring that drains while the sprint recovers.
    Image& cooldown = uiImage(e, "Cooldown", sprint.object(), {0, 0}, {160, 160}, "ui/ring");
    cooldown.fillMethod = Image::FillMethod::Radial360;
    cooldown.setFillAmount(0);
    uiImage(e, "Move_Supper_icon", sprint.object(), {0, 0}, {88, 88}, "ui/icon/boot");
    sprint.clickEffect = -1;
    view.Move_Supper = &sprint.object();
    view.Move_button = &sprint;
    return sprint;
}

void buildMainRunScene(Engine& e) {
    registerMainRunTemplates(e);
    buildScene(e);
}

}  // namespace ladderfall
