/*
 * Builds the floor's traps, the effects they spawn and the jars out of engine components. Each
 * template builder fills an empty root with its sprite, physics, animator and game component. A
 * parameter moves the animator from its resting clip to its acting one, and named events on that
 * clip mark the moments when the trap strikes, blasts or resets. Traps refer to their fire or
 * explosion by template name, so registration has to come before the first of them is
 * instantiated. The jars skip the templates and are placed straight into the scene.
 */
#include "game/scenes/trap_templates.h"

#include <memory>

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
#include "game/enemies/boom.h"
#include "game/enemies/boomprefab.h"
#include "game/enemies/di_ci.h"
#include "game/enemies/dilei_zz.h"
#include "game/enemies/enemy.h"
#include "game/enemies/huoqiu.h"
#include "game/enemies/huoyanfashe.h"
#include "game/enemies/mushroom_boom.h"
#include "game/enemies/pingzi.h"
#include "game/enemies/xu_kong_xianjing.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/jar_spot.h"
#include "game/scenes/layers.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

// The bounds are exclusive and tested in rising order, so each test relies on the ones before it:
// index 11 fails < 5 and < 9, passes < 12 and gives a mine. Places 0-4 are spikes, 5-8 launchers,
// 9-11 mines, 12-16 mushrooms and 17-19 void traps. Any other index yields an empty name, for
// which TrapSlot makes nothing.
std::string trapOfPlace(int index) {
    if (index < 0) return {};
    if (index < 5) return kSpikesTemplate;
    if (index < 9) return kFlameLauncherTemplate;
    if (index < 12) return kMineTemplate;
    if (index < 17) return kMushroomTemplate;
    if (index < 20) return kVoidTrapTemplate;
    return {};
}

namespace {
using namespace engine;

// Shared by the spikes, the mine and the mushroom's blast, so enemies are targets as well as the
// hero.
constexpr std::uint32_t kHeroAndEnemies = layers::bit(layers::kPlayer) | layers::bit(layers::kEmeny);

// Returns the renderer so that a caller can adjust it further, as the falling fire does with its
// alpha.
SpriteRenderer& trapSprite(SceneObject& root, const std::string& sprite, int order = draw_order::kTrap) {
    auto& r = root.add<SpriteRenderer>();
    r.sprite = artSprite(sprite);
    r.sortingOrder = order;
    return r;
}

/// Lowered until something steps on them; the rise strikes once more as the spikes peak,
/// and its end clears the cycle and lowers them.
AnimatorControllerRef spikesController() {
    // Event times are fractions of the clip: 0.3 of 0.8 s puts the second strike at 0.24 s. "Tri"
    // is a bool, so if it were still true when the rise ends, the spikes would go down and
    // straight up again.
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Tri");
    auto down = std::make_shared<AnimationClip>("trap/spikes/down", 0.1f, true);
    down->addSprite(0, artSprite("trap/spikes/down"));
    auto rise = artClipTimed("trap/spikes/raise", 0.8f, false);
    withEvents(rise, {{0.3f, "Wait_Time_CanSee"}, {1.0f, "qingkong"}, {1.0f, "Set_False"}});
    c->addState("down", down).addState("raise", rise);
    c->addTransition("down", "raise").whenBool("Tri", true);
    c->addTransition("raise", "down").afterExitTime();
    return c;
}

// No collider is added: the component gets a radius and a layer mask to find its targets with.
void buildSpikes(SceneObject& root) {
    root.setTag(kHazardTag);
    trapSprite(root, "trap/spikes/down");
    root.add<Animator>(spikesController());
    auto& spikes = root.add<地刺>();
    spikes.radius = 0.5f;
    spikes.targetLayer = kHeroAndEnemies;
}

// Nothing leads out of "fuse", so a lit mine cannot return to idle; TrapSlot replaces it once it
// has been switched off.
AnimatorControllerRef mineController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("startboom");
    c->addState("idle", artClipTimed("trap/mine/idle", 0.6f, true));
    auto fuse = artClipTimed("trap/mine/fuse", 0.8f, false);
    c->addState("fuse", withEvents(fuse, {{1.0f, "Explosion"}}));
    c->addTransition("idle", "fuse").whenBool("startboom", true);
    return c;
}

