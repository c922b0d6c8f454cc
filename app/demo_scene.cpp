/*
 * Builds a small playable room: a knight, eight grunts, an exit ladder and an interface with a
 * stick, buttons and a hand of cards. build creates the objects and hands its components one
 * shared Room, through which they find the hero, the grunts, the texts and the sound hook. Each
 * frame Hero turns input into movement, attacks and damage, Grunt wanders or chases, and Ladder
 * watches for the hero to move on a floor. The buttons call the same Hero and Hand methods as the
 * keys. registerDemoScene leaves build with the engine as the scene's builder.
 */
#include "app/demo_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/art_set.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace app {

namespace {
using namespace engine;

// The room where floors are fought.
constexpr float kLeft = -5.2f, kRight = 5.2f, kBottom = -2.8f, kTop = 2.1f;
constexpr int kEnemies = 8;
// Sound numbers of assets/sounds.
constexpr int kSoundAttack = 1, kSoundSprint = 2, kSoundHurt = 3, kSoundHit = 4, kSoundDeath = 5,
              kSoundCards = 6, kSoundLadder = 8;
// Backdrops and floor names go together by index, so the two lists must keep the same order and
// length.
const std::array<const char*, 4> kBackdrops{"backdrop/hall", "backdrop/armory", "backdrop/crypt", "backdrop/rampart"};
const std::array<const char*, 4> kFloorNames{"城堡大厅", "武器库", "地下墓穴", "月下城墙"};

// Prefers the shared art set and otherwise makes a sprite straight from the name, so the scene can
// be built with no art set loaded.
SpriteRef art(const std::string& name) {
    if (const ArtSet* a = ArtSet::shared(); a && a->has(name)) return a->sprite(name);
    return makeSprite(name);
}

// Without the named clip in the art set, a clip of the single frame "name/0" takes its place, so
// each controller state still has a clip.
AnimationClipRef clip(const std::string& name) {
    if (const ArtSet* a = ArtSet::shared(); a && a->findClip(name)) return a->clip(name);
    return AnimationClip::fromFrames(name, {makeSprite(name + "/0")}, 1, true);
}

AnimatorControllerRef looping(const std::string& name) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Loop", clip(name));
    return c;
}

// Builds the state machine for the knight and for the grunts, whose version has no Sprint state.
// Att, Sprint and Hurt can start from any state and fall back to Idle when their clip is done;
// Idle then moves on to Run if that flag is still set. Die has no way out, so a dead character
// holds it until code plays another state.
AnimatorControllerRef characterController(const std::string& who) {
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Run").addTrigger("Att").addTrigger("Sprint").addTrigger("Hurt").addTrigger("Die");
    c->addState("Idle", clip(who + "/idle")).addState("Run", clip(who + "/run"));
    if (who == "enemy") c->addState("Att", clip(who + "/attack"));
    else c->addState("Att", clip(who + "/attack")).addState("Sprint", clip(who + "/sprint"));
    c->addState("Hurt", clip(who + "/hurt")).addState("Die", clip(who + "/death"));
    c->addTransition("Idle", "Run").whenBool("Run", true);
    c->addTransition("Run", "Idle").whenBool("Run", false);
    c->addAnyStateTransition("Att").whenTrigger("Att");
    if (who != "enemy") c->addAnyStateTransition("Sprint").whenTrigger("Sprint");
    c->addAnyStateTransition("Hurt").whenTrigger("Hurt");
    c->addAnyStateTransition("Die").whenTrigger("Die");
    c->addTransition("Att", "Idle").afterExitTime();
    if (who != "enemy") c->addTransition("Sprint", "Idle").afterExitTime();
    c->addTransition("Hurt", "Idle").afterExitTime();
    return c;
}

// The position is local when there is a parent and in world space otherwise, so the sword's offset
// is measured from the hero.
SceneObject& sprite(Engine& e, const std::string& name, const std::string& art_, Vec3 at, int order, SceneObject* parent = nullptr) {
    SceneObject& o = e.create(name, parent);
    if (parent) o.transform().setLocalPosition(at);
    else o.transform().setPosition(at);
    auto& r = o.add<SpriteRenderer>();
    r.sprite = art(art_);
    r.sortingOrder = order;
    return o;
}

