#pragma once
// One buff card of the silver-coin shop. Standing on it offers its boost (the buy button
// shows); stepping off hides the button. After a purchase every card spins away, slides
// to the room's middle, fades and goes back home, hidden until the next shop floor.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace ladderfall {

class YinCoinBuffCard : public engine::Component {
public:
    inline static YinCoinBuffCard* instance = nullptr;  ///< the card that started last

    int buffLx = 1;                                            ///< 1 max health, 2 speed, 3 attack
    engine::Ref<engine::SpriteRenderer> tubiaoimage;           ///< the card's icon
    std::vector<engine::SpriteRef> buffIcon;                   ///< the three icons
    std::array<engine::Ref<engine::SceneObject>, 3> Buffcard;  ///< all three cards, for the closing
    std::array<engine::Vec3, 3> yuanPos{};                     ///< their home places, handed out as they finish closing

    void onStart() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Every card spins away and goes home hidden.
    void CloseAnim();

private:
    int closed_ = 0;  // home places handed out in this closing
};

}  // namespace ladderfall