void buildMine(SceneObject& root) {
    root.setTag(kHazardTag);
    trapSprite(root, "trap/mine/idle/0");
    root.add<CircleCollider>(0.35f).isTrigger = true;  // the hero steps on it
    auto& animator = root.add<Animator>(mineController());
    auto& mine = root.add<DileiZZ>();
    mine.animator = &animator;
    mine.boom = kExplosionTemplate;
    mine.targetLayer = kHeroAndEnemies;
    mine.boomr = 0.8f;
    mine.radius = 1.0f;
}

// "Att" is a trigger, used up by the transition, so one request gives one shot. The fire is
// released halfway through the 0.4 s clip, at 0.2 s.
AnimatorControllerRef launcherController() {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Att");
    c->addState("idle", artClipTimed("trap/launcher/idle", 0.6f, true));
    auto shoot = artClipTimed("trap/launcher/shoot", 0.4f, false);
    c->addState("shoot", withEvents(shoot, {{0.5f, "Doit"}}));
    c->addTransition("idle", "shoot").whenTrigger("Att");
    c->addTransition("shoot", "idle").afterExitTime();
    return c;
}

// The launcher has neither collider nor hazard tag; the fire it names carries both.
void buildFlameLauncher(SceneObject& root) {
    trapSprite(root, "trap/launcher/idle/0");
    root.add<Animator>(launcherController());
    root.add<huoyanfashe>().Huoyan = kFallingFireTemplate;
}

// Kinematic, so gravity does not pull it: its motion comes from the component's speed. Its target
// mask holds walls alone, unlike the masks of the other traps.
void buildFallingFire(SceneObject& root) {
    root.setTag(kHazardTag);
    root.setLayer(layers::kEnemyWeapon);
    root.add<Clock>(ClockGroupId::World);
    trapSprite(root, "trap/fireball/0", draw_order::kWeapon).color.a = 0.3f;  // it brightens as it falls
    root.add<Animator>(loopController("trap/fireball", 0.3f));
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<CircleCollider>(0.2f).isTrigger = true;
    auto& fire = root.add<huoqiu>();
    fire.speed = 2.5f;
    fire.radius = 0.15f;
    fire.targetLayer = layers::bit(layers::kWall);
}

void buildVoidTrap(SceneObject& root) {
    root.setTag(kHazardTag);
    trapSprite(root, "trap/void/0");
    root.add<Animator>(loopController("trap/void", 0.8f));
    root.add<CircleCollider>(0.45f).isTrigger = true;
    root.add<XuKongXianjing>();
}

/// The mushroom walks while its fuse is out; lit, it swells, blasts and takes itself away.
AnimatorControllerRef mushroomController() {
    // The blast at 0.9 must stay ahead of the removal at 1.0, or the mushroom would be gone before
    // it burst.
    auto c = std::make_shared<AnimatorController>();
    c->addBool("zbBoom");
    c->addState("walk", artClipTimed("trap/mushroom/walk", 0.5f, true));
    auto fuse = artClipTimed("trap/mushroom/fuse", 1.0f, false);
    c->addState("fuse", withEvents(fuse, {{0.9f, "Boom2"}, {1.0f, "DDDDestPats"}}));
    c->addTransition("walk", "fuse").whenBool("zbBoom", true);
    return c;
}

void buildMushroom(SceneObject& root) {
    Engine& e = root.engine();
    // Struck like an enemy, so the sword and the arrows light it too.
    root.setTag("Emeny");
    root.setLayer(layers::kEmeny);
    root.add<Clock>(ClockGroupId::World);
    root.add<Rigidbody>(BodyType::Kinematic);
    auto& body = root.add<CircleCollider>(0.35f);
    body.isTrigger = true;
    auto& mushroom = root.add<MushroomBoom>();
    mushroom.speed = 0.9f;

    // The root holds the body and the walking, this child the picture and the bomb. Boom sits
    // beside the Animator whose clip raises its events, and is handed the root's collider because
    // its own object has none.
    SceneObject& bomb = e.create("蘑菇炸弹", &root);
    trapSprite(bomb, "trap/mushroom/walk/0", draw_order::kActor);
    bomb.add<Animator>(mushroomController());
    auto& blast = bomb.add<Boom>();
    blast.aroundObjects2 = &body;
    blast.boomXG = kExplosionTemplate;
    blast.bei = 0.5f;
    blast.radius2 = 0.8f;
    blast.targetLayer2 = kHeroAndEnemies;
}

