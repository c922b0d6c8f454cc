#pragma once
// The priest's redemption: raising the hero's maximum health by one heart for gold, up to
// ten. The price rises with the health: 555 from 3 and from 4, 666 from 5, 800 from 6,
// 1500 from 7, 2000 from 8 and 555 again for the last heart from 9. The new maximum is
// stored at once and taken by the hero when he next starts.

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class JinxingJiuShuPanel : public engine::Component {
public:
    engine::Ref<engine::Button> yes, close, chacha;
    engine::Ref<engine::Text> tipText;
    /// Heart pictures by number of hearts, 0 to 10.
    std::array<engine::SpriteRef, 11> HP;
    engine::Ref<engine::Image> xsHp;      ///< the maximum now
    engine::Ref<engine::Image> xsNextHp;  ///< the maximum after the upgrade
    int maxhp1 = 3;                       ///< the maximum as last read
    int nowNeedGold1 = 555;               ///< the price of the next heart
    int jbNum = 555;
    bool isSucess = false;  ///< the last press bought a heart

    /// The cap: no heart is sold past it.
    static constexpr int kMaxHearts = 10;

    void onStart() override;
    /// Shown again, it offers the next heart afresh.
    void onEnable() override;

    /// The price of the heart after `maxhp` (also kept in jbNum).
    int Get_Mushi_GOld(int maxhp);
    void updateXinNum(int num);
    /// Re-reads the maximum health and shows the offer.
    void cxShow();
    void closePanel();
    /// The yes button: after a purchase it only shows the next offer; otherwise it buys.
    void Yes();

private:
    int storedMaxHp();
    void showOffer();
    bool started_ = false;
};

}  // namespace ladderfall
