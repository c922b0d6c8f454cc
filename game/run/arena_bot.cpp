#include "game/run/arena_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/enemy_life.h"
#include "game/hub/view_manger.h"
#include "game/player/player.h"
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

using engine::Vec2;

// How near each kind's blow reaches the hero's middle from its own. A swing starts within
// 1.0 and its volume lands a little past that; the spear is thrust from 1.6 and its head
// reaches past the blade's 1.5.
constexpr float kSwingStart = 1.0f, kSwingReach = 1.3f;
constexpr float kSpearStart = 1.6f, kSpearReach = 1.9f;
constexpr float kBurstReach = 0.8f;   // the small one bursts on touch, and runs fast
constexpr float kBodyReach = 0.6f;    // what only hurts from afar, or by touch
constexpr float kReadyMargin = 0.1f;  // kept past where a raised shield's swing starts
constexpr float kSwingBand = 0.85f;   // a level swing misses a hero this far above or below
constexpr float kBackOff = 0.3f;      // kept past a swinging enemy's reach
constexpr float kGuardCost = 1.0f;    // a raised shield toward him counts as this much farther
constexpr float kStep = 0.8f;         // how far ahead each way is weighed
constexpr float kSprintReach = 3.5f;  // about what the sprint carries him
constexpr float kSprintHold = 0.45f;  // seconds the sprint's way is held
constexpr float kWalkHold = 0.15f;    // and a walk's
constexpr float kBullBody = 0.9f;     // its body's touch, at a standstill
constexpr float kBullRun = 2.0f;      // kept from it while it runs
constexpr float kBullWatch = 3.2f;    // a bull winding up this near runs at him
constexpr int kWays = 16;
// A fireball's line: it hurts within about this much either side of its way (its own size
// and half the hero's), and is watched from this far off; nearer than the last, the sprint.
constexpr float kFireHalf = 0.65f;
constexpr float kFireWatch = 3.0f;
constexpr float kFireSprint = 1.8f;
// Where the hero stands in the pit, kept off its walls.
constexpr Vec2 kPitMin{-4.7f, -2.4f}, kPitMax{4.2f, 1.7f};

Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }

bool isIn(const engine::SceneObject& o, const char* state) {
    const auto* animator = o.get<engine::Animator>();
    return animator && animator->isInState(state);
}

/// Outside the pit's floor by this much (0 inside).
float offPit(Vec2 p) {
    const float dx = std::max({kPitMin.x - p.x, p.x - kPitMax.x, 0.0f});
    const float dy = std::max({kPitMin.y - p.y, p.y - kPitMax.y, 0.0f});
    return dx + dy;
}
}  // namespace

struct ArenaBot::Foe {
    engine::SceneObject* object;
    Vec2 at;
    float start = kSwingStart;  // its swing starts this near
    float reach = kSwingReach;  // and lands this near
    bool melee = true;          // it swings at the hero from close by
    bool strikable = true;      // a blow does harm now
    bool swinging = false;      // its swing is under way
    bool spent = false;         // swung, and not ready to swing again yet
    bool guarded = false;       // a shield raised toward the hero
    bool windingUp = false;     // a bull about to charge
    float cost = 0;             // extra distance when choosing whom to strike

    /// How near the hero may stand to it now; 0 while anywhere is safe.
    float keep() const {
        if (!melee || swinging) return reach + (swinging ? kBackOff : 0);
        // A raised shield takes the blow without being thrown back: a step back before its swing.
        if (guarded && !spent) return start + kReadyMargin;
        return 0;
    }
};