// The clip is stretched to the component's own kLife, so changing that constant keeps picture and
// lifetime in step.
void buildExplosion(SceneObject& root) {
    trapSprite(root, "fx/explosion/0", draw_order::kEffect);
    root.add<Animator>(onceController("fx/explosion", Boomprefab::kLife));
    root.add<Boomprefab>();
}

}  // namespace

// The falling fire and the explosion never come from trapOfPlace, yet they must be registered: the
// launcher, the mine and the mushroom name them.
void registerTrapTemplates(Engine& e) {
    e.addTemplate(kSpikesTemplate, buildSpikes);
    e.addTemplate(kMineTemplate, buildMine);
    e.addTemplate(kFlameLauncherTemplate, buildFlameLauncher);
    e.addTemplate(kFallingFireTemplate, buildFallingFire);
    e.addTemplate(kVoidTrapTemplate, buildVoidTrap);
    e.addTemplate(kMushroomTemplate, buildMushroom);
    e.addTemplate(kExplosionTemplate, buildExplosion);
}

namespace {

/// The jar cracks on "sui"; the end of its breaking fades it out.
AnimatorControllerRef jarController() {
    // The bool works both ways: clearing "sui" makes a broken jar whole again, so the same object
    // can be reused.
    auto c = std::make_shared<AnimatorController>();
    c->addBool("sui");
    auto whole = std::make_shared<AnimationClip>("prop/jar", 0.1f, true);
    whole->addSprite(0, artSprite("prop/jar"));
    c->addState("whole", whole);
    c->addState("break", withEvents(artClipTimed("prop/jar/break", 0.5f, false), {{1.0f, "suiAnimEnd"}}));
    c->addTransition("whole", "break").whenBool("sui", true);
    c->addTransition("break", "whole").whenBool("sui", false);
    return c;
}

/// The payout popup: a coin and "银币+N" on a small world-space canvas; its first child's
/// first child carries the text.
SceneObject& jarPopup(Engine& e) {
    SceneObject& popup = worldCanvas(e, "yinbiShow", nullptr);
    SceneObject& frame = e.create("Frame", &popup);
    RectTransform::of(frame).size = {1, 1};
    // Created before the coin to stay the frame's first child, which is where the text is looked
    // up.
    SceneObject& label = e.create("Text", &frame);
    RectTransform::of(label).size = {220, 70};
    label.transform().setLocalPosition({20, 0, 0});
    auto& text = label.add<Text>();
    text.fontSize = 44;
    text.color = Color{0.86f, 0.87f, 0.91f, 1};
    text.raycastTarget = false;
    SceneObject& coin = e.create("Coin", &frame);
    coin.transform().setLocalPosition({-110, 0, 0});
    RectTransform::of(coin).size = {48, 48};
    auto& image = coin.add<Image>();
    image.sprite = artSprite("prop/coin");
    image.raycastTarget = false;
    popup.setActive(false);
    return popup;
}

}  // namespace

// Both jars point to one popup, so a second payout reuses the object that showed the first.
void buildJars(Engine& e) {
    SceneObject& popup = jarPopup(e);
    SceneObject& spots = e.create("Jars");
    for (const Vec2 at : {Vec2{-4.7f, -2.4f}, Vec2{4.7f, -2.4f}}) {
        SceneObject& jar = e.create("Pingzi", &spots);
        jar.setTag("Emeny");  // struck like an enemy by the blade, arrows and blasts
        jar.setLayer(layers::kEmeny);
        jar.transform().setLocalPosition({at.x, at.y, 0});
        trapSprite(jar, "prop/jar", draw_order::kActor);
        jar.add<Rigidbody>(BodyType::Kinematic);
        jar.add<BoxCollider>(Vec2{0.6f, 0.8f});
        jar.add<Animator>(jarController());
        auto& pingzi = jar.add<Pingzi>();
        pingzi.yinbiShow = &popup;
        // The spot is the jar's sibling, not its child, so switching the jar off leaves the spot
        // running.
        e.create("JarSpot", &spots).add<JarSpot>().jar = &pingzi;
    }
}

}  // namespace ladderfall
