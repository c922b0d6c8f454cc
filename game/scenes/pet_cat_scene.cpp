/*
 * Builds the pieces of the cat feature from engine objects: a feeding panel, the button beside it,
 * a food counter, the hub kitten's behaviour, and templates for a food pickup and a following cat.
 * The builders only create and wire; what happens at run time is left to the components they
 * attach, which receive pointers to the widgets made here. The hub kitten and the following cat
 * get their animation from the same controller builder, so both answer to the same flags. Panel,
 * button and counter start out of sight, and nothing here reveals them.
 */
#include "game/scenes/pet_cat_scene.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hub/view_manger.h"
#include "game/meta/maoliang.h"
#include "game/meta/xiao_cat.h"
#include "game/meta/xiaomiaomiao_panel.h"
#include "game/scenes/draw_order.h"
#include "game/scenes/layers.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// The panel's own scale when the kitten's talk has grown it; its content undoes it.
constexpr float kOpenScale = 0.5f;
// Layout size of the content before scaling. It is also the size seen once the panel is open: 1000
// wide, doubled by the content, halved by the root, gives 1000 again.
constexpr Vec2 kPanelSize{1000, 560};
constexpr int kHearts = 7;

// Where the hub kitten wanders, round its corner of the throne hall.
constexpr std::array<Vec2, 4> kWanderPoints{{{2.6f, -3.4f}, {5.4f, -3.0f}, {3.4f, -2.2f}, {4.8f, -3.9f}}};

// Makes a new controller on each call, so cats don't share one. State names double as flag names
// for the three gestures, which is what lets one loop wire them; renaming a state means renaming
// its flag too.
AnimatorControllerRef catController() {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("run").addBool("jingzhi").addBool("yaotou").addBool("tian").addBool("wan");
    c->addState("idle", artClip("cat/idle", 1.0f, true));
    c->addState("run", artClip("cat/run", 0.25f, true));
    c->addState("yaotou", artClip("cat/shake", 0.33f, true));
    c->addState("tian", artClip("cat/lick", 0.5f, true));
    c->addState("wan", artClip("cat/play", 0.33f, true));
    // Each gesture is entered from idle only and lasts while its flag is true. Raising "run" also
    // ends it directly, without a pass through idle, so the cat can set off in the middle of a
    // gesture.
    for (const char* act : {"yaotou", "tian", "wan"}) {
        c->addTransition("idle", act).whenBool(act, true);
        c->addTransition(act, "idle").whenBool(act, false);
        c->addTransition(act, "run").whenBool("run", true);
    }
    c->addTransition("idle", "run").whenBool("run", true);
    c->addTransition("run", "idle").whenBool("run", false);
    c->setDefaultState("idle");
    return c;
}

// Hands back two things: the button as the result and its label through `text`, which is
// overwritten, so callers may pass a null pointer. The label takes the button's full size as its
// box.
Button& wordButton(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size,
                   const std::string& label, Text*& text) {
    Button& b = uiButton(e, name, parent, at, size, "ui/button/plain");
    text = &uiText(e, name + "_text", b.object(), {0, 0}, size, label, 40);
    text->color = kPanelInk;
    return b;
}

void buildCatFood(SceneObject& root) {
    root.setLayer(layers::kPickup);
    auto& art = root.add<SpriteRenderer>();
    art.sprite = artSprite("cat/food");
    art.sortingOrder = draw_order::kLadder;
    // Kinematic, so gravity and collisions don't move the body and the bobbing stays with the
    // script; the trigger collider reports overlaps without blocking whoever walks in.
    root.add<Rigidbody>(BodyType::Kinematic);
    root.add<CircleCollider>(0.35f).isTrigger = true;
    auto& food = root.add<Maoliang>();
    food.zhenFu = 0.08f;  // a gentle bob, a pixel or so either way
}

void buildFollowingCat(SceneObject& root) {
    auto& art = root.add<SpriteRenderer>();
    art.sprite = artSprite("hub/kitten/idle/0");
    art.sortingOrder = draw_order::kActor;
    root.add<Clock>(ClockGroupId::Hero);
    root.add<Animator>(catController());
    root.add<XiaoCat>();
}

}  // namespace

