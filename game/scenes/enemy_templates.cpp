#include "game/scenes/enemy_templates.h"

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/enemies/chilun_enemy.h"
#include "game/enemies/chilun_enmy_weapon.h"
#include "game/enemies/cow.h"
#include "game/enemies/du_qi_shang_hai.h"
#include "game/enemies/du_su.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/enemy.h"
#include "game/enemies/emeny_ctrl.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/emeny_weaspon.h"
#include "game/enemies/enemy_long_gun_weapon.h"
#include "game/enemies/fire_move.h"
#include "game/enemies/long_gun_enemy.h"
#include "game/enemies/mage_enemy.h"
#include "game/enemies/normal_emeny_jingying.h"
#include "game/enemies/normal_enemy.h"
#include "game/enemies/small_emeny.h"
#include "game/enemies/venom.h"
#include "game/run/move_ip_text.h"
#include "game/run/time_des.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/hitbox_switch.h"
#include "game/scenes/layers.h"
#include "game/scenes/pet_cat_scene.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

const std::array<const char*, 12> kEnemyTypes{
    kNormalEnemyTemplate, kGhostTemplate,     kMageTemplate,        kSleeperTemplate,
    kSmallEnemyTemplate,  kSpitterTemplate,   kSpearmanTemplate,    kShieldEnemyTemplate,
    kGearTemplate,        kEliteTemplate,     kBullTemplate,        kSpearmanTemplate};

std::string deathEffectOf(const std::string& kindTemplate) { return kindTemplate + "_Over"; }

namespace {
using namespace engine;

// ---------------------------------------------------------------- clips

constexpr float kHurtSeconds = 0.3f;  // the flinch lasts as long as a blow's push

/// The flinch every kind shows when a blow lands: "Hurt" from the states it acts in (the
/// caller leads it back). Its end calls "CanMove_emeny", the same call that ends a swing,
/// so a kind a card's blow stopped where it stood walks again.
void addHurt(AnimatorController& c, const std::string& kind, const std::vector<std::string>& from) {
    c.addTrigger("Hurt");
    c.addState("hurt", withEvents(artClipTimed(kind + "/hurt", kHurtSeconds, false), {{1.0f, "CanMove_emeny"}}));
    for (const std::string& state : from) c.addTransition(state, "hurt").whenTrigger("Hurt");
}

/// The walking melee kinds: they rise (then "DO_True" lets them act), walk, and swing on
/// "Att"; the swing's middle carries the weapon volume and its end frees them. A blow is
/// shown once the kind is up and between swings: the clips that carry DO_True and the
/// weapon volume are never cut short. The sleeper naps on "Sleep" once its swing or
/// flinch has ended, so the call that frees it is never skipped either.
std::shared_ptr<AnimatorController> meleeController(const std::string& kind, bool waitsForSpawn,
                                                     bool turnsAfterSwing = false, bool naps = false) {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Att").addTrigger("Sleep").addTrigger("Run");
    auto spawn = artClipTimed(kind + "/idle", 0.5f, false);
    if (waitsForSpawn) withEvents(spawn, {{1.0f, "DO_True"}});
    c->addState("spawn", spawn);
    c->addState("run", artClipTimed(kind + "/run", 0.5f, true));
    auto attack = withEvents(artClipTimed(kind + "/attack", 0.5f, false),
                             {{0.35f, "Hitbox_On"}, {0.8f, "Hitbox_Off"}, {1.0f, "CanMove_emeny"}});
    if (turnsAfterSwing) withEvents(attack, {{1.0f, "Can_Trun_Set_True"}});
    c->addState("attack", attack);
    c->addTransition("spawn", "run").afterExitTime();
    c->addTransition("run", "attack").whenTrigger("Att");
    addHurt(*c, kind, {"run"});
    if (naps) {
        c->addState("sleep", artClipTimed(kind + "/sleep", 0.6f, true));
        c->addTransition("run", "sleep").whenTrigger("Sleep");
        c->addTransition("attack", "sleep").whenTrigger("Sleep").afterExitTime();
        c->addTransition("hurt", "sleep").whenTrigger("Sleep").afterExitTime();
        c->addTransition("sleep", "run").whenTrigger("Run");
    }
    c->addTransition("attack", "run").afterExitTime();
    c->addTransition("hurt", "run").afterExitTime();
    return c;
}

/// The sleeper adds its nap: "Sleep" puts it down, "Run" wakes it.
AnimatorControllerRef sleeperController() { return meleeController("sleeper", true, false, true); }

/// Kinds that act from their first frame and walk while the flag "Run" holds.
std::shared_ptr<AnimatorController> runnerController(const std::string& kind) {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Run").addBool("Att");
    c->addState("idle", artClipTimed(kind + "/idle", 0.5f, true));
    c->addState("run", artClipTimed(kind + "/run", 0.4f, true));
    c->addTransition("idle", "run").whenBool("Run", true);
    c->addTransition("run", "idle").whenBool("Run", false);
    addHurt(*c, kind, {"idle", "run"});
    c->addTransition("hurt", "idle").afterExitTime();
    return c;
}

/// The gear grinds while "Att" holds; each turn of the grind is one strike.
AnimatorControllerRef gearController() {
    auto c = runnerController("gear");
    c->addState("grind", withEvents(artClipTimed("gear/grind", 0.6f, true), {{0.5f, "Att"}}));
    c->addTransition("idle", "grind").whenBool("Att", true);
    c->addTransition("run", "grind").whenBool("Att", true);
    c->addTransition("grind", "run").whenBool("Att", false);
    c->addTransition("grind", "hurt").whenTrigger("Hurt");
    return c;
}

/// The bull paws the ground while it winds up and lowers its head on "Att".
AnimatorControllerRef bullController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Run").addTrigger("Att");
    c->addState("windup", artClipTimed("bull/windup", 0.5f, true));
    c->addState("run", artClipTimed("bull/run", 0.4f, true));
    c->addState("charge", artClipTimed("bull/charge", 0.5f, true));
    c->setDefaultState("run");
    c->addTransition("run", "windup").whenBool("Run", false);
    c->addTransition("windup", "charge").whenTrigger("Att");
    c->addTransition("charge", "run").whenBool("Run", true);
    c->addTransition("windup", "run").whenBool("Run", true);
    // Its wind-up and charge run their course; a blow shows while it walks.
    addHurt(*c, "bull", {"run"});
    c->addTransition("hurt", "run").afterExitTime();
    return c;
}

