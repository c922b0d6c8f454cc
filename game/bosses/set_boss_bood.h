#pragma once
// The boss health bar's frame: the portrait and the bar's colour of the boss now fought.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/bosses/boos_type.h"

namespace ladderfall {

class Set_Boss_Bood : public engine::Component {
public:
    inline static Set_Boss_Bood* Instate = nullptr;  ///< the last one created
    engine::Ref<engine::Image> imageeee;             ///< the boss's portrait
    engine::Ref<engine::Image> XueTiao;              ///< the bar
    engine::Ref<engine::Image> huanchong;            ///< the buffer bar
    std::vector<engine::SpriteRef> TX_sprites;       ///< portrait per boss, by Boos_Type
    std::vector<engine::Color> color;                ///< bar colour per boss, by Boos_Type

    /// The bar image's resting scale inside its boss's bar.
    static constexpr engine::Vec3 kBarScale{10.95582f, 0.5336031f, 1};

    void onCreate() override;
    void onDestroy() override;

    /// The bar image back to its resting scale.
    void Defet();
    /// Portrait and bar colour of the boss; a value that is no boss changes nothing.
    void Set_Image4(Boos_Type type);
};

}  // namespace ladderfall