std::vector<ArenaBot::Foe> ArenaBot::foesOf(AutoplayBot& bot, const std::vector<engine::SceneObject*>& enemies,
                                            Vec2 me) {
    using Kind = AutoplayBot::Kind;
    std::vector<Foe> foes;
    std::unordered_map<const engine::SceneObject*, Vec2> seen;
    for (engine::SceneObject* o : enemies) {
        const AutoplayBot::Known k = bot.classify(*o);
        if (k.kind == Kind::Note) continue;
        Foe f{o, flat(o->transform().position())};
        switch (k.kind) {
            case Kind::Spear:
                f.start = kSpearStart;
                f.reach = kSpearReach;
                break;
            case Kind::Small:
                f.reach = kBurstReach;
                f.melee = false;
                break;
            case Kind::Caster:
                f.reach = kBodyReach;
                f.melee = false;
                break;
            case Kind::Ghost:
                // Its pulse only slows; while it pulses a blow goes through it.
                f.reach = kBodyReach;
                f.melee = false;
                f.strikable = static_cast<const Emeny_Ghost&>(*k.component).CanInjurd;
                break;
            case Kind::Bull: {
                // It paws the ground, runs at where the hero stood as it set off, then stands
                // a moment, its body still hurting to touch: the time to strike it.
                f.melee = false;
                f.reach = kBodyReach;
                const auto was = bullAt_.find(o);
                if (isIn(*o, "windup")) {
                    f.windingUp = true;
                    f.reach = kBullBody;
                } else if (isIn(*o, "charge")) {
                    const bool running = was != bullAt_.end() && (f.at - was->second).length() > 1e-3f;
                    f.reach = running ? kBullRun : kBullBody;
                    f.strikable = !running;
                }
                seen[o] = f.at;
                break;
            }
            case Kind::Shield: {
                const auto& bearer = static_cast<const Dun_Enemy&>(*k.component);
                f.guarded = bearer.NowDun && bearer.transform().localScale().x * (me.x - f.at.x) > 0;
                if (f.guarded) f.cost = kGuardCost;
                break;
            }
            default:
                break;
        }
        if (f.melee)
            if (const auto* life = o->get<EnemyLife>()) {
                f.swinging = life->animator && life->animator->isInState("attack");
                // A swing sweeps level in front of the swinger: well above or below it, nothing
                // reaches him but a spear, which turns to him.
                if (f.start == kSwingStart && std::abs(me.y - f.at.y) > kSwingBand) f.swinging = false;
                f.spent = !life->CandoAtt && !f.swinging;
            }
        // Thrown against a wall it is out of the blade's reach (and a spear still reaches out).
        if (offPit(f.at) > 0.4f) f.strikable = false;
        foes.push_back(f);
    }
    bullAt_ = std::move(seen);
    return foes;
}

float ArenaBot::clearance(const AutoplayBot& bot, const std::vector<Foe>& foes, Vec2 p) {
    float c = std::numeric_limits<float>::max();
    for (const Foe& f : foes)
        if (const float keep = f.keep(); keep > 0) c = std::min(c, (p - f.at).length() - keep);
    for (const AutoplayBot::Danger& d : bot.dangers_) c = std::min(c, (p - d.at).length() - d.radius);
    return c - 2 * offPit(p);
}

Vec2 ArenaBot::roomiest(const AutoplayBot& bot, const std::vector<Foe>& foes, Vec2 me, float ahead) {
    Vec2 way{};
    float room = -std::numeric_limits<float>::max();
    for (int i = 0; i < kWays; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kWays;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const Vec2 p = me + dir * ahead;
        // A little toward the pit's middle, where there is room to turn.
        const float c = clearance(bot, foes, p) - 0.05f * p.length();
        if (c > room) {
            room = c;
            way = dir;
        }
    }
    return way;
}