SceneObject& buildCatPanel(Engine& e, SceneObject& canvas) {
    SceneObject& root = uiObject(e, "Cat", canvas, {0, 190}, {1, 1});
    // Zero scale hides the whole panel while its objects stay active. Opening it means growing
    // this root to kOpenScale, not activating it.
    root.transform().setLocalScale({0, 0, 1});
    SceneObject& content = uiObject(e, "Cat_content", root, {0, 0}, kPanelSize);
    // 1 / 0.5 = 2, so at the open scale the children appear at exactly the sizes and positions
    // written below. Change kOpenScale and this follows, but whatever grows the root must agree
    // with it.
    content.transform().setLocalScale({1 / kOpenScale, 1 / kOpenScale, 1});
    Image& back = uiImage(e, "back", content, {0, 0}, kPanelSize, "ui/panel", true);
    back.color = Color{1, 1, 1, 0.96f};
    auto& panel = root.add<XiaomiaomiaoPanel>();

    Text& title = uiText(e, "title", content, {0, 220}, {800, 80}, "小喵喵的小窝", 54);
    title.color = kPanelInk;
    uiImage(e, "kitten", content, {-360, 110}, {150, 125}, "hub/kitten/idle/0");
    // Hearts run left to right, 80 apart, from x = -220 to -220 + 6 * 80 = 260. They are appended
    // in that order, so index i in xinImg is the i-th heart from the left.
    for (int i = 0; i < kHearts; ++i) {
        Image& heart =
            uiImage(e, "xin" + std::to_string(i), content, {-220 + i * 80.0f, 110}, {68, 60}, "cat/heart/empty");
        panel.xinImg.emplace_back(&heart);
    }
    panel.kongXin = artSprite("cat/heart/empty");
    panel.banXin = artSprite("cat/heart/half");
    panel.shiXin = artSprite("cat/heart/full");

    uiImage(e, "food_icon", content, {-360, 0}, {100, 70}, "cat/food");
    Text& count = uiText(e, "foodNumText", content, {-230, 0}, {160, 70}, "0", 48, TextAlignment::MiddleLeft);
    count.color = kPanelInk;
    panel.foodNumText = &count;
    Text& tip = uiText(e, "tipText", content, {120, 0}, {640, 70}, "", 36);
    tip.color = kPanelInk;
    panel.tipText = &tip;

    // Filled by the wordButton calls below, so the panel's text pointers can be assigned only
    // after those calls.
    Text* feedText = nullptr;
    Text* adText = nullptr;
    Text* closeText = nullptr;
    Button& feed = wordButton(e, "eatFoodButton", content, {-270, -170}, {300, 110}, "喂猫粮", feedText);
    Button& ad = wordButton(e, "adButton", content, {70, -170}, {320, 110}, "看广告领猫粮", adText);
    Button& close = wordButton(e, "closeButton", content, {380, -170}, {180, 110}, "关闭", closeText);
    // A child of the ad button, so it moves and hides with it. It starts inactive, leaving the
    // label without a bar across it.
    Image& used = uiImage(e, "heng", ad.object(), {0, 0}, {300, 12}, "ui/bar/fill");
    used.color = Color{0.3f, 0.25f, 0.3f, 1};
    used.object().setActive(false);
    panel.eatFoodButton = &feed;
    panel.adButton = &ad;
    panel.closeButton = &close;
    panel.buttonText = feedText;
    panel.AdButtonText = adText;
    panel.heng = &used.object();
    addKeyShortcut(feed, {Key::Enter});
    addKeyShortcut(ad, {Key::V});
    addKeyShortcut(close, {Key::Backspace});
    return root;
}

// Returned inactive: the caller has to activate the object before the button can be seen.
Button& buildCatButton(Engine& e, SceneObject& canvas) {
    Button& b = uiButton(e, "Mao_button", canvas, {-800, 380}, {100, 100}, "ui/button/small", "cat/icon");
    b.object().setActive(false);
    addKeyShortcut(b, {Key::M});
    return b;
}

// Turns an existing kitten object into the hub cat. The animator is optional, but `name` must sit
// under a parent, because that parent is stored as food_Text.
void makeHubCat(Engine& e, SceneObject& kitten, SpriteRenderer& hint, Text& name) {
    if (auto* animator = kitten.get<Animator>()) animator->setController(catController());
    auto& cat = kitten.add<XiaoCat>();
    cat.image = &hint;
    cat.text = &name;
    cat.food_Text = name.object().parent();
    // Created apart from the kitten rather than under it, so the targets stay put while the cat
    // walks; as its children they would move along with it.
    SceneObject& points = e.create("XiaoCat_Points");
    for (std::size_t i = 0; i < kWanderPoints.size(); ++i) {
        SceneObject& p = e.create("point" + std::to_string(i), &points);
        p.transform().setLocalPosition({kWanderPoints[i].x, kWanderPoints[i].y, 0});
        cat.allRunPos.emplace_back(&p);
    }
}

// Run this before anything asks for either template by name. Only the builder functions are handed
// over here.
void registerPetCatTemplates(Engine& e) {
    e.addTemplate(kCatFoodTemplate, buildCatFood);
    e.addTemplate(kFollowingCatTemplate, buildFollowingCat);
}

// Keep the number ahead of the icon: children are ordered by creation, and the count is expected
// in first place. The view receives the counter itself, which stays inactive until something shows
// it.
void buildCatFoodCounter(Engine& e, SceneObject& canvas, View_manger& view) {
    SceneObject& counter = uiObject(e, "maoliangShow", canvas, {-420, 480}, {160, 70});
    uiText(e, "number", counter, {40, 0}, {90, 70}, "0", 48, TextAlignment::MiddleLeft);  // first child: the count
    uiImage(e, "food_icon", counter, {-40, 0}, {80, 56}, "cat/food");
    counter.setActive(false);
    view.maoliangShow = &counter;
}

}  // namespace ladderfall
