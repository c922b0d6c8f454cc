#include "game/player/player.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_manger.h"
#include "game/enemies/enemy.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/player/ghost_effect.h"
#include "game/player/huan_ying.h"
#include "game/player/pool_manger.h"
#include "game/run/camera_ctrl.h"
#include "game/run/dixiashi_end.h"
#include "game/run/end_total.h"
#include "game/run/game_manger.h"
#include "game/run/time_manger.h"

namespace ladderfall {
namespace {

constexpr float kFlashStep = 0.08f;     // half of one blink of the hurt and shield flashes
constexpr int kHurtBlinks = 3;          // so the hero is unhurtable for 0.48 s after a hit
constexpr float kSprintLength = 0.5f;   // fast and unhurtable this long
constexpr float kSprintCooldown = 1.5f; // ready again this long after the sprint started
constexpr int kDecoyChanceOutOfTen = 4; // a draw in [0, 10) at most 3
constexpr int kModeSeconds = 30;        // each use of a mode card adds this much
constexpr float kProbeLength = 0.1f;

// Where the hand weapon sits with and without the shield in the other hand.
constexpr engine::Vec3 kWeaponBesideShield{-0.27f, -0.031f, 0};
constexpr engine::Vec3 kWeaponAlone{0.321f, -0.068f, 0};

void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void showNumber(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

void Player::onCreate() {
    Instace = this;
    Player_Obj = &object();
    onAnimationEvent("Att_Set_False", [this] { Att_Set_False(); });
    onAnimationEvent("DunAtt_Set_False", [this] { DunAtt_Set_False(); });
}

void Player::onDestroy() {
    if (Instace == this) Instace = nullptr;
}

void Player::onStart() {
    // The materials first: a save file that cannot be read must not cost the hit flash.
    if (engine::SpriteRenderer* sprite = heroSprite()) material = sprite->ownMaterial();
    if (Dun) {
        // A shield without a sprite simply does not flash.
        if (auto* shield = Dun->getInChildren<engine::SpriteRenderer>(true)) DunMaterial = shield->ownMaterial();
    }
    if (Save::Instance) {
        const std::string stored = Save::Instance->load_maxHp();
        try {
            Heath = std::stoi(stored);
        } catch (const std::exception&) {
            // A stored maximum that is not a number keeps the starting health.
            engine().log().write("bad maximum health: " + stored);
        }
    }
    if (View_manger::Instace) View_manger::Instace->Set_Heath(Heath, true);
}

void Player::update() { castProbes(); }

void Player::castProbes() {
    const engine::Vec2 at = transform().position().xy();
    const float scaleY = transform().localScale().y;
    auto probe = [&](engine::Vec2 offset, engine::Vec2 direction) {
        WallProbe result;
        if (const auto hit = engine().physics().raycast(at + offset, direction, kProbeLength, layer)) {
            result.hit = true;
            result.point = hit->point;
            result.distance = hit->distance;
        }
        return result;
    };
    lfoot = probe({0.2f, -0.55f}, {0, scaleY});
    rfoot = probe({-0.2f, -0.55f}, {0, scaleY});
    lbody = probe({0.5f, 0}, {-1, 0});
    rbody = probe({-0.4f, 0}, {1, 0});
    LUbody = probe({-0.2f, 0.46f}, {0, 1});
    RUbody = probe({0.2f, 0.46f}, {0, 1});
}

engine::SpriteRenderer* Player::heroSprite() const {
    if (auto* own = object().get<engine::SpriteRenderer>()) return own;
    return object().getInChildren<engine::SpriteRenderer>(true);
}

void Player::fadeHero(float alpha, float seconds) {
    if (engine::SpriteRenderer* sprite = heroSprite()) {
        engine::killTweens(sprite->object(), engine::TweenKind::Fade);
        engine::tweenFade(*sprite, alpha, seconds);
    }
}

// ---------------------------------------------------------------- hits

void Player::Injurd(int Att) {
    // A dead hero takes no more hits, whatever the mode timers do meanwhile: the end of the
    // run must run once.
    if (!CanInjurd || WuDi || Is_Tank || Heath <= 0) return;

    if (Dont_Injure_num > 0) {
        --Dont_Injure_num;
        stop(shieldFlash_);
        shieldFlash_ = start(shieldFlash());
        if (Music_Ctrl::music) Music_Ctrl::music->Player_Music(0);
        return;
    }

    Set_D(false);
    if (Card_Manger* hand = Card_Manger::Instance; hand && hand->Cards_Now_Have_Devil()) hand->Cards_Reduce_Devil();
    Camera_Ctrl::ShakeFor(0.09f, 0.09f);

    // Health stops at 0: a blow bigger than what is left leaves the hero at 0, not below.
    Heath = std::max(0, Heath - Att);
    if (View_manger::Instace) View_manger::Instace->SetHeatd(Heath);

    CanInjurd = false;
    Music_Ctrl::Play(sfx::kHurt);
    start(hurtFlash());
    // He flinches with the flash (a hero built without the clip simply does not).
    if (Player_Anim && Player_Anim->controller() && Player_Anim->controller()->parameterIndex("Hurt") >= 0)
        Player_Anim->setTrigger("Hurt");

    if (Heath <= 0) {
        CanInjurd = false;
        endOfRun();
    }
}

engine::Sequence Player::hurtFlash() {
    for (int i = 0; i < kHurtBlinks; ++i) {
        co_await engine::wait(kFlashStep);
        if (material) material->set(engine::material_param::kFlashAmount, 1);
        co_await engine::wait(kFlashStep);
        if (material) material->set(engine::material_param::kFlashAmount, 0);
    }
    // A revive's grace that began during the flash keeps him safe to its own end.
    CanInjurd = Heath > 0 && !inGrace_;
}

engine::Sequence Player::shieldFlash() {
    co_await engine::wait(kFlashStep);
    if (DunMaterial) DunMaterial->set(engine::material_param::kFlashAmount, 1);
    co_await engine::wait(kFlashStep);
    if (DunMaterial) DunMaterial->set(engine::material_param::kFlashAmount, 0);
}

void Player::endOfRun() {
    Game_Manger* manager = Game_Manger::game_Manger;
    if (!manager) return;
    if (!manager->Is_Model1) {
        manager->End_Game();
    } else if (!manager->Is_DiXiaShi) {
        if (End_Total::end_total) End_Total::end_total->Start_end();
    } else if (DixiaShi_End::Instace) {
        DixiaShi_End::Instace->Start_end();
    }
}

void Player::onTriggerEnter(engine::Collider& other) {
    // The giant walks through enemies and crushes them.
    if (!Is_Tank || !other.object().compareTag("Emeny")) return;
    if (Enemy* enemy = other.object().getInParent<Enemy>()) enemy->Injurd(1, true);
}

// ---------------------------------------------------------------- weapon and shield

void Player::Set_Weapon(int index) {
    View_manger* view = View_manger::Instace;
    if (view) view->Is_bow = false;
    if (weaspon_rand && index >= 0 && index < static_cast<int>(Weaspons.size()))
        weaspon_rand->sprite = Weaspons[static_cast<std::size_t>(index)];
    if (view) view->Set_Bow(false, Weaspon_Far_Type::Gong);
}

void Player::Set_D(bool see) {
    show(Dun, see);
    if (Weaspon) Weaspon->transform().setLocalPosition(see ? kWeaponBesideShield : kWeaponAlone);
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Now_Dun = see;
}

void Player::Att_Set_False() {
    if (Player_Anim) Player_Anim->setBool("Att", false);
}

void Player::DunAtt_Set_False() {
    if (Player_Anim) Player_Anim->setBool("DunAtt", false);
}

// ---------------------------------------------------------------- invulnerability

void Player::Nojury_Time_Set(int time) {
    stop(nojuryTimer_);
    nojuryTimer_ = start(nojuryFor(time));
}

void Player::NojuryThree() { Nojury_Time_Set(3); }

engine::Sequence Player::nojuryFor(int seconds) {
    CanInjurd = false;
    inGrace_ = true;
    fadeHero(0.5f, 0.3f);
    co_await engine::wait(static_cast<float>(seconds));
    inGrace_ = false;
    CanInjurd = true;
    fadeHero(1, 0.3f);
}

// ---------------------------------------------------------------- the sprint

void Player::Sprint() {
    View_manger* view = View_manger::Instace;
    if (view && !view->Can_Jump) return;
    if (view) view->Can_Jump = false;
    CanInjurd = false;
    if (Player_Anim) Player_Anim->setTrigger("Sprint_c");

    engine::Image* cooldown = cooldownRing();
    if (cooldown) {
        cooldown->setFillAmount(1);
        engine::tweenFade(*cooldown, 0.8f, 0.1f);
    }
    if (Music_Ctrl::music) Music_Ctrl::music->Player_Music(2);
    fadeHero(0.8f, 0.2f);
    if (auto* trail = get<GhostEffect>()) trail->openGhoseEffect = true;

    if (Game_Manger* manager = Game_Manger::game_Manger) manager->Speed = manager->Add_Speed;

    // The archer may leave a decoy behind for the enemies to chase.
    if (player_Type == Player_Type::Bow_Player && Bow_Move_Buff && PoolManger::dictionary.count(Bow_Buff_Obj) &&
        engine().random().range(0, 10) < kDecoyChanceOutOfTen && Player_Obj == &object()) {
        engine::SceneObject& decoy = PoolManger::Release(Bow_Buff_Obj, transform().position(), {});
        if (auto* life = decoy.get<HuanYing>()) life->Init_To();
        if (auto* look = decoy.getInChildren<engine::SpriteRenderer>(true))
            look->flipX = transform().localScale().x <= 0;
        Player_Obj = &decoy;
    }

    if (cooldown) {
        const engine::Ref<View_manger> owner = view;
        engine::tweenFillAmount(*cooldown, 0, kSprintCooldown).onComplete([owner] {
            if (owner) owner->Can_Jump = true;
        });
    }
    start(sprintEnd());
}

engine::Sequence Player::sprintEnd() {
    const engine::Ref<View_manger> view = View_manger::Instace;
    // Without a cooldown ring the sprint still comes back on time.
    const bool ringRunning = cooldownRing() != nullptr;

    co_await engine::wait(kSprintLength);
    if (auto* trail = get<GhostEffect>()) trail->openGhoseEffect = false;
    if (Game_Manger* manager = Game_Manger::game_Manger) manager->Speed = manager->NormSpeed;
    CanInjurd = true;
    fadeHero(1, 0.2f);
    if (engine::Image* ring = cooldownRing()) engine::tweenFade(*ring, 1, 0.1f);

    if (!ringRunning) {
        co_await engine::wait(kSprintCooldown - kSprintLength);
        if (view) view->Can_Jump = true;
    }
}

engine::Image* Player::cooldownRing() const {
    const View_manger* view = View_manger::Instace;
    if (!view || !view->Move_button) return nullptr;
    engine::SceneObject* ring = view->Move_button->object().child(0);
    return ring ? ring->get<engine::Image>() : nullptr;
}

// ---------------------------------------------------------------- card modes

void Player::doTank(bool on) {
    stop(TakC);
    TakC = {};
    auto* body = object().get<engine::BoxCollider>();
    engine::killTweens(object(), engine::TweenKind::Scale);
    // He grows and shrinks facing the way he faces: his horizontal scale carries it.
    const float facing = transform().localScale().x < 0 ? -1.0f : 1.0f;
    if (on) {
        engine::tweenScale(object(), engine::Vec3{3 * facing, 3, 3}, 1);
        CanInjurd = false;
        if (body) body->isTrigger = true;  // the giant passes through enemies
        tank_Time += kModeSeconds;
        show(Tanke_image, true);
        showNumber(TankeTime, tank_Time);
        TakC = start(countdown(Mode::Tank));
    } else {
        engine::tweenScale(object(), engine::Vec3{facing, 1, 1}, 0.5f);
        CanInjurd = true;
        if (body) body->isTrigger = false;
        show(Tanke_image, false);
        Is_Tank = false;
    }
}

void Player::doTime_Low(bool on) {
    stop(shalou_c);
    shalou_c = {};
    Time_manger* clocks = Time_manger::time_Manger;
    if (on) {
        timeLow += kModeSeconds;
        if (clocks) clocks->Time_Low(true);
        show(Timelow_image, true);
        showNumber(Timelow_text, timeLow);
        shalou_c = start(countdown(Mode::TimeLow));
    } else {
        if (clocks) {
            clocks->ShaLou = false;
            // A freeze still running keeps the world stopped: its resting scale stays 0.
            clocks->Nor_mal_time = clocks->coldtime ? 0.0f : 1.0f;
            clocks->Time_Normal();
        }
        show(Timelow_image, false);
    }
}

void Player::doNoJury_Time_Low(bool on) {
    stop(c);
    c = {};
    if (on) {
        Nojury_tinme += kModeSeconds;
        show(Nojury_image, true);
        showNumber(Nojury_Time, Nojury_tinme);
        CanInjurd = false;
        WuDi = true;
        c = start(countdown(Mode::NoJury));
    } else {
        CanInjurd = true;
        WuDi = false;
        show(Nojury_image, false);
    }
}

int& Player::counterOf(Mode mode) {
    switch (mode) {
        case Mode::Tank: return tank_Time;
        case Mode::TimeLow: return timeLow;
        case Mode::NoJury: break;
    }
    return Nojury_tinme;
}

engine::Sequence Player::countdown(Mode mode) {
    const int steps = counterOf(mode);
    for (int i = 0; i < steps; ++i) {
        co_await engine::wait(1);
        int& left = counterOf(mode);
        --left;
        switch (mode) {
            case Mode::Tank: showNumber(TankeTime, left); break;
            case Mode::TimeLow: showNumber(Timelow_text, left); break;
            case Mode::NoJury: showNumber(Nojury_Time, left); break;
        }
        if (left <= 0) break;
    }
    // The mode is over: its handle no longer names a running countdown.
    switch (mode) {
        case Mode::Tank:
            TakC = {};
            doTank(false);
            break;
        case Mode::TimeLow:
            shalou_c = {};
            doTime_Low(false);
            timeLow = 0;
            break;
        case Mode::NoJury:
            c = {};
            doNoJury_Time_Low(false);
            break;
    }
}

}  // namespace ladderfall
