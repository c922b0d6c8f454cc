#include "game/run/time_manger.h"

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "game/persistence/value_text.h"
#include "game/run/game_manger.h"

namespace ladderfall {

namespace {
// The hand rolled out nearly stops the world and the hero alike.
constexpr float kHandOut = 0.035f;
constexpr float kHourglass = 0.5f;
}  // namespace

void Time_manger::onCreate() { time_Manger = this; }

void Time_manger::onDestroy() {
    if (time_Manger == this) time_Manger = nullptr;
}

void Time_manger::setScales(float hero, float world) {
    engine().clockGroup(PlayerTime).timeScale = hero;
    engine().clockGroup(ScanceTime).timeScale = world;
}

float Time_manger::worldScale() const { return engine().clockGroup(ScanceTime).timeScale; }
float Time_manger::heroScale() const { return engine().clockGroup(PlayerTime).timeScale; }

void Time_manger::Time_End(bool stop, bool full) {
    if (stop)
        setScales(0, 0);
    else
        setScales(1, full ? 1 : Nor_mal_time);
}

void Time_manger::TimeCtrl(float hero, float world) { setScales(hero, world); }

void Time_manger::Time_Low(bool hourglass) {
    if (!hourglass) {
        setScales(kHandOut, kHandOut);
        return;
    }
    // The hourglass only changes what "rest" means; the world slows the next time it is
    // brought back to rest (usually when the hand rolls back in).
    ShaLou = true;
    Nor_mal_time = kHourglass;
}

void Time_manger::Time_Cold(bool on) {
    if (on) {
        Nor_mal_time = 0;
        coldtime = true;
        setScales(1, 0);
        engine().log().write("寒冷之风");
        return;
    }
    coldtime = false;
    Nor_mal_time = 1;
    setScales(1, ShaLou ? kHourglass : 1);
}

void Time_manger::Time_Normal() {
    // An ended run keeps its clocks stopped: the hand rolling in behind the end panel must not restart them.
    if (Game_Manger::game_Manger && Game_Manger::game_Manger->Die_End) return;
    float world = 1;
    if (ShaLou) {
        engine().log().write("沙漏使用了" + floatText(Nor_mal_time));
        world = kHourglass;
    }
    // A running freeze wins over the hourglass: rolling the hand back in must not thaw it.
    if (coldtime) world = Nor_mal_time;
    setScales(1, world);
}

}  // namespace ladderfall
