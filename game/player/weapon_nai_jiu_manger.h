#pragma once
// Durability of the wearing weapons (golden sword, iron axe, shield, staff): 60 uses, and
// the 61st breaks the weapon and puts the starting weapon back in the hero's hand.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace ladderfall {

class WeaponNaiJiuManger : public engine::Component {
public:
    /// The run scene's manager, set on its first frame.
    inline static WeaponNaiJiuManger* instante = nullptr;

    static constexpr int kFullNaiJiu = 60;
    /// The bar's horizontal scale per use left.
    static constexpr float kBarScalePerUse = 0.0167f;

    int NaijiuDu = kFullNaiJiu;          ///< uses left
    engine::Ref<engine::Image> NaiJiuShow;  ///< editor: the durability bar

    /// A fresh wearing weapon: full durability, the bar shown and filled.
    void ReSetNaiJiu();
    /// One use; at zero the weapon breaks (the archer gets the bow back, the knight the plain sword).
    void ReduceNaiJiu();
    /// The bar's length for njd uses left.
    void UpdateShow(int njd);

    void onStart() override;
    void onDestroy() override;
};

}  // namespace ladderfall
