/*
 * A timer in update decides when the knight may speak and hands one random set of lines to the
 * bubble, which plays them by itself. Apart from that, the trigger pair fades the talk hint as the
 * hero comes and goes; the two paths share no state.
 */
#include "game/hub/knight.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/small_take.h"

namespace ladderfall {

namespace {
constexpr float kEvery = 10;  // seconds between chances to talk
const std::array<std::vector<std::string>, 6> kLines{{{"一个好的骑士", "要有一套强大的卡组"},
                                                      {"冲冲冲", "为了更高的层次"},
                                                      {"你真是一个优秀的骑士"},
                                                      {"得分真高啊"},
                                                      {"我的剑好久没有磨炼了"},
                                                      {"或许应该把剑插到火堆里试试"}}};
}  // namespace

void Knight::onStart() { Player = engine().findWithTag("Player"); }

void Knight::update() {
    timer_ += engine().time().deltaTime;
    if (timer_ < kEvery) return;
    // Cleared before the roll below, so a failed roll also costs a full ten seconds.
    timer_ = 0;
    engine::Random& random = engine().random();
    if (random.range(0, 10) > 4) return;
    const auto& lines = kLines[static_cast<std::size_t>(random.range(0, static_cast<int>(kLines.size())))];
    // The longest sets have two lines, 0.2 + 2 × 2.5 = 5.2 s in the bubble, so one speech ends
    // before the next chance comes.
    if (bubble) bubble->Take_Smting(lines);
}

void Knight::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    if (hint) engine::tweenFade(*hint, 0.8f, 1);
    if (hintText) engine::tweenFade(*hintText, 0.8f, 0.6f);
}

void Knight::onTriggerExit(engine::Collider& other) {
    if (other.object().tag() != "Player") return;
    if (hint) engine::tweenFade(*hint, 0, 0.2f);
    if (hintText) engine::tweenFade(*hintText, 0, 0.2f);
}

}  // namespace ladderfall