AnimatorControllerRef ghostController() {
    auto c = std::make_shared<AnimatorController>();
    c->addState("drift", artClipTimed("ghost/run", 0.8f, true));
    addHurt(*c, "ghost", {"drift"});
    c->addTransition("hurt", "drift").afterExitTime();
    return c;
}

/// The mage casts on "Att"; the fireballs leave at the cast's height.
AnimatorControllerRef mageController() {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Att");
    c->addState("idle", artClipTimed("mage/idle", 0.6f, true));
    c->addState("cast", withEvents(artClipTimed("mage/cast", 0.8f, false), {{0.6f, "Creat_Fire"}}));
    c->addTransition("idle", "cast").whenTrigger("Att");
    c->addTransition("cast", "idle").afterExitTime();
    addHurt(*c, "mage", {"idle"});  // a cast is never cut short: its fireballs still leave
    c->addTransition("hurt", "idle").afterExitTime();
    return c;
}

/// The spitter spits on "Att" and hops to another point at the spit's end.
AnimatorControllerRef spitterController() {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Att");
    c->addState("idle", artClipTimed("spitter/idle", 0.6f, true));
    c->addState("spit", withEvents(artClipTimed("spitter/spit", 1.0f, false), {{0.5f, "Creat_Att"}}));
    c->addState("hop", withEvents(artClipTimed("spitter/hop", 0.6f, false), {{1.0f, "Exit_Do"}}));
    c->addTransition("idle", "spit").whenTrigger("Att");
    c->addTransition("spit", "hop").afterExitTime();
    c->addTransition("hop", "idle").afterExitTime();
    addHurt(*c, "spitter", {"idle"});  // nor a spit or a hop
    c->addTransition("hurt", "idle").afterExitTime();
    return c;
}

// ---------------------------------------------------------------- bodies