/// Depth by height: what stands lower in the room is in front.
int depthOrder(float y) { return 100 - static_cast<int>(std::lround(y * 10)); }

/// Three white flashes, as a struck thing shows it was hit.
Sequence flashThrice(MaterialRef material) {
    // Each round takes 0.16 seconds, so the whole effect lasts about 0.48 seconds, and it ends
    // with the flash amount at 0.
    for (int i = 0; i < 3; ++i) {
        co_await wait(0.08f);
        material->set(material_param::kFlashAmount, 1);
        co_await wait(0.08f);
        material->set(material_param::kFlashAmount, 0);
    }
}

// Declared early because Room refers to grunts while Grunt's own methods need the full Room.
class Grunt;

/// Shared by the room's pieces.
struct Room {
    DemoHooks hooks;
    Ref<SceneObject> hero;
    std::vector<Ref<Grunt>> grunts;
    Ref<SpriteRenderer> backdrop;
    Ref<Text> floorText;
    Ref<Text> bannerText;
    Ref<Image> bannerImage;
    Ref<Text> healthText;
    Ref<Image> sprintCooldown;
    // Counts from 1; the lookups of backdrops and names subtract 1 first.
    int floor = 1;
    // The hook is optional, and without it the room plays silently.
    void sound(int n) const {
        if (hooks.playSound) hooks.playSound(n);
    }
};

/// A plain melee grunt: wanders, comes at the hero when near, flashes when struck.
class Grunt : public Component {
public:
    explicit Grunt(std::shared_ptr<Room> room) : room_(std::move(room)) {}
    int health = 3;
    // While this holds, update and strike do nothing; dieAndReturn ends it by restoring the
    // health.
    bool dead() const { return health <= 0; }

    // Needs the renderer and the animator to be on the object already. The flash and the fade are
    // both written to the material taken here.
    void onStart() override {
        renderer_ = get<SpriteRenderer>();
        material_ = renderer_->ownMaterial();
        animator_ = get<Animator>();
        pickTarget();
    }

    void update() override {
        if (dead()) return;
        const float dt = Clock::deltaTimeOf(object());
        Vec3 p = transform().position();
        if (SceneObject* hero = room_->hero.get()) {
            const Vec3 h = hero->transform().position();
            // The target is renewed each frame while the hero is within 2.5 units. Once he gets
            // away, the grunt still walks to where it last saw him and only then picks a random
            // spot.
            if (distance(h.xy(), p.xy()) < 2.5f) target_ = h.xy();
        }
        const Vec2 to = target_ - p.xy();
        // The new target counts from the next frame, since the direction for this one is already
        // worked out.
        if (to.length() < 0.1f) pickTarget();
        const Vec2 step = to.normalized() * (speed_ * dt);
        p.x = std::clamp(p.x + step.x, kLeft, kRight);
        p.y = std::clamp(p.y + step.y, kBottom, kTop);
        transform().setPosition(p);
        // Negative x scale mirrors the sprite to face left.
        transform().setLocalScale({to.x < 0 ? -1.0f : 1.0f, 1, 1});
        renderer_->sortingOrder = depthOrder(p.y);
        animator_->setBool("Run", true);
    }

