/*
 * Builds the scene in the member initializers, which run in declaration order: harness and engine,
 * managers and hero, references into them, then the controls and texts. SetUp hands the texts to
 * the player and runs one frame, so a derived fixture that overrides it must call it before adding
 * its own parts. Enemies and projectile pools are left to each test, through makeEnemy and
 * makePools. Hits on such an enemy collect in its log, which hitsOf reads back.
 */
#pragma once
// A small walking scene for the hero's tests: the hero with his sprite, body and shield,
// the run's managers he talks to, the on-screen controls with a sprint cooldown ring, and
// a stand-in enemy that writes down the hits it takes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/player/pool_manger.h"
#include "game/run/game_manger.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"

namespace ladderfall::test {

/// Names a table case after its label field.
template <class Case>
std::string caseLabel(const ::testing::TestParamInfo<Case>& c) {
    // GoogleTest makes this part of the test's name, so labels must be unique within a suite and
    // hold only letters, digits and underscores.
    return c.param.label;
}

/// An enemy that only counts what hits it.
struct HitLog : Enemy {
    std::vector<std::pair<int, bool>> hits;  // (damage, isCard)
    void Injurd(int num, bool isCard) override { hits.emplace_back(num, isCard); }
    // Left empty so that a call does not remove the enemy, and its log can still be read
    // afterwards.
    void Destory_Enemy() override {}
};

/// An enemy standing at a place: tag "Emeny", a box, the hit log.
inline engine::SceneObject& makeEnemy(engine::Engine& e, const std::string& name, engine::Vec2 at, int layer = 9) {
    engine::SceneObject& enemy = e.create(name);
    enemy.setTag("Emeny");
    // The layer decides what the object counts as for bows and projectiles; tests pass 8 to get a
    // wall from the same parts.
    enemy.setLayer(layer);
    enemy.transform().setPosition(at);
    enemy.add<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
    enemy.add<engine::SpriteRenderer>();
    enemy.add<HitLog>();
    return enemy;
}

inline const std::vector<std::pair<int, bool>>& hitsOf(const engine::SceneObject& enemy) {
    // The object must carry a HitLog, as those from makeEnemy do. The result refers to the live
    // list, so later hits show up in it.
    return enemy.get<HitLog>()->hits;
}

class HeroScene : public ::testing::Test {
protected:
    // Must stay the first member: everything below is created through its engine, and it is
    // destroyed last.
    engine::Harness h;
    engine::Engine& e = h.engine();

    Total& total = e.create("Total").add<Total>();
    Time_manger& clocks = e.create("Time").add<Time_manger>();

    engine::SceneObject& hero = makeHero();
    Player& player = *hero.get<Player>();
    // Bound once to the object makeHero stored in Dun, so it keeps naming that shield even if a
    // test points Dun elsewhere.
    engine::SceneObject& shield = *player.Dun;
    engine::SpriteRenderer& heroSprite = *hero.get<engine::SpriteRenderer>();

    Game_Manger& manager = makeManager();
    // Creates the controls and follows the button to its first child, the ring made in
    // makeControls. The view member below reads the shared instance, so it has to come after this.
    engine::Image& cooldown = *makeControls().Move_button->object().child(0)->get<engine::Image>();
    View_manger& view = *View_manger::Instace;

    engine::Text& tankText = makeText("TankeTime");
    engine::Text& slowText = makeText("Timelow_text");
    engine::Text& noJuryText = makeText("Nojury_Time");

    void SetUp() override {
        player.TankeTime = &tankText;
        // The text's own object also serves as its image object, so switching the image on or off
        // does the same to the text. The other two pairs work alike.
        player.Tanke_image = &tankText.object();
        player.Timelow_text = &slowText;
        player.Timelow_image = &slowText.object();
        player.Nojury_Time = &noJuryText;
        player.Nojury_image = &noJuryText.object();
        h.frames(1);  // first frames: the hero takes his materials
    }

    // The player takes his material in the first frames, so this is only valid after SetUp.
    float heroFlash() const { return player.material->get(engine::material_param::kFlashAmount); }

    /// Registers a pool before its manager's first frame.
    PoolManger& makePools(std::vector<Pool> pools) {
        auto& pools_ = e.create("Pools").add<PoolManger>();
        pools_.playerProjectilePools = std::move(pools);
        h.frames(1);
        return pools_;
    }

private:
    engine::SceneObject& makeHero() {
        engine::SceneObject& o = e.create("Hero");
        o.setTag("Player");
        o.add<engine::Clock>(engine::ClockGroupId::Hero);
        o.add<engine::SpriteRenderer>();
        o.add<engine::Rigidbody>(engine::BodyType::Kinematic);
        o.add<engine::BoxCollider>(engine::Vec2{0.8f, 1.0f});
        engine::SceneObject& dun = e.create("Dun", &o);
        dun.add<engine::SpriteRenderer>();
        // The shield starts out inactive, like the three texts.
        dun.setActive(false);
        engine::SceneObject& weapon = e.create("Weaspon", &o);
        auto& weaponSprite = weapon.add<engine::SpriteRenderer>();
        Player& p = o.add<Player>();
        p.Dun = &dun;
        p.Weaspon = &weapon;
        p.weaspon_rand = &weaponSprite;
        p.Weaspons = {engine::makeSprite("gold_sword"), engine::makeSprite("iron_axe"), engine::makeSprite("sword")};
        return o;
    }

    Game_Manger& makeManager() {
        Game_Manger& m = e.create("GameManger").add<Game_Manger>();
        m.Player = &hero;
        m.Player_scritp = &player;
        // Speed starts equal to NormSpeed, so the hero begins at his normal pace.
        m.Speed = 2;
        m.NormSpeed = 2;
        m.Add_Speed = 6;
        return m;
    }

    View_manger& makeControls() {
        View_manger& v = e.create("Controls").add<View_manger>();
        engine::SceneObject& sprint = e.create("Move_button");
        v.Move_button = &sprint.add<engine::Button>();
        // Has to be the button's first child, since the cooldown member finds it by index 0. A
        // fill of 0 starts the ring empty.
        e.create("Cooldown", &sprint).add<engine::Image>().setFillAmount(0);
        return v;
    }

    engine::Text& makeText(const std::string& name) {
        engine::SceneObject& o = e.create(name);
        o.setActive(false);
        return o.add<engine::Text>();
    }
};

}  // namespace ladderfall::test
