#pragma once
// A breakable jar. Struck by anything that hurts enemies, it pays 1 to 3 silver coins,
// shows them in a popup that rises 0.8 units, breaks and goes.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/enemies/enemy.h"

namespace ladderfall {

class Pingzi : public Enemy {
public:
    static constexpr float kRise = 0.8f;
    static constexpr float kRiseTime = 0.6f;

    engine::Ref<engine::SceneObject> yinbiShow;  ///< editor: the popup; text on its first child's first child
    float Upgaodu = 0;                           ///< the popup's top

    /// Breaks the jar and pays out.
    void Injurd(int num, bool isCard) override;
    /// A jar has no death of its own.
    void Destory_Enemy() override {}
    /// The breaking clip's end: the jar fades out.
    void suiAnimEnd();

    void onCreate() override;
    void onEnable() override;
    void onStart() override;

private:
    bool broken_ = false;
};

}  // namespace ladderfall
