#pragma once
// The flame launcher: every 5 s of game time it plays its shot, whose clip calls Doit to
// drop a fireball just below it.

#include <string>

#include "engine/core/component.h"

namespace ladderfall {

class huoyanfashe : public engine::Component {
public:
    static constexpr float kInterval = 5.0f;

    std::string Huoyan;  ///< editor: the falling fireball's template
    float time = 0;      ///< seconds since the last shot

    /// Drops a fireball 1 unit below; it fades in over 2.5 s and is gone when it has.
    void Doit();

    void onCreate() override;
    void update() override;
};

}  // namespace ladderfall