    // Takes one point of health, with fromX as the striker's x so that the grunt is pushed away
    // from him. From 3 health the first two blows play Hurt, and the third brings it to 0 and
    // starts the death sequence. The health is lowered before the second dead() test, which is
    // what tells the last blow from the others.
    void strike(float fromX) {
        if (dead()) return;
        --health;
        room_->sound(kSoundHit);
        start(flashThrice(material_));
        Vec3 p = transform().position();
        // A push of half a unit, away from the striker and kept inside the walls: struck from x 1
        // while at x 2, the grunt goes to 2.5.
        p.x = std::clamp(p.x + (p.x < fromX ? -0.5f : 0.5f), kLeft, kRight);
        tweenMove(object(), p, 0.15f);
        if (!dead()) {
            animator_->setTrigger("Hurt");
            return;
        }
        room_->sound(kSoundDeath);
        animator_->setTrigger("Die");
        start(dieAndReturn());
    }

private:
    // Also draws a new speed, so the pace changes with each destination.
    void pickTarget() {
        Random& r = engine().random();
        target_ = {r.range(kLeft, kRight), r.range(kBottom, kTop)};
        speed_ = r.range(0.6f, 1.4f);
    }
    // Runs for 3 seconds before the grunt returns: 0.5 for the death animation, then 2.5 that
    // include the 0.7 second fade-out. The grunt is moved while still faded out, so the jump is
    // not seen. Restoring the health makes it active again at once, while it is still fading in.
    Sequence dieAndReturn() {
        co_await wait(0.5f);
        tweenMaterialFloat(object(), material_, material_param::kFadeAmount, 1, 0.7f);
        co_await wait(2.5f);
        Random& r = engine().random();
        transform().setPosition({r.range(kLeft, kRight), r.range(kBottom, kTop), 0});
        health = 3;
        // Needed because the Die state has no transition out.
        animator_->play("Idle");
        tweenMaterialFloat(object(), material_, material_param::kFadeAmount, 0, 0.6f);
        pickTarget();
    }

    std::shared_ptr<Room> room_;
    SpriteRenderer* renderer_ = nullptr;
    MaterialRef material_;
    Animator* animator_ = nullptr;
    Vec2 target_;
    float speed_ = 1;
};

/// The knight: keys, the on-screen stick or a gamepad move him; he swings, sprints and gets hurt.
class Hero : public Component {
public:
    Hero(std::shared_ptr<Room> room, Ref<Joystick> stick, Ref<SceneObject> weapon)
        : room_(std::move(room)), stick_(std::move(stick)), weapon_(std::move(weapon)) {}

    void onStart() override {
        renderer_ = get<SpriteRenderer>();
        material_ = renderer_->ownMaterial();
        animator_ = get<Animator>();
    }

    void update() override {
        Input& in = engine().input();
        // Opposite keys cancel out. Normalising keeps diagonals from being faster: (1, 1) has
        // length 1.41 and is cut back to 1.
        Vec2 move;
        if (in.key(Key::A) || in.key(Key::Left)) move.x -= 1;
        if (in.key(Key::D) || in.key(Key::Right)) move.x += 1;
        if (in.key(Key::S) || in.key(Key::Down)) move.y -= 1;
        if (in.key(Key::W) || in.key(Key::Up)) move.y += 1;
        move = move.normalized();
        // The on-screen stick and a gamepad are analog: half a tilt is half the speed.
        if (const Joystick* j = stick_.get(); j && j->direction().length() > move.length()) move = j->direction();
        // The strongest of keys, on-screen stick and gamepad wins and they are never added
        // together; on a tie the earlier source stays.
        if (in.stick().length() > move.length()) move = in.stick();
        if (in.keyPressed(Key::J)) attack();
        if (in.keyPressed(Key::K)) sprint();

        const float dt = Clock::deltaTimeOf(object());
        // Sprinting only raises the speed, so it needs a direction: with full input, 0.3 seconds
        // at 8 covers about 2.4 units instead of about 1.
        const float speed = engine().time().time < sprintUntil_ ? 8.0f : 3.2f;
        Vec3 p = transform().position();
        p.x = std::clamp(p.x + move.x * speed * dt, kLeft, kRight);
        p.y = std::clamp(p.y + move.y * speed * dt, kBottom, kTop);
        transform().setPosition(p);
        // With no sideways movement the old facing stays, and attack reads it back from this
        // scale.
        if (move.x != 0) transform().setLocalScale({move.x < 0 ? -1.0f : 1.0f, 1, 1});
        animator_->setBool("Run", move.length() > 0.05f);
        renderer_->sortingOrder = depthOrder(p.y);
        // Keeps the sword drawn just in front of the knight as his own order changes with his
        // height.
        if (SceneObject* w = weapon_.get()) w->get<SpriteRenderer>()->sortingOrder = renderer_->sortingOrder + 1;

        // Touching a live grunt within 0.55 units hurts. hurt() moves safeUntil_ a second ahead,
        // so the rest of this loop finds the hero protected and a crowd costs him one point, not
        // one each.
        for (const auto& g : room_->grunts)
            if (Grunt* grunt = g.get(); grunt && !grunt->dead() && engine().time().time >= safeUntil_ &&
                                        distance(grunt->transform().position().xy(), p.xy()) < 0.55f)
                hurt();
    }

