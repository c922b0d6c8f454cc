#pragma once
// The hero in the hub: his own trigger meets the characters (colliders tagged "MainCtiy")
// and raises the flag of the one he stands by, which the interact button reads.

#include "engine/core/component.h"

namespace ladderfall {

class Player_main_Ctiy : public engine::Component {
public:
    inline static bool Now_Take = false;      ///< at the king
    inline static bool CBqs = false;          ///< at the castle knight
    inline static bool mushi = false;         ///< at the priest
    inline static bool Xiaomiaomiao = false;  ///< at the kitten

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Lowers every character flag (a fresh process, or a test).
    static void resetFlags();

private:
    void setFlag(engine::Collider& other, bool raised);
};

}  // namespace ladderfall
