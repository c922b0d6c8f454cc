#include "game/run/arena_bot.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/run/autoplay_bot.h"
#include "game/run/dixiashi_end.h"
#include "game/run/end_total.h"

namespace ladderfall {

namespace {
constexpr float kAdvertPatience = 20;  // a requested advert loads and plays within this
constexpr float kOpen = 0.99f;         // the panel has grown in

bool open(const engine::Component& panel) {
    return panel.object().activeInHierarchy() && panel.transform().localScale().x >= kOpen;
}
}  // namespace

bool ArenaBot::play(AutoplayBot& bot) {
    if (End_Total* summary = End_Total::end_total; summary && summary->ended()) return playSummary(bot, *summary);
    if (DixiaShi_End* end = DixiaShi_End::Instace) return playCellarEnd(bot, *end);
    return false;
}

bool ArenaBot::playSummary(AutoplayBot& bot, End_Total& summary) {
    if (summary_.get() != &summary) {
        // One fall ends a time trial: its summary is counted once.
        summary_ = &summary;
        ++bot.deaths;
        reading_ = 0;
        homeTapped_ = false;
    }
    bot.steer({});
    reading_ += bot.engine().time().unscaledDeltaTime;
    if (homeTapped_ || reading_ < kReadFor || !open(summary) || !summary.Exit_button) return true;
    // The gold for the time held out is paid; home by the panel's own way out.
    homeTapped_ = bot.tap(&summary.Exit_button->object());
    return true;
}

bool ArenaBot::playCellarEnd(AutoplayBot& bot, DixiaShi_End& end) {
    if (cellar_.get() != &end) {
        cellar_ = &end;
        cellarFalls_ = 0;
        reviveAsked_ = false;
    }
    if (end.falls() > cellarFalls_) {
        bot.deaths += end.falls() - cellarFalls_;
        cellarFalls_ = end.falls();
        reading_ = 0;
        advertWait_ = 0;
        homeTapped_ = false;
    }
    // No fall to answer, or revived and back in the fight as the panel shrinks away.
    if (cellarFalls_ == 0 || !end.object().activeInHierarchy() || end.transform().localScale().x < 0.01f) return false;
    bot.steer({});
    const float dt = bot.engine().time().unscaledDeltaTime;
    reading_ += dt;
    if (reviveAsked_) {
        advertWait_ += dt;
        if (bot.watchAdvert()) return true;
    }
    if (homeTapped_ || reading_ < kReadFor || !open(end)) return true;
    // The first fall: three hearts again for an advert, once a run. The bar over the button
    // says it is spent.
    const bool offered = end.Ad_Do && !(end.henggang && end.henggang->activeInHierarchy());
    if (!reviveAsked_ && offered && bot.tap(&end.Ad_Do->object())) {
        reviveAsked_ = true;
        reviveFall_ = cellarFalls_;
        advertWait_ = 0;
        return true;
    }
    // This fall's advert: granted, the panel shrinks and the fight goes on; still loading, a
    // while more.
    if (reviveAsked_ && reviveFall_ == cellarFalls_ && (!offered || advertWait_ < kAdvertPatience)) return true;
    if (end.Exit_button) homeTapped_ = bot.tap(&end.Exit_button->object());
    return true;
}

}  // namespace ladderfall