    // Called by the J key and the attack button. Calls during the 0.3 seconds of a swing are
    // dropped, not queued.
    void attack() {
        if (engine().time().time < busyUntil_) return;
        busyUntil_ = engine().time().time + 0.3;
        animator_->setTrigger("Att");
        room_->sound(kSoundAttack);
        if (SceneObject* w = weapon_.get()) {
            // The blade comes over from behind the shoulder and down in front.
            w->transform().setLocalEulerAngles({0, 0, 70});
            // The two parts take 0.16 and 0.14 seconds, together the 0.3 seconds for which
            // attack() is blocked.
            tweenRotate(*w, {0, 0, -100}, 0.16f).onComplete([w] { tweenRotate(*w, {0, 0, 0}, 0.14f); });
        }
        const Vec3 p = transform().position();
        const float facing = transform().localScale().x;
        for (const auto& g : room_->grunts)
            if (Grunt* grunt = g.get()) {
                const Vec3 q = grunt->transform().position();
                // Multiplying by the facing makes "in front" positive on either side. Facing left
                // (-1) from x 0, a grunt at x -1 gives 1 and can be hit, while one at x 0.5 gives
                // -0.5 and is missed. The -0.2 allows for a grunt slightly behind, and the reach
                // is 1.3 units.
                if ((q.x - p.x) * facing > -0.2f && distance(q.xy(), p.xy()) < 1.3f) grunt->strike(p.x);
            }
    }

    // The times all count from the press: 0.3 seconds of speed, 0.5 of protection and 1.5 until
    // the next sprint.
    void sprint() {
        if (engine().time().time < sprintReady_) return;
        sprintReady_ = engine().time().time + 1.5;
        sprintUntil_ = engine().time().time + 0.3;
        // Taking the later time keeps a longer protection: hurt at 10 lasts until 11, and a sprint
        // at 10.2 must not shorten that to 10.7.
        safeUntil_ = std::max(safeUntil_, engine().time().time + 0.5);
        animator_->setTrigger("Sprint");
        room_->sound(kSoundSprint);
        if (Image* cooldown = room_->sprintCooldown.get()) {
            cooldown->setFillAmount(1);
            // Drains evenly over the same 1.5 seconds as sprintReady_, so the ring is empty when
            // the next sprint is allowed. The two numbers must change together.
            tweenFillAmount(*cooldown, 0, 1.5f).setEase(Ease::Linear);
        }
    }

private:
    // The caller has already checked safeUntil_; this sets it again before anything else can hurt
    // him.
    void hurt() {
        safeUntil_ = engine().time().time + 1.0;
        animator_->setTrigger("Hurt");
        room_->sound(kSoundHurt);
        start(flashThrice(material_));
        // Health runs 3, 2, 1 and then back to 3, so 0 is never shown.
        health_ = health_ > 1 ? health_ - 1 : 3;  // the room never ends: health comes back
        if (Text* t = room_->healthText.get()) t->text = std::to_string(health_);
    }

    std::shared_ptr<Room> room_;
    Ref<Joystick> stick_;
    Ref<SceneObject> weapon_;
    SpriteRenderer* renderer_ = nullptr;
    MaterialRef material_;
    Animator* animator_ = nullptr;
    // Points in engine time, in seconds, compared with the current time; starting at 0, they block
    // nothing at first.
    double busyUntil_ = 0, sprintReady_ = 0, sprintUntil_ = 0, safeUntil_ = 0;
    int health_ = 3;
};

