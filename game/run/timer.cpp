/*
 * Runs two separate counts: seconds added up frame by frame for the display, and a tween that
 * deals a card whenever it completes. onStart begins the first fill; each completion empties the
 * bar, may add a card to the hand and begins the next fill, so the cycle keeps itself going. The
 * seconds are static and outlive the component, so leaving for the hub has to clear them.
 */
#include "game/run/timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "game/cards/card_manger.h"
#include "game/run/end_total.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

namespace {
constexpr float kBarFull = 5.55f;  // the bar's horizontal scale across its frame
constexpr float kBarSeconds = 60;
}  // namespace

std::string Timer::clockText(float seconds) {
    const float whole = std::floor(seconds);
    const long total = static_cast<long>(whole);
    const int ms = static_cast<int>((seconds - whole) * 1000);
    char text[32];
    // Hours are not wrapped into days: 90000 s reads "25:00:00.000". Milliseconds are truncated,
    // not rounded.
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%03d", total / 3600, total % 3600 / 60, total % 60, ms);
    return text;
}

Card_Ctrl Timer::drawCard(engine::Engine& engine) {
    const Scane_Mess* mess = Scane_Mess::Instate;
    // The pool is built when a climb starts; before the first one, an attack card.
    if (!mess || mess->Can_card_list.empty()) return Card_Ctrl::Att_Card;
    const auto& pool = mess->Can_card_list;
    const Card_Ctrl kind =
        pool[static_cast<std::size_t>(engine.random().range(0, static_cast<int>(pool.size())))].card_type;
    return kind == Card_Ctrl::Go_next ? Card_Ctrl::Att_Card : kind;
}

void Timer::onStart() {
    timeline = object().get<engine::Clock>();
    Now_Start();
}

void Timer::update() {
    // Without a clock on its own object the timer counts the engine's frame time.
    timeSpend += timeline ? timeline->deltaTime() : engine().time().deltaTime;
    timmm = timeSpend;
    const float whole = std::floor(timeSpend);
    const long total = static_cast<long>(whole);
    hour = static_cast<int>(total / 3600);
    minute = static_cast<int>(total % 3600 / 60);
    second = static_cast<int>(total % 60);
    millisecond = static_cast<int>((timeSpend - whole) * 1000);
    if (text_timeSpend) text_timeSpend->text = clockText(timeSpend);
}

void Timer::Now_Start() {
    if (!jindu) return;
    // A second call would otherwise leave two fills running, each dealing its own card.
    bar_.kill();
    // The bar fills evenly, so its length reads as the time to the next card.
    bar_ = engine::tweenScaleX(*jindu, kBarFull, kBarSeconds).setEase(engine::Ease::Linear).onComplete([this] {
        barFull();
    });
}

void Timer::barFull() {
    jindu->transform().setLocalScale({0, jindu->transform().localScale().y, jindu->transform().localScale().z});
    // A fallen hero is dealt nothing while his summary is up.
    const bool fallen = End_Total::end_total && End_Total::end_total->ended();
    Card_Manger* hand = Card_Manger::Instance;
    // Needs room for one more card. With a full hand this minute's card is lost, not saved up, and
    // the bar restarts all the same.
    if (hand && !fallen && hand->cardCount() <= Card_Manger::kMaxCards - 1) hand->Add_Card(drawCard(engine()), false);
    Now_Start();
}

void Timer::leaveForHub(engine::Engine& engine) {
    timeSpend = 0;
    if (Time_manger::time_Manger) {
        // Passing full as true sets the world to 1 even if the hourglass or a freeze has lowered
        // its resting scale.
        Time_manger::time_Manger->Time_End(false, true);
    } else {
        engine.worldClock().timeScale = 1;
        engine.heroClock().timeScale = 1;
    }
    engine.loadScene(kHubScene);
}

}  // namespace ladderfall
