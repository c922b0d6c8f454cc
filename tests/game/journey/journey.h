#pragma once
// A player's hands on the real main run, headless: taps, a thumb on the stick and card
// drags at screen positions, through the engine's input as the window delivers them, and
// the looks a player takes at the screen (what shows and can be touched, where the hero
// stands, how fast the world runs).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/services/debug_log.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "game/cards/card.h"
#include "game/cards/card_manger.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/scenes/scenes.h"
#include "tests/game/journey/hand_mend.h"

namespace journey {

using engine::Vec2;
using engine::Vec3;

// Fingers of their own: the mouse stays out of it.
inline constexpr int kTapFinger = 1;
inline constexpr int kStickFinger = 2;
inline constexpr int kCardFinger = 3;
// The run's clocks while the hand is rolled out.
inline constexpr float kRolledOutScale = 0.035f;

class Hands {
public:
    explicit Hands(std::uint64_t seed) : h(config(seed)) {
        static const bool published = [] {
            engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
                engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
            return true;
        }();
        (void)published;
        e.setRewardedVideo(std::make_shared<engine::DesktopRewardedVideo>(e));
        ladderfall::registerScenes(e);
    }

    engine::Harness h;
    engine::Engine& e = h.engine();

    static ladderfall::View_manger* view() { return ladderfall::View_manger::Instace; }
    static ladderfall::Card_Manger* hand() { return ladderfall::Card_Manger::Instance; }
    static ladderfall::Player* hero() { return ladderfall::Player::Instace; }
    static ladderfall::Game_Manger* run() { return ladderfall::Game_Manger::game_Manger; }
    static engine::SceneObject* toggle() {
        return hand() && hand()->Card_rool_out ? &hand()->Card_rool_out->object() : nullptr;
    }

    /// The middle of a widget on the screen.
    Vec2 centre(const engine::SceneObject& o) const {
        Vec2 sum{};
        for (const Vec2 corner : engine::RectTransform::of(const_cast<engine::SceneObject&>(o)).canvasCorners())
            sum = sum + corner;
        return engine::Canvas::canvasToScreen(e, sum * 0.25f);
    }
    Vec2 onScreen(Vec3 world) { return engine::Canvas::worldToScreen(e, world); }