/// The exit ladder: climbing it leads to the next floor and its backdrop.
class Ladder : public Component {
public:
    explicit Ladder(std::shared_ptr<Room> room) : room_(std::move(room)) {}
    void onStart() override { announce(); }
    // Moving the hero back to his starting place also takes him out of the ladder's 0.6 unit
    // reach. Without it the floor would go up again on each frame.
    void update() override {
        SceneObject* hero = room_->hero.get();
        if (!hero || distance(hero->transform().position().xy(), transform().position().xy()) > 0.6f) return;
        ++room_->floor;
        room_->sound(kSoundLadder);
        hero->transform().setPosition({-3.5f, -1.5f, 0});
        // The list wraps around: floor 4 uses index 3, and floor 5 starts again at index 0.
        if (SpriteRenderer* b = room_->backdrop.get()) b->sprite = art(kBackdrops[static_cast<std::size_t>(room_->floor - 1) % kBackdrops.size()]);
        announce();
    }

private:
    // Shows the floor number in the top plaque and replays the banner. The text is written out in
    // 0.8 seconds, and text and ribbon begin to fade at 2.6 seconds and are gone at 3.2.
    void announce() {
        const std::string floor = "第 " + std::to_string(room_->floor) + " 层";
        if (Text* t = room_->floorText.get()) t->text = floor;
        Text* banner = room_->bannerText.get();
        Image* ribbon = room_->bannerImage.get();
        if (!banner || !ribbon) return;
        // Stops the tweens of the previous announcement first; a fade still waiting from it would
        // otherwise hide the new banner too early.
        killTweens(banner->object());
        killTweens(ribbon->object());
        banner->text.clear();
        banner->color.a = 1;
        ribbon->color.a = 1;
        const std::string name = kFloorNames[static_cast<std::size_t>(room_->floor - 1) % kFloorNames.size()];
        tweenText(*banner, floor + " · " + name, 0.8f);
        tweenFade(*banner, 0, 0.6f).setDelay(2.6f);
        tweenFade(*ribbon, 0, 0.6f).setDelay(2.6f);
    }
    std::shared_ptr<Room> room_;
};

/// Space, or the cards button, rolls the hand out into a fan and back to the right edge.
class Hand : public Component {
public:
    Hand(std::shared_ptr<Room> room, std::vector<Ref<SceneObject>> cards, Ref<SceneObject> stick)
        : room_(std::move(room)), cards_(std::move(cards)), stick_(std::move(stick)) {}
    // Zero seconds puts the cards straight into their tucked places, with no animation at the
    // start.
    void onStart() override { lay(false, 0); }
    void update() override {
        if (engine().input().keyPressed(Key::Space)) toggle();
    }
    // Called by the space key and the cards button. The stick is hidden while the hand is out, and
    // the camera widens and moves down. The closed values, 6 and 0, match how build sets the
    // camera up, so closing the hand restores the first view.
    void toggle() {
        out_ = !out_;
        room_->sound(kSoundCards);
        lay(out_, 0.5f);
        if (SceneObject* s = stick_.get()) s->setActive(!out_);
        if (Camera* c = Camera::main(engine())) {
            tweenOrthoSize(*c, out_ ? 7.5f : 6.0f, 0.5f);
            tweenLocalMoveY(c->object(), out_ ? -1.23f : 0.0f, 0.5f);
        }
    }

private:
    // Puts each card in its fanned or tucked place, at once or over the given seconds. Cards are
    // matched to the tables by index without a check, so there can be no more than four.
    void lay(bool out, float seconds) {
        // The third number is the card's angle, not a depth; the position below is given z 0.
        static constexpr std::array<Vec3, 4> kFan{Vec3{-509, -395, 33}, Vec3{-358, -336, 10}, Vec3{-162, -330, -10}, Vec3{-6, -396, -33}};
        static constexpr std::array<float, 4> kTucked{100, 90, 80, 90};
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            SceneObject* card = cards_[i].get();
            if (!card) continue;
            // Tucked cards sit 6 units below one another: y 100, 94, 88 and 82.
            const Vec3 to = out ? Vec3{kFan[i].x, kFan[i].y, 0} : Vec3{800, 100 - static_cast<float>(i) * 6, 0};
            const float angle = out ? kFan[i].z : kTucked[i];
            if (seconds <= 0) {
                card->transform().setLocalPosition(to);
                card->transform().setLocalEulerAngles({0, 0, angle});
            } else {
                tweenLocalMove(*card, to, seconds);
                tweenRotate(*card, {0, 0, angle}, seconds);
            }
        }
    }
    std::shared_ptr<Room> room_;
    std::vector<Ref<SceneObject>> cards_;
    Ref<SceneObject> stick_;
    bool out_ = false;
};

