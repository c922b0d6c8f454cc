/*
 * Moves the kitten in one of two modes, chosen each frame by the shared gensui flag: trotting
 * after the hero, or a timed round of idle acts, walks and rests. Both modes move with stepToward,
 * turn with faceX and set the animator's flags through setRun. The static drop functions stand
 * apart from any kitten and use the run's random stream, while wandering draws from draws_.
 */
#include "game/meta/xiao_cat.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/player_main_ctiy.h"
#include "game/run/game_manger.h"

namespace ladderfall {

namespace {
constexpr float kFollowSpeed = 3.5f;
// This offset is about 0.403 long, less than kNear. A longer one would let the cat reach its place
// and still not count as near the hero.
constexpr engine::Vec3 kBesideHero{0.4f, 0.05f, 0};
constexpr float kNear = 0.5f;
constexpr float kTextScale = 0.0156f;

float flatDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Moves `from` toward `to` by at most `step`, never past it.
engine::Vec3 stepToward(engine::Vec3 from, engine::Vec3 to, float step) {
    // When the target is within one step it lands there exactly, which also avoids dividing by a
    // zero distance. From (0, 0) to (3, 4) with step 1, d is 5 and k 0.2, giving (0.6, 0.8). Depth
    // stays that of `from`.
    const float d = flatDistance(from, to);
    if (d <= step || d <= 0) return {to.x, to.y, from.z};
    const float k = step / d;
    return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z};
}
}  // namespace

bool XiaoCat::dropMoaliang() {
    Game_Manger* run = Game_Manger::game_Manger;
    // Floors up to 8 return before the draw and so take nothing from the run's random stream.
    if (!run || run->Now_Level <= 8) return false;
    return run->engine().random().range(0, 25) == 0;
}

void XiaoCat::dropAt(engine::SceneObject& enemy, const std::string& maoliang) {
    // The chance is drawn before the template is looked up, so a floor without the pickup uses up
    // the same draws as one with it.
    if (!dropMoaliang()) return;
    engine::Engine& e = enemy.engine();
    // A floor built without the pickup (a test room) drops nothing rather than failing the death.
    if (maoliang.empty() || !e.hasTemplate(maoliang)) return;
    e.instantiate(maoliang, enemy.transform().position(), {0, 0, enemy.transform().rotationZ()});
}

void XiaoCat::onStart() {
    if (!Player) Player = engine().find("Player");
    if (!animator) animator = object().get<engine::Animator>();
}

void XiaoCat::update() {
    // A kitten on a floor keeps to the hero's clock: it slows and stops with him.
    const float dt = engine::Clock::deltaTimeOf(object());
    if (gensui)
        follow(dt);
    else
        wander(dt);
}

void XiaoCat::onTriggerEnter(engine::Collider& other) {
    if (other.object().name() == "Player" && !gensui) showHint(true);
}

void XiaoCat::onTriggerExit(engine::Collider& other) {
    // Unlike entering, leaving does not test gensui: a hint shown before the cat began to follow
    // still has to fade.
    if (other.object().name() == "Player") showHint(false);
}

void XiaoCat::showHint(bool shown) {
    if (image) engine::tweenFade(*image, shown ? 0.8f : 0, shown ? 1 : 0.2f);
    if (text) engine::tweenFade(*text, shown ? 0.8f : 0, shown ? 0.6f : 0.2f);
}

void XiaoCat::faceX(float towardX) {
    const bool left = towardX < transform().position().x;
    engine::Vec3 s = transform().localScale();
    // The size is taken without its sign first, so repeated calls set the direction instead of
    // flipping it.
    s.x = std::abs(s.x) * (left ? -1.0f : 1.0f);
    transform().setLocalScale(s);
    // The text is mirrored along with the cat; a second negative scale cancels the first and keeps
    // it readable.
    if (food_Text) food_Text->transform().setLocalScale({left ? -kTextScale : kTextScale, kTextScale, 1});
}

void XiaoCat::setRun(bool run) {
    if (!animator) return;
    animator->setBool("run", run);
    animator->setBool("yaotou", false);
    animator->setBool("tian", false);
    animator->setBool("wan", false);
}

void XiaoCat::follow(float dt) {
    // A cat at the hero's heels is no longer talked to in its corner.
    Player_main_Ctiy::Xiaomiaomiao = false;
    if (!Player) Player = engine().find("Player");
    if (!Player) return;
    const engine::Vec3 hero = Player->transform().position();
    faceX(hero.x);
    speed = kFollowSpeed;
    const engine::Vec3 target{hero.x + kBesideHero.x, hero.y + kBesideHero.y, 0};
    // jz is the result of the previous frame's distance test. A settled cat therefore starts
    // moving one frame after the hero gets 0.5 away, and stands still until then.
    if (!jz) {
        transform().setPosition(stepToward(transform().position(), target, speed * dt));
        setRun(true);
        if (animator) animator->setBool("jingzhi", false);
    }
    // Measured to the hero, not to the target beside him, so the cat may stop before reaching the
    // offset.
    if (flatDistance(transform().position(), hero) < kNear) {
        jz = true;
        setRun(false);
        if (animator) animator->setBool("jingzhi", true);
    } else {
        jz = false;
    }
}

void XiaoCat::wander(float dt) {
    if (isNowRun) {
        // A walk whose point has gone is dropped, and the timer picks the next act.
        if (allRunPos.empty() || !allRunPos[static_cast<std::size_t>(sjPos)]) {
            isNowRun = false;
            return;
        }
        const engine::Vec3 to = allRunPos[static_cast<std::size_t>(sjPos)]->transform().position();
        faceX(to.x);
        transform().setPosition(stepToward(transform().position(), to, speed * dt));
        if (flatDistance(transform().position(), to) < kNear) {
            setRun(false);
            if (animator) animator->setBool("jingzhi", true);
            isNowRun = false;
            // The timer is set to its limit and the rest flag raised, so the next frame goes
            // straight to the rest below.
            time = 4;
            isjingzhi = true;
        }
        return;
    }
    time += dt;
    if (time < 4) return;
    // Gives 1 to 5: 1, 2 and 3 are idle acts, 4 and 5 a walk. It is drawn even when the frame
    // turns out to be a rest.
    sj = draws_.range(1, 6);
    if (isjingzhi) {
        // A rest after every act: six seconds before the next.
        setRun(false);
        if (animator) animator->setBool("jingzhi", true);
        isjingzhi = false;
        // From -2 up to 4 makes the six seconds.
        time = -2;
        return;
    }
    if (sj <= 3) {
        if (animator) {
            animator->setBool("yaotou", sj == 1);
            animator->setBool("tian", sj == 2);
            animator->setBool("wan", sj == 3);
            animator->setBool("jingzhi", false);
        }
        // The act plays for four seconds, then the raised flag turns the next turn into a rest.
        time = 0;
        isjingzhi = true;
        return;
    }
    // With nowhere to walk the timer is left alone, so the next frame draws again until an idle
    // act comes up.
    if (allRunPos.empty()) return;
    sjPos = draws_.range(0, static_cast<int>(allRunPos.size()));
    setRun(true);
    if (animator) animator->setBool("jingzhi", false);
    engine().log().write("是不是一直在运行");
    isNowRun = true;
    isjingzhi = true;
}

}  // namespace ladderfall
