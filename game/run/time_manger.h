#pragma once
// The two clock groups' time scales: pause, the hand's near-stop, the hourglass's slow
// time and the freeze. Nor_mal_time is the world's resting scale, what "resume" goes back to.

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace ladderfall {

class Time_manger : public engine::Component {
public:
    engine::ClockGroupId ScanceTime = engine::ClockGroupId::World;  ///< enemies, projectiles, traps
    engine::ClockGroupId PlayerTime = engine::ClockGroupId::Hero;   ///< the hero
    bool ShaLou = false;      ///< hourglass slow time is on
    bool coldtime = false;    ///< the freeze is on
    float Nor_mal_time = 1;   ///< 1, 0.5 in slow time, 0 in a freeze
    inline static Time_manger* time_Manger = nullptr;

    void onCreate() override;
    void onDestroy() override;

    /// stop: both clocks to 0. Otherwise resume: world to 1 when `full`, else to its resting
    /// scale; the hero to 1.
    void Time_End(bool stop, bool full);
    /// hero and world scales set directly.
    void TimeCtrl(float hero, float world);
    /// false: the hand is rolled out, both clocks nearly stop. true: the hourglass starts
    /// (only the resting scale changes; it takes effect at the next return to rest).
    void Time_Low(bool hourglass);
    /// The freezing card: the world stops, the hero moves on.
    void Time_Cold(bool on);
    /// Back to the resting scales.
    void Time_Normal();

    float worldScale() const;
    float heroScale() const;

private:
    void setScales(float hero, float world);
};

}  // namespace ladderfall