// ---------------------------------------------------------------- interface helpers

SceneObject& widget(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size) {
    SceneObject& o = e.create(name, &parent);
    // The place is relative to the parent, so an icon at {0, 0} sits on its button.
    o.transform().setLocalPosition({at.x, at.y, 0});
    RectTransform::of(o).size = size;
    return o;
}

Image& image(Engine& e, const std::string& name, SceneObject& parent, const std::string& sprite_, Vec2 at, Vec2 size) {
    auto& i = widget(e, name, parent, at, size).add<Image>();
    i.sprite = art(sprite_);
    return i;
}

Text& label(Engine& e, const std::string& name, SceneObject& parent, const std::string& text, Vec2 at, Vec2 size,
            int fontSize, TextAlignment alignment = TextAlignment::MiddleCenter, Color color = {1, 0.96f, 0.86f, 1}) {
    auto& t = widget(e, name, parent, at, size).add<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    // Keeps a label from taking the press meant for the button or card under it.
    t.raycastTarget = false;
    return t;
}

Button& button(Engine& e, const std::string& name, SceneObject& parent, const std::string& sprite_, const std::string& icon,
               Vec2 at, float size) {
    Image& face = image(e, name, parent, sprite_, at, {size, size});
    Button& b = face.object().add<Button>();
    b.targetGraphic = &face;
    // The icon fills 62% of the face, about 143 units on a button of 230. It is no raycast target,
    // so a press on it reaches the face that carries the Button.
    Image& glyph = image(e, name + "_icon", face.object(), icon, {0, 0}, {size * 0.62f, size * 0.62f});
    glyph.raycastTarget = false;
    return b;
}