bool ArenaBot::fight(AutoplayBot& bot, const std::vector<engine::SceneObject*>& enemies,
                     const std::vector<engine::SceneObject*>& hazards, Vec2 me, engine::SceneObject*& target) {
    target = nullptr;
    View_manger* view = View_manger::Instace;
    if (!view || !Player::Instace) return false;
    const std::vector<Foe> foes = foesOf(bot, enemies, me);

    // Whom to strike: the nearest, a raised shield counting as farther (a card goes past it,
    // and the others fall quicker).
    float best = std::numeric_limits<float>::max();
    for (const Foe& f : foes) {
        if (!f.strikable) continue;
        if (const float rank = (f.at - me).length() + f.cost; rank < best) {
            best = rank;
            target = f.object;
        }
    }

    // A way out is held a moment (the sprint's to its end), against turning back and forth.
    if (wayFor_ > 0) {
        wayFor_ -= bot.engine().time().deltaTime;
        bot.steer(way_);
        return true;
    }
    // Fireballs on their way to him (a mage throws three, a unit apart): across their lines,
    // to the side that no line crosses (they fly faster than he walks, so backing away only
    // meets them later); too close for that, the sprint.
    struct Line {
        Vec2 from, dir;
    };
    std::vector<Line> lines;
    float soonest = std::numeric_limits<float>::max();
    Vec2 threat{};
    for (engine::SceneObject* o : hazards) {
        if (bot.classify(*o).kind != AutoplayBot::Kind::Fireball) continue;
        const engine::Vec3 up = o->transform().up();
        const Vec2 dir = Vec2{up.x, up.y} * (1 / std::max(Vec2{up.x, up.y}.length(), 1e-3f));
        const Line line{flat(o->transform().position()), dir};
        lines.push_back(line);
        const Vec2 rel = me - line.from;
        const float along = rel.x * dir.x + rel.y * dir.y;
        const float across = rel.x * dir.y - rel.y * dir.x;
        if (along < -kFireHalf || along > kFireWatch || std::abs(across) > kFireHalf || along >= soonest) continue;
        soonest = along;
        threat = dir;
    }
    if (!lines.empty() && soonest < kFireWatch) {
        // Of the two ways across, the one whose place a step off is clear of every line.
        const auto crossed = [&lines](Vec2 p) {
            int n = 0;
            for (const Line& l : lines) {
                const Vec2 rel = p - l.from;
                const float along = rel.x * l.dir.x + rel.y * l.dir.y;
                if (along > -kFireHalf && std::abs(rel.x * l.dir.y - rel.y * l.dir.x) < kFireHalf) ++n;
            }
            return n;
        };
        const Vec2 right{threat.y, -threat.x};
        const float reach = soonest < kFireSprint ? kSprintReach * 0.5f : kStep;
        const auto cost = [&](Vec2 w) { return crossed(me + w * reach) * 10 + (offPit(me + w * reach) > 0 ? 5 : 0); };
        const Vec2 away = cost(right) <= cost(right * -1.0f) ? right : right * -1.0f;
        if (soonest < kFireSprint && view->Can_Jump && bot.touchable(view->Move_Supper.get())) {
            way_ = away * 3.0f;
            wayFor_ = kSprintHold;
            bot.steer(way_);
            bot.tap(view->Move_Supper.get());
            return true;
        }
        bot.steer(away * 3.0f);
        return true;
    }

    // Standing in a trap's reach or a charge's line: the bot's own way out comes first.
    bool inDanger = false, flee = false;
    bot.dangerPush(me, 0, inDanger, flee);
    if (inDanger) return false;

    // A bull winding up runs at where he stands when it sets off: across its line, so the run
    // ends where he no longer is.
    for (const Foe& f : foes) {
        if (!f.windingUp || (f.at - me).length() > kBullWatch) continue;
        const Vec2 line = me - f.at;
        const float length = std::max(line.length(), 1e-3f);
        const Vec2 across{-line.y / length, line.x / length};
        const bool first = clearance(bot, foes, me + across * kStep) >= clearance(bot, foes, me - across * kStep);
        bot.steer((first ? across : across * -1.0f) * 3.0f);
        return true;
    }

    // Inside a swing's reach, a raised shield's or a body's: the sprint, which no blow hurts,
    // through the roomiest way out; while it cools down, the walk.
    if (clearance(bot, foes, me) >= 0) return false;  // the approach and the blows are the bot's
    if (view->Can_Jump && bot.touchable(view->Move_Supper.get())) {
        way_ = roomiest(bot, foes, me, kSprintReach) * 3.0f;
        wayFor_ = kSprintHold;
        bot.steer(way_);
        bot.tap(view->Move_Supper.get());
        return true;
    }
    way_ = roomiest(bot, foes, me, kStep) * 3.0f;
    wayFor_ = kWalkHold;
    bot.steer(way_);
    return true;
}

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
