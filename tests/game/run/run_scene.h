#pragma once
// A small main-run scene for the run tests: the save store, the cross-scene record, the
// run state, the clocks, the tally, a pool with one enemy template per type, the floor
// generator with its slots, traps and banner, the ladder and a hero that can touch it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"
#include "game/persistence/save.h"
#include "game/player/pool_manger.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"

namespace ladderfall::run_test {

/// An enemy that only counts its hits; the tests kill it by deactivating it.
class Dummy_Enemy : public Enemy {
public:
    int hits = 0;
    int lastHit = 0;
    bool lastWasCard = false;
    void Injurd(int num, bool isCard) override {
        ++hits;
        lastHit = num;
        lastWasCard = isCard;
    }
    void Destory_Enemy() override { object().setActive(false); }
};

inline std::string enemyTemplate(int type) { return "Enemy" + std::to_string(type); }
/// The enemy type a copy was made for, from its template's name.
inline int typeOf(const engine::SceneObject& enemy) { return std::stoi(enemy.templateName().substr(5)); }

/// Resets what a manager keeps in statics, so one test's run never leaks into the next.
inline void resetRunStatics() {
    Game_Manger::FixJoy = true;
    Ctrl_Creat::isTeshuRoom = false;
}

struct RunScene {
    static constexpr int kSlots = 9;
    static constexpr int kTraps = 20;

    engine::Harness h;
    engine::Engine& e = h.engine();
    Save* save = nullptr;
    Scane_Mess* mess = nullptr;
    Game_Manger* game = nullptr;
    Time_manger* time = nullptr;
    Total* total = nullptr;
    PoolManger* pools = nullptr;
    Ctrl_Creat* creat = nullptr;
    GO_Next* ladder = nullptr;
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* banner = nullptr;
    engine::Text* bannerText = nullptr;
    engine::SceneObject* key = nullptr;
    engine::SceneObject* slots = nullptr;
    std::vector<engine::SceneObject*> traps;
    std::vector<engine::SceneObject*> ladderSpots;
    engine::SpriteRenderer* ladderSprite = nullptr;

    /// `floor` is the floor the run starts on; the first floor is built on the frame after
    /// the scene's first frame, with whatever draws the test has queued by then.
    explicit RunScene(int floor = 1) {
        resetRunStatics();
        for (int type = 0; type < 12; ++type)
            e.addTemplate(enemyTemplate(type), [](engine::SceneObject& root) {
                root.setTag("Emeny");
                root.add<Dummy_Enemy>();
            });
        e.build([&] {
            save = &e.create("Save").add<Save>();
            mess = &e.create("Scane_Mess").add<Scane_Mess>();
            time = &e.create("Time_manger").add<Time_manger>();
            total = &e.create("Total").add<Total>();

            hero = &e.create("Hero");
            hero->setTag("Player");
            hero->transform().setPosition({-4, -2, 0});
            hero->add<engine::Rigidbody>(engine::BodyType::Kinematic);
            hero->add<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});

            game = &e.create("Game_Manger").add<Game_Manger>();
            game->Player = hero;
            game->Now_Level = floor;

            engine::SceneObject& poolObject = e.create("PoolManger");
            pools = &poolObject.add<PoolManger>();
            for (int type = 0; type < 12; ++type) pools->playerProjectilePools.push_back(Pool{enemyTemplate(type), 1, {}, {}});

            banner = &e.create("Banner");
            bannerText = &banner->add<engine::Text>();
            key = &e.create("Key");
            key->setActive(false);
            slots = &e.create("Slots");
            for (int i = 0; i < kSlots; ++i)
                e.create("Slot" + std::to_string(i), slots).transform().setPosition({-3.0f + i * 0.7f, 0.5f, 0});
            for (int i = 0; i < kTraps; ++i) {
                engine::SceneObject& trap = e.create("Trap" + std::to_string(i));
                trap.add<engine::SpriteRenderer>().color.a = 0;
                trap.setActive(false);
                traps.push_back(&trap);
            }

            engine::SceneObject& ladderObject = e.create("Ladder");
            ladderSprite = &ladderObject.add<engine::SpriteRenderer>();
            ladderSprite->color.a = 0;
            ladderObject.transform().setLocalScale({1, 0, 1});
            ladderObject.transform().setPosition({0, 10, 0});
            ladderObject.add<engine::BoxCollider>(engine::Vec2{0.6f, 1.2f}).isTrigger = true;
            ladder = &ladderObject.add<GO_Next>();
            for (int i = 0; i < 2; ++i) {
                engine::SceneObject& spot = e.create("LadderSpot" + std::to_string(i));
                spot.transform().setPosition({2.0f + i, 1.0f, 0});
                ladder->trs.emplace_back(&spot);
                ladderSpots.push_back(&spot);
            }

            creat = &e.create("Ctrl_Creat").add<Ctrl_Creat>();
            creat->NowLevel_text = banner;
            creat->DiJiao_Key = key;
            creat->Posfu = slots;
            for (int type = 0; type < 12; ++type) creat->Emenys.push_back(enemyTemplate(type));
            for (engine::SceneObject* trap : traps) creat->Device.emplace_back(trap);
        });
    }

    engine::Random& random() { return e.random(); }
    void queue(std::initializer_list<int> draws) {
        for (int d : draws) random().queueInt(d);
    }
    /// Queues "no trap" for the trap draws of an ordinary floor (five from floor 16 up).
    void queueNoTraps(int floor) {
        queue({9, 9, 99, 99});
        if (floor >= 16) queue({99});
    }

    /// The scene's first frame, and the one after it where the first floor is built.
    void startRun() { h.frames(2); }
    /// Past the 1.5 s before an ordinary floor's enemies come.
    void waitForPlacement() { h.seconds(1.6); }

    std::vector<engine::SceneObject*> enemies() const {
        std::vector<engine::SceneObject*> out;
        for (const Map_Games& slot : creat->map_list)
            if (slot.enemy) out.push_back(slot.enemy.get());
        return out;
    }
    void killAll() {
        for (engine::SceneObject* enemy : enemies()) enemy->setActive(false);
    }
    bool ladderRaised() const { return !ladder->tizi; }
    /// Puts the hero on the ladder and steps until the physics has seen him there.
    void climb() {
        hero->transform().setPosition(ladder->transform().position());
        h.frames(3);
    }
    void stepAway() {
        hero->transform().setPosition({-4, -2, 0});
        h.frames(3);
    }
};

}  // namespace ladderfall::run_test