struct Body {
    std::string art;  // the kind's art prefix
    Vec2 size;        // its solid box
    AnimatorControllerRef controller;
};

/// What every kind shares: the enemy tag and layer, the world clock, its sprite and clips,
/// and a solid kinematic box the hero's blades and arrows find.
SpriteRenderer& enemyBody(SceneObject& root, const Body& body) {
    root.setTag("Emeny");
    root.setLayer(layers::kEmeny);
    root.add<Clock>(ClockGroupId::World);
    auto& sprite = root.add<SpriteRenderer>();
    sprite.sprite = artSprite(body.art + "/idle/0");
    sprite.sortingOrder = draw_order::kActor;
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<BoxCollider>(body.size);
    root.add<Animator>(body.controller);
    return sprite;
}

/// The swing's volume in front of the body, on only while the attack clip says so.
void swingVolume(SceneObject& root, Vec2 at, Vec2 size) {
    SceneObject& weapon = root.engine().create("Emeny_Weaspon", &root);
    weapon.setLayer(layers::kEnemyWeapon);
    weapon.transform().setLocalPosition({at.x, at.y, 0});
    auto& volume = weapon.add<BoxCollider>(size);
    volume.isTrigger = true;
    volume.setEnabled(false);
    weapon.add<Emeny_Weaspon>();
    root.add<HitboxSwitch>().hitbox = &volume;
}

/// A bar of three images (background, buffer, fill) on a small world-space canvas over
/// the body, a hundredth of a unit to the point: unseen until a hit shows it. The buffer
/// and the fill are mirrored and shrink toward the bar's right end: each blow adds its step
/// to their x scale, so a bar of `blows` steps is empty when the last one lands.
std::array<Image*, 3> bar(SceneObject& root, const std::string& name, float y, Color fill, int blows, float step) {
    constexpr Vec2 kSize{80, 10};
    Engine& e = root.engine();
    SceneObject& group = worldCanvas(e, name, &root);
    group.transform().setLocalPosition({0, y, 0});
    std::array<Image*, 3> images{};
    const std::array<Color, 3> colours{Color{0.1f, 0.08f, 0.12f, 1}, Color{1, 1, 1, 1}, fill};
    const std::array<const char*, 3> parts{"back", "buffer", "fill"};
    const float full = static_cast<float>(blows) * step;
    for (std::size_t i = 0; i < 3; ++i) {
        SceneObject& o = e.create(parts[i], &group);
        auto& rect = RectTransform::of(o);
        if (i == 0) {
            rect.size = kSize;
        } else {
            rect.size = {kSize.x / full, kSize.y};
            rect.pivot = {0, 0.5f};
            o.transform().setLocalPosition({kSize.x / 2, 0, 0});
            o.transform().setLocalScale({-full, 1, 1});
        }
        auto& image = o.add<Image>();
        image.sprite = artSprite("ui/bar/fill");
        image.color = Color{colours[i].r, colours[i].g, colours[i].b, 0};
        image.raycastTarget = false;
        images[i] = &image;
    }
    return images;
}

template <class Kind>
Kind& withDeath(SceneObject& root, const char* kindTemplate) {
    auto& kind = root.add<Kind>();
    kind.Over = deathEffectOf(kindTemplate);
    return kind;
}

/// The plain imp, and in the art of another kind the tutorial's goblins, which fight as it does.
void buildNormalAs(SceneObject& root, const std::string& art, const char* kindTemplate) {
    enemyBody(root, {art, {0.7f, 0.9f}, meleeController(art, true)});
    auto& enemy = withDeath<Normal_Enemy>(root, kindTemplate);
    enemy.speed = 1.5f;
    enemy.Text_Shanghai = kDamageNumberTemplate;
    swingVolume(root, {0.5f, 0}, {0.6f, 0.7f});
}

void buildNormal(SceneObject& root) { buildNormalAs(root, "enemy", kNormalEnemyTemplate); }
void buildGoblin(SceneObject& root) { buildNormalAs(root, "goblin", kGoblinTemplate); }