    /// Shows and is what a finger at its middle would touch (no panel over it).
    bool touchable(const engine::SceneObject* control) const {
        if (!control || !control->activeInHierarchy()) return false;
        const engine::Graphic* hit = e.events().raycast(centre(*control));
        for (const engine::SceneObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
            if (o == control) return true;
        return false;
    }

    /// Taps a control a player can touch; false (and a failure) when it cannot be touched.
    bool tap(const engine::SceneObject* control, const std::string& what) {
        EXPECT_TRUE(touchable(control)) << what << " cannot be touched";
        if (!touchable(control)) return false;
        h.tap(centre(*control), kTapFinger);
        return true;
    }

    /// The stick the hero is steered with, the one that shows.
    engine::SceneObject* stick() const {
        if (!view()) return nullptr;
        for (engine::SceneObject* o : {view()->Fix_Joy.get(), view()->Joy.get()})
            if (o && o->activeInHierarchy()) return o;
        return nullptr;
    }

    /// A thumb on the stick, pushed all the way in a direction, for a while.
    void push(Vec2 direction, double seconds) {
        engine::SceneObject* s = stick();
        ASSERT_TRUE(touchable(s)) << "the stick cannot be touched" << (s ? s->name() : "none") << " hit "
                                  << (s && e.events().raycast(centre(*s))
                                          ? e.events().raycast(centre(*s))->object().name()
                                          : "none")
                                  << " floor " << run()->Now_Level << " die " << run()->Die_End;
        const Vec2 at = centre(*s);
        const Vec2 reach{engine::RectTransform::of(*s).size.x * 0.5f * engine::Canvas::scaleFactor(e), 0};
        e.input().pointerDown(kStickFinger, at);
        h.frames(1);
        e.input().pointerMove(kStickFinger, at + direction * reach.x);
        h.seconds(seconds);
        e.input().pointerUp(kStickFinger, at + direction * reach.x);
        h.frames(1);
    }

    /// Walks the hero toward a world point until he is within `near` of it (or time runs out,
    /// or he falls on the way: the end panel then covers the stick). Near the goal the pushes
    /// shorten, as a thumb's do, so that he does not step over it back and forth.
    void walkTo(Vec3 goal, float near, double patience = 8) {
        double pace = 0;  // world units per second of push, from the last full one
        for (double t = 0; t < patience && !(run() && run()->Die_End);) {
            const Vec3 from = hero()->transform().position();
            const Vec3 d = goal - from;
            const Vec2 way{d.x, d.y};
            if (way.length() < near) return;
            const double step = pace > 0 ? std::clamp(0.7 * way.length() / pace, 1.0 / 60, 0.2) : 0.2;
            push(way / way.length(), step);
            t += step + 0.05;
            const Vec3 moved = hero()->transform().position() - from;
            if (step >= 0.2 && Vec2{moved.x, moved.y}.length() > 0.05f) pace = Vec2{moved.x, moved.y}.length() / step;
        }
    }

    /// Down on a card, up in steps to a screen point, a moment held there, and let go.
    void dragCard(const engine::SceneObject& card, Vec2 to) {
        const Vec2 from = centre(card);
        e.input().pointerDown(kCardFinger, from);
        h.frames(1);
        for (int i = 1; i <= 12; ++i) {
            e.input().pointerMove(kCardFinger, from + (to - from) * (static_cast<float>(i) / 12));
            h.frames(1);
        }
        h.frames(4);
        e.input().pointerUp(kCardFinger, to);
        h.frames(1);
    }

    /// The middle of the bin's picture on the left, above the fan's cancel line, where a card
    /// is thrown away (it takes any card let go within 300 by 600 reference pixels of the
    /// lower-left corner).
    Vec2 bin() const { return engine::Canvas::canvasToScreen(e, engine::Canvas::referenceToCanvas({150, 400})); }

    /// The hand is out and its toggle has gone: the player can no longer roll it in.
    static bool handLocked() { return hand() && hand()->Now_Roll_Out && !(toggle() && toggle()->activeInHierarchy()); }
    /// The movement and fight controls are gone while the hand is not out.
    static bool controlsLocked() {
        return hand() && !hand()->Now_Roll_Out && view() && view()->Att && !view()->Att->activeInHierarchy() &&
               !(view()->Bow_Att_Joy && view()->Bow_Att_Joy->activeInHierarchy());
    }

    /// What a player sees while the run goes on: the stick, the attack button (or the aim
    /// stick of a ranged weapon), the sprint button, the hand's toggle and pause can all be
    /// touched, and the world runs at `worldScale` with the hero at full speed. A caller that
    /// has noted the toggle's absence already leaves it out.
    void expectPlaying(const std::string& step, float worldScale = 1, bool withToggle = true) {
        SCOPED_TRACE(step);
        ASSERT_NE(view(), nullptr);
        EXPECT_TRUE(touchable(stick())) << "the stick";
        const bool ranged = view()->Bow_Att_Joy && view()->Bow_Att_Joy->activeInHierarchy();
        EXPECT_TRUE(ranged ? touchable(view()->Bow_Att_Joy.get()) : touchable(view()->Att.get())) << "attack";
        EXPECT_TRUE(touchable(view()->Move_Supper.get())) << "sprint";
        if (withToggle) {
            EXPECT_TRUE(touchable(toggle())) << "the hand's toggle";
        }
        EXPECT_TRUE(view()->Stop_Button && touchable(&view()->Stop_Button->object())) << "pause";
        EXPECT_FALSE(hand()->Now_Roll_Out);
        EXPECT_FLOAT_EQ(e.worldClock().timeScale, worldScale);
        EXPECT_FLOAT_EQ(e.heroClock().timeScale, 1);
    }

    /// The hero answers the stick: a push moves him (away from whichever wall is nearer).
    void expectMoves(const std::string& step) {
        SCOPED_TRACE(step);
        const Vec3 before = hero()->transform().position();
        const Vec2 away = before.x > 0 ? Vec2{-1, 0} : Vec2{1, 0};
        push(away, 0.4);
        EXPECT_GT(std::abs(hero()->transform().position().x - before.x), 0.3f) << "the hero did not move";
    }

    void expectNoErrors() {
        for (const auto& line : h.log()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
    }

private:
    static engine::EngineConfig config(std::uint64_t seed) {
        engine::EngineConfig c;
        c.seed = seed;
        return c;
    }
};

}  // namespace journey
