#pragma once
// The boss floors. Floor 30: a title card, the Fallen Knight's arrival and, every 20 s
// with 6 chances in 10, his shadow charge of five riders across the room while he is
// away. Floor 40: the bar opens and the Violin Clown's speech begins. A boss floor whose
// boss is missing from the scene still raises its ladder and says what would be there.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bosses/boos_type.h"

namespace ladderfall {

class Fall_manger : public engine::Component {
public:
    inline static Fall_manger* Instance = nullptr;

    static constexpr float kChargeEvery = 20;
    /// The bar frame's x scale when open.
    static constexpr float kBarOpen = 0.36f;

    std::string yueying;                                         ///< template of one shadow rider
    engine::Ref<engine::SceneObject> Yueying_Boold;              ///< the bar frame (carries Set_Boss_Bood)
    engine::Ref<engine::SceneObject> DuoluoBenshen;              ///< the knight (carries Fallknight)
    engine::Ref<engine::SceneObject> BoosMubu;                   ///< the title card
    engine::Ref<engine::Text> Text_mubu, Text_2;                 ///< its two lines
    engine::Ref<engine::Image> Image_S, Image_S2;                ///< its two pictures
    engine::Ref<engine::SceneObject> TYXC;                       ///< the Violin Clown
    float time = 0;                                              ///< seconds since the last charge decision
    std::vector<engine::Ref<engine::SceneObject>> yueying_game;  ///< the riders of this charge
    bool Now_fall = false;                                       ///< the knight's fight is running (his clock ticks)
    bool Fall_Die = false;                                       ///< the knight is dead

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    /// Starts the boss of the floor: DLQS on floor 30, TYXC on floor 40.
    void Start_do_Fall(Boos_Type type);
    /// The shadow charge: the knight fades away, five riders, and he comes back.
    void Start_Do_Shaod();

private:
    void titleCard();
    void knightArrives();
    engine::Sequence charge();
    void spawnRider();
    void knightReturns();
    /// No boss to fight here: the ladder rises and the banner says who will be waiting.
    void noBoss(Boos_Type type);
};

}  // namespace ladderfall