void buildSleeper(SceneObject& root) {
    enemyBody(root, {"sleeper", {0.8f, 0.9f}, sleeperController()});
    auto& enemy = withDeath<Emeny_Ctrl>(root, kSleeperTemplate);
    enemy.speed = 1.3f;
    enemy.maoliang = kCatFoodTemplate;
    swingVolume(root, {0.5f, 0}, {0.6f, 0.7f});
}

void buildSmall(SceneObject& root) {
    enemyBody(root, {"small", {0.5f, 0.5f}, runnerController("small")});
    withDeath<Small_Emeny>(root, kSmallEnemyTemplate).speed = 2.4f;
}

void buildShield(SceneObject& root) {
    Engine& e = root.engine();
    enemyBody(root, {"shieldbearer", {0.7f, 0.9f}, meleeController("shieldbearer", true, true)});
    auto& enemy = withDeath<Dun_Enemy>(root, kShieldEnemyTemplate);
    enemy.speed = 1.1f;
    enemy.maoliang = kCatFoodTemplate;
    SceneObject& shield = e.create("Dun", &root);
    shield.transform().setLocalPosition({0.42f, -0.05f, 0});
    auto& shieldSprite = shield.add<SpriteRenderer>();
    shieldSprite.sprite = artSprite("shieldbearer/shield");
    shieldSprite.sortingOrder = draw_order::kWeapon;
    enemy.Dun = &shield;
    enemy.dunmat = shieldSprite.ownMaterial();
    const auto health = bar(root, "Heath_Bar", 0.75f, Color{0.87f, 0.29f, 0.24f, 1}, 3, Dun_Enemy::kHealthBarStep);
    enemy.back = health[0];
    enemy.boold_huanchong = health[1];
    enemy.boold = health[2];
    const auto guard = bar(root, "Dun_Bar", 0.88f, Color{0.6f, 0.69f, 0.77f, 1}, 10, Dun_Enemy::kShieldBarStep);
    enemy.dun = {guard[0], guard[1], guard[2]};
    swingVolume(root, {0.5f, 0}, {0.6f, 0.7f});
}

void buildElite(SceneObject& root) {
    Engine& e = root.engine();
    enemyBody(root, {"elite", {0.8f, 1.0f}, meleeController("elite", true)});
    auto& enemy = withDeath<NormalEmenyJingying>(root, kEliteTemplate);
    enemy.speed = 1.6f;
    const auto health =
        bar(root, "Heath_Bar", 0.8f, Color{0.87f, 0.29f, 0.24f, 1}, 5, NormalEmenyJingying::kBarStep);
    enemy.back = health[0];
    enemy.boold_huanchong = health[1];
    enemy.boold = health[2];
    // The label is its own small world-space canvas: the elite flips its scale with the body.
    SceneObject& label = worldCanvas(e, "name", &root, 0.002612652f);
    label.transform().setLocalPosition({0, 0.95f, 0});
    RectTransform::of(label).size = {400, 120};
    auto& text = label.add<Text>();
    text.text = "精英";
    text.fontSize = 110;
    text.raycastTarget = false;
    enemy.name = &text;
    swingVolume(root, {0.55f, 0}, {0.7f, 0.8f});
}

void buildSpearman(SceneObject& root) {
    Engine& e = root.engine();
    enemyBody(root, {"spearman", {0.7f, 0.9f}, meleeController("spearman", true)});
    withDeath<LongGunEnemy>(root, kSpearmanTemplate).speed = 1.3f;
    // The spear turns about its butt to point at the hero; its head strikes during the thrust.
    SceneObject& spear = e.create("LongGun", &root);
    spear.setLayer(layers::kEnemyWeapon);
    auto& sprite = spear.add<SpriteRenderer>();
    sprite.sprite = artSprite("spearman/spear");
    sprite.sortingOrder = draw_order::kWeapon;
    auto& head = spear.add<BoxCollider>(Vec2{0.3f, 0.7f});
    head.offset = {0, 1.0f};
    head.isTrigger = true;
    head.setEnabled(false);
    spear.add<Enemy_LongGunWeapon>();
    root.add<HitboxSwitch>().hitbox = &head;
}

