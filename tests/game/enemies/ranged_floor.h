#pragma once
// A floor for the ranged and special kinds: the hero at the origin, the run's tally and
// manager, and enemies built the way the floor generator builds them (clock, animator,
// sprite, the kind's component).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/headless/harness.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/prefs.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/total.h"

namespace ladderfall::ranged_test {

using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

struct Floor {
    engine::Harness harness;
    engine::Engine& e = harness.engine();
    Total& total = e.create("Total").add<Total>();
    Game_Manger& manger = e.create("Game").add<Game_Manger>();
    SceneObject& heroObject = e.create("Hero");
    Player& hero = heroObject.add<Player>();
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
    std::shared_ptr<engine::AnimatorController> gearController = std::make_shared<engine::AnimatorController>();

    Floor() {
        heroObject.setTag("Player");
        controller->addTrigger("Att").addBool("Run").addState("Idle", nullptr);
        gearController->addBool("Att").addBool("Run").addState("Idle", nullptr);  // the gear grinds while a flag holds
        e.addTemplate("Puff", [](SceneObject&) {});
        harness.frames(1);
        hero.Heath = 20;
    }

    ~Floor() {
        for (const auto& line : harness.log())
            if (line.find("Exception in") != std::string::npos) ADD_FAILURE() << line;
    }

    // A body the hero's blows and the enemies' volumes can meet.
    void solidHero() {
        heroObject.add<engine::Rigidbody>(engine::BodyType::Kinematic);
        heroObject.add<engine::BoxCollider>();
    }

    template <class Kind>
    Kind& spawn(Vec3 at, std::function<void(Kind&)> setUp = {}, bool gear = false) {
        const std::string name = "Kind" + std::to_string(++made_);
        e.addTemplate(name, [this, setUp, gear](SceneObject& root) {
            root.setTag("Emeny");
            root.add<engine::SpriteRenderer>();
            root.add<engine::Clock>(engine::ClockGroupId::World);
            root.add<engine::Animator>(gear ? gearController : controller);
            auto& kind = root.add<Kind>();
            kind.Over = "Puff";
            if (setUp) setUp(kind);
        });
        auto& kind = *e.instantiate(name, at).template get<Kind>();
        harness.frames(1);
        return kind;
    }

    int silver() const { return e.prefs().getInt("yinCoinNum"); }
    static float x(const engine::Component& c) { return c.transform().position().x; }

private:
    int made_ = 0;
};

}  // namespace ladderfall::ranged_test