void build(Engine& e, const DemoHooks& hooks) {
    // The components share ownership of the room, which keeps it alive after build returns. The
    // room points back at the scene's objects only through Ref.
    auto room = std::make_shared<Room>();
    room->hooks = hooks;

    SceneObject& camera = e.create("Main Camera");
    auto& cam = camera.add<Camera>();
    cam.orthographicSize = 6;
    cam.background = {0.055f, 0.043f, 0.086f, 1};

    // Drawing order goes from the backdrop at -1000 through the torches at -900 to the ladder at
    // -500. Characters follow depthOrder, which gives 79 at the top of the room and 128 at the
    // bottom, so they are always in front of these.
    SceneObject& backdrop = sprite(e, "Backdrop", kBackdrops[0], {0, 0, 0}, -1000);
    room->backdrop = backdrop.get<SpriteRenderer>();

    // Torches on the back wall and the floor's key.
    for (float x : {-3.0f, 3.0f}) sprite(e, "Torch", "prop/torch/0", {x, 3.2f, 0}, -900).add<Animator>(looping("prop/torch"));
    sprite(e, "Key", "prop/key/0", {-4.2f, 1.4f, 0}, depthOrder(1.4f)).add<Animator>(looping("prop/key"));
    SceneObject& ladder = sprite(e, "GO_Next", "prop/ladder", {4.4f, 2.1f, 0}, -500);
    ladder.add<Ladder>(room);

    SceneObject& hero = sprite(e, "Player", "knight/idle/0", {-3.5f, -1.5f, 0}, 0);
    hero.setTag("Player");
    // The hero and the grunts are put in different clock groups, and each one's movement uses the
    // time step of its own clock.
    hero.add<Clock>(ClockGroupId::Hero);
    hero.add<Animator>(characterController("knight"));
    SceneObject& sword = sprite(e, "Weaspon", "weapon/sword", {0.3f, -0.1f, 0}, 1, &hero);
    sword.get<SpriteRenderer>()->sprite = art("weapon/sword");
    room->hero = &hero;

    Random& random = e.random();
    for (int i = 0; i < kEnemies; ++i) {
        // Starting at x -1 or further right keeps each grunt at least 2.5 units from the hero at x
        // -3.5, so none begins inside its chase distance.
        const Vec3 at{random.range(-1.0f, kRight), random.range(kBottom, kTop), 0};
        SceneObject& enemy = sprite(e, "Normal_Enemy", "enemy/idle/0", at, depthOrder(at.y));
        enemy.setTag("Emeny");
        enemy.add<Clock>(ClockGroupId::World);
        enemy.add<Animator>(characterController("enemy"));
        room->grunts.emplace_back(&enemy.add<Grunt>(room));
    }

    // ---- the interface
    SceneObject& canvasObject = e.create("Canvas");
    canvasObject.add<Canvas>();
    SceneObject& ui = canvasObject;

    // Health, top left; the floor, top centre; pause, top right.
    image(e, "Heath_Back", ui, "ui/plaque", {-770, 470}, {300, 110});
    image(e, "touxiang", ui, "ui/heart", {-860, 472}, {84, 84}).raycastTarget = false;
    // This "3" has to match the starting health in Hero, which rewrites the text only after a hit.
    room->healthText = &label(e, "Heath", ui, "3", {-730, 470}, {160, 90}, 60, TextAlignment::MiddleLeft);
    image(e, "Levle_Ui", ui, "ui/plaque", {0, 470}, {330, 110});
    image(e, "Level_Icon", ui, "ui/ladder_icon", {-110, 472}, {64, 64}).raycastTarget = false;
    room->floorText = &label(e, "Level", ui, "第 1 层", {30, 470}, {220, 90}, 48);
    button(e, "Stop_Button", ui, "ui/button/small", "ui/icon/pause", {860, 470}, 110);
    button(e, "Music_button", ui, "ui/button/small", "ui/icon/music", {740, 470}, 110);
    button(e, "Save_Button", ui, "ui/button/small", "ui/icon/save", {620, 470}, 110);
    button(e, "Joy_button", ui, "ui/button/small", "ui/icon/stick", {500, 470}, 110);

    // The weapon's wear, the silver coins and the cat food, under the health.
    Image& wearFrame = image(e, "WeaponNaiJiuPanel", ui, "ui/bar/frame", {-800, 390}, {240, 40});
    Image& wear = image(e, "NaiJiu", wearFrame.object(), "ui/bar/fill", {0, 0}, {240, 40});
    wear.fillMethod = Image::FillMethod::Horizontal;
    wear.setFillAmount(0.7f);
    image(e, "YinCoin", ui, "ui/coin", {-900, 320}, {56, 56});
    label(e, "YinCoin_Num", ui, "120", {-800, 320}, {140, 56}, 40, TextAlignment::MiddleLeft);
    image(e, "maoliangShow", ui, "ui/fish", {-900, 255}, {56, 56});
    label(e, "maoliang_Num", ui, "3", {-800, 255}, {140, 56}, 40, TextAlignment::MiddleLeft);

    // The banner that names the floor.
    Image& ribbon = image(e, "Banner", ui, "ui/banner", {0, 300}, {760, 130});
    ribbon.raycastTarget = false;
    room->bannerImage = &ribbon;
    // A child of the ribbon, so it moves with it, but announce fades the two separately.
    room->bannerText = &label(e, "Banner_Text", ribbon.object(), "", {0, 6}, {620, 90}, 52);

    // The fixed stick, bottom left.
    SceneObject& stickArea = widget(e, "Fix_Joy", ui, {-700, -320}, {420, 420});
    stickArea.add<Graphic>().color = {0, 0, 0, 0};  // the touch area catches the finger
    Image& base = image(e, "Joy_Base", stickArea, "ui/joystick/base", {0, 0}, {300, 300});
    // Base and knob let touches through to the larger area behind them, which carries the
    // Joystick.
    base.raycastTarget = false;
    Image& knob = image(e, "Joy_Knob", base.object(), "ui/joystick/knob", {0, 0}, {130, 130});
    knob.raycastTarget = false;
    auto& stick = stickArea.add<Joystick>();
    stick.base = &RectTransform::of(base.object());
    stick.handle = &RectTransform::of(knob.object());
    stick.handleRange = 0.55f;

    // Attack, sprint (with its cooldown ring) and the hand's toggle, bottom right.
    Button& attack = button(e, "Att_button", ui, "ui/button/round", "ui/icon/sword", {740, -330}, 230);
    Button& dash = button(e, "Move_button", ui, "ui/button/round", "ui/icon/boot", {520, -420}, 150);
    Image& ring = image(e, "Cooldown", dash.object(), "ui/ring", {0, 0}, {150, 150});
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillOrigin = Image::FillOrigin::Top;
    // Empty at the start because the first sprint is ready at once; Hero::sprint fills the ring
    // and lets it drain.
    ring.setFillAmount(0);
    ring.color = {0.05f, 0.04f, 0.1f, 0.6f};
    // The ring covers the whole sprint button and would otherwise take its presses.
    ring.raycastTarget = false;
    room->sprintCooldown = &ring;
    Button& rollCards = button(e, "Card_rool_out", ui, "ui/button/round", "ui/icon/cards", {800, -100}, 140);

    // A hand of four cards, one of each quality but the devil's.
    const std::array<std::pair<const char*, const char*>, 4> kCards{
        {{"card/frame/normal", "攻击"}, {"card/frame/rare", "治疗"}, {"card/frame/epic", "冰冻"}, {"card/frame/luck", "幸运"}}};
    SceneObject& hand = widget(e, "Show_Card_UI", ui, {0, 0}, {10, 10});
    std::vector<Ref<SceneObject>> cards;
    for (const auto& [frame, name] : kCards) {
        Image& card = image(e, "Card", hand, frame, {800, 100}, {60, 84});
        // Brings the 60 by 84 card to about 164 by 218 units; the name and the picture are its
        // children and grow with it.
        card.object().transform().setLocalScale({2.73f, 2.6f, 1});
        card.object().add<Button>().targetGraphic = &card;
        label(e, "Cards_Name", card.object(), name, {0, -24}, {52, 20}, 12).color = {0.16f, 0.1f, 0.12f, 1};
        // The count of cards stored so far serves as this card's index, because the card is only
        // added at the end of the loop: 0 gives the attack picture, 1 heal, 2 freeze and 3 luck.
        image(e, "Card_Picture", card.object(), std::string("card/art/") + (cards.size() == 0 ? "attack" : cards.size() == 1 ? "heal" : cards.size() == 2 ? "freeze" : "luck"),
              {0, 8}, {40, 40}).raycastTarget = false;
        cards.emplace_back(&card.object());
    }
    auto& handControl = hand.add<Hand>(room, cards, Ref<SceneObject>(&stickArea));

    // Added last because its constructor needs the stick and the sword.
    Hero& heroControl = hero.add<Hero>(room, Ref<Joystick>(&stick), Ref<SceneObject>(&sword));
    const Ref<Hero> heroRef(&heroControl);
    const Ref<Hand> handRef(&handControl);
    // The listeners hold a Ref and test it, so a click that comes after the hero is gone does
    // nothing.
    attack.onClick.addListener([heroRef] {
        if (heroRef) heroRef->attack();
    });
    dash.onClick.addListener([heroRef] {
        if (heroRef) heroRef->sprint();
    });
    rollCards.onClick.addListener([handRef] {
        if (handRef) handRef->toggle();
    });
}
}  // namespace

void registerDemoScene(Engine& engine, DemoHooks hooks) {
    // The hooks are captured by value, since the builder is kept and runs after this call has
    // returned.
    engine.registerScene(kDemoSceneIndex, "Demo", [hooks](Engine& e) { build(e, hooks); });
}

}  // namespace app