void buildGear(SceneObject& root) {
    Engine& e = root.engine();
    enemyBody(root, {"gear", {0.6f, 0.6f}, gearController()});
    auto& gear = withDeath<ChilunEnemy>(root, kGearTemplate);
    gear.speed = 1.8f;
    SceneObject& saw = e.create("Chilunwuq", &root);
    saw.setLayer(layers::kEnemyWeapon);
    saw.transform().setLocalPosition({1.2f, 0, 0});
    saw.add<Clock>(ClockGroupId::World);
    auto& sprite = saw.add<SpriteRenderer>();
    sprite.sprite = artSprite("gear/saw/0");
    sprite.sortingOrder = draw_order::kWeapon;
    saw.add<Animator>(loopController("gear/saw", 0.3f));
    saw.add<CircleCollider>(0.3f).isTrigger = true;
    auto& weapon = saw.add<ChilunEnmyWeapon>();
    weapon.Over = kSawSparkTemplate;
    weapon.gsui = &root;
    gear.Chilunwuq = &saw;
}

void buildBull(SceneObject& root) {
    enemyBody(root, {"bull", {1.0f, 0.8f}, bullController()});
    auto& bull = withDeath<Cow>(root, kBullTemplate);
    bull.speed = 1.2f;
    bull.boxcoll = root.get<BoxCollider>();
}

void buildGhost(SceneObject& root) {
    enemyBody(root, {"ghost", {0.7f, 0.8f}, ghostController()});
    withDeath<Emeny_Ghost>(root, kGhostTemplate).speed = 1.0f;
}

void buildMage(SceneObject& root) {
    Engine& e = root.engine();
    enemyBody(root, {"mage", {0.7f, 0.9f}, mageController()});
    auto& mage = withDeath<mage_Enemy>(root, kMageTemplate);
    mage.speed = 1.4f;
    mage.Fire = kMageFireTemplate;
    mage.maoliang = kCatFoodTemplate;
    SceneObject& hand = e.create("Creat_pos", &root);
    hand.transform().setLocalPosition({0.5f, 0.2f, 0});
    mage.Creat_pos = &hand;
}

void buildSpitter(SceneObject& root) {
    enemyBody(root, {"spitter", {0.8f, 0.7f}, spitterController()});
    withDeath<venom>(root, kSpitterTemplate).Pense = kPoisonGlobTemplate;
}

// ---------------------------------------------------------------- projectiles and effects

SpriteRenderer& effectSprite(SceneObject& root, const std::string& clip, int order) {
    auto& sprite = root.add<SpriteRenderer>();
    sprite.sprite = artSprite(clip + "/0");
    sprite.sortingOrder = order;
    return sprite;
}

void buildMageFire(SceneObject& root) {
    root.setTag(kHazardTag);
    root.setLayer(layers::kEnemyWeapon);
    root.add<Clock>(ClockGroupId::World);
    effectSprite(root, "mage/fireball", draw_order::kWeapon);
    root.add<Animator>(loopController("mage/fireball", 0.3f));
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<CircleCollider>(0.2f).isTrigger = true;
    auto& fire = root.add<Fire_Move>();
    fire.speed = 3.5f;
    fire.radius = 0.15f;
    fire.targetLayer = layers::bit(layers::kWall);
}

void buildPoisonGlob(SceneObject& root) {
    root.setTag(kHazardTag);
    root.add<Clock>(ClockGroupId::World);
    effectSprite(root, "spitter/glob", draw_order::kWeapon);
    root.add<Animator>(loopController("spitter/glob", 0.3f));
    root.add<毒素>().boom = kGasCloudTemplate;
}

void buildGasCloud(SceneObject& root) {
    root.setTag(kHazardTag);
    root.setLayer(layers::kEnemyWeapon);
    auto& sprite = effectSprite(root, "gas/cloud", draw_order::kTrap + 1);
    sprite.color = Color{1, 1, 1, 0.8f};
    root.add<Animator>(loopController("gas/cloud", 0.8f));
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<CircleCollider>(0.8f).isTrigger = true;
    root.add<毒气伤害>();
}

