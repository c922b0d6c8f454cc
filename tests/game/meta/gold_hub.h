#pragma once
// The hub with a hand-driven advertising service and a date the test sets, and a finger
// that taps the interface where a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/scane_mess.h"
#include "game/services/ad_settings.h"
#include "tests/game/hub/hub_scene.h"
#include "tests/game/run/scripted_rewarded_video.h"

namespace ladderfall::gold_test {

using engine::Vec2;

struct GoldHub {
    std::shared_ptr<ad_test::ScriptedRewardedVideo> ads = std::make_shared<ad_test::ScriptedRewardedVideo>();
    std::string today = "2026/12/24";
    hub_test::Hub hub;
    engine::Engine& e = hub.e;

    /// The hub with `gold` in its gold file, anything else `more` writes, on the test's date.
    template <class More>
    GoldHub(int gold, More&& more)
        : hub([this, gold, &more](Save& save) {
              hub.e.setRewardedVideo(ads);
              save.setToday([this] { return today; });
              save.Save_Data_Gold(gold);
              if (Scane_Mess::Instate) Scane_Mess::Instate->Gold = gold;
              more(save);
          }) {}
    explicit GoldHub(int gold = 0) : GoldHub(gold, [](Save&) {}) {}

    /// The hero comes back to the hub (from a run): the scene is built afresh, on the test's date.
    void reenter() {
        hub.h.load(0);
        Save::Instance->setToday([this] { return today; });
        hub.h.frames(3);
    }

    /// The middle of a widget on the screen.
    Vec2 centre(const engine::SceneObject& o) const {
        Vec2 sum{};
        for (const Vec2 corner : engine::RectTransform::of(const_cast<engine::SceneObject&>(o)).canvasCorners())
            sum = sum + corner;
        return engine::Canvas::canvasToScreen(e, sum * 0.25f);
    }
    /// Shows and is what a finger at its middle touches (nothing over it).
    bool touchable(const engine::SceneObject& control) const {
        if (!control.activeInHierarchy()) return false;
        const engine::Graphic* hit = e.events().raycast(centre(control));
        for (const engine::SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
            if (o == &control) return true;
        return false;
    }
    /// Taps a control as a finger would; a failure when a player could not touch it.
    void tap(const engine::SceneObject& control) {
        EXPECT_TRUE(touchable(control)) << control.name() << " cannot be touched";
        hub.h.tap(centre(control), 1);
        hub.h.frames(1);
    }

    /// The gold as the gold file holds it.
    int goldOnDisk() { return std::stoi(Save::Instance->load_Data_Gold()); }
    int gold() { return Scane_Mess::Instate ? Scane_Mess::Instate->Gold : -1; }

    /// The advert the game is showing is watched to its end, and the reward lands.
    void watchAdvert() {
        const std::string placement = mainPlacementId(nullptr);
        ASSERT_FALSE(ads->shows.empty()) << "no advert was shown";
        ads->watch(placement);
        hub.h.frames(3);
    }
};

}  // namespace ladderfall::gold_test