/// A damage number: it rises and fades on the damage canvas.
void buildDamageNumber(SceneObject& root) {
    RectTransform::of(root).size = {200, 80};
    auto& text = root.add<Text>();
    text.fontSize = 72;  // readable at a glance over a fight
    text.color = Color{1, 0.35f, 0.3f, 1};
    text.raycastTarget = false;
    root.add<Move_Ip_Text>();
}

/// A pooled effect that plays its clip once and hides a second later.
void buildPooledEffect(SceneObject& root, const std::string& clip) {
    effectSprite(root, clip, draw_order::kActor - 1);
    root.add<Animator>(onceController(clip, 0.5f));
    root.add<Time_Des>();
}

}  // namespace

void registerEnemyTemplates(Engine& e) {
    e.addTemplate(kNormalEnemyTemplate, buildNormal);
    e.addTemplate(kSleeperTemplate, buildSleeper);
    e.addTemplate(kSmallEnemyTemplate, buildSmall);
    e.addTemplate(kShieldEnemyTemplate, buildShield);
    e.addTemplate(kEliteTemplate, buildElite);
    e.addTemplate(kSpearmanTemplate, buildSpearman);
    e.addTemplate(kGearTemplate, buildGear);
    e.addTemplate(kBullTemplate, buildBull);
    e.addTemplate(kGhostTemplate, buildGhost);
    e.addTemplate(kMageTemplate, buildMage);
    e.addTemplate(kSpitterTemplate, buildSpitter);
    e.addTemplate(kGoblinTemplate, buildGoblin);

    // Death effects: the kind's own fall; the small imp bursts, the ghost and the gear leave a puff.
    const std::vector<std::pair<const char*, const char*>> deaths{
        {kNormalEnemyTemplate, "enemy/death"},   {kSleeperTemplate, "sleeper/death"},
        {kSmallEnemyTemplate, "small/burst"},    {kShieldEnemyTemplate, "shieldbearer/death"},
        {kEliteTemplate, "elite/death"},         {kSpearmanTemplate, "spearman/death"},
        {kGearTemplate, "gear/death"},           {kBullTemplate, "bull/death"},
        {kGhostTemplate, "ghost/death"},         {kMageTemplate, "mage/death"},
        {kSpitterTemplate, "spitter/death"},     {kGoblinTemplate, "goblin/death"}};
    for (const auto& [kind, clip] : deaths) {
        const std::string clipName = clip;
        e.addTemplate(deathEffectOf(kind), [clipName](SceneObject& root) { buildPooledEffect(root, clipName); });
    }
    e.addTemplate(kSawSparkTemplate, [](SceneObject& root) { buildPooledEffect(root, "fx/spark"); });
    e.addTemplate(kDamageNumberTemplate, buildDamageNumber);
    e.addTemplate(kMageFireTemplate, buildMageFire);
    e.addTemplate(kPoisonGlobTemplate, buildPoisonGlob);
    e.addTemplate(kGasCloudTemplate, buildGasCloud);
}

void buildDamageCanvas(Engine& e) { worldCanvas(e, kDamageCanvasName, nullptr); }

void buildEnemyPointGroups(Engine& e) {
    // The mage walks between the room's corners and its middle; the spitter hops along the sides.
    SceneObject& magePoints = e.create("法师移动位置");
    const std::array<Vec2, 6> mage{{{-4.2f, 1.4f}, {4.2f, 1.4f}, {-4.2f, -2.2f}, {4.2f, -2.2f}, {0, 1.5f}, {0, -2.3f}}};
    for (std::size_t i = 0; i < mage.size(); ++i)
        e.create("Pos" + std::to_string(i), &magePoints).transform().setLocalPosition({mage[i].x, mage[i].y, 0});
    SceneObject& spitterPoints = e.create("毒液移动点选择");
    const std::array<Vec2, 6> spitter{{{-4.5f, 0.8f}, {-4.5f, -1.4f}, {4.5f, 0.8f}, {4.5f, -1.4f}, {-2.0f, 1.6f},
                                        {2.0f, 1.6f}}};
    for (std::size_t i = 0; i < spitter.size(); ++i)
        e.create("Pos" + std::to_string(i), &spitterPoints)
            .transform()
            .setLocalPosition({spitter[i].x, spitter[i].y, 0});
}

}  // namespace ladderfall
