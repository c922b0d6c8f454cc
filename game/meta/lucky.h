#pragma once
// The hub's lucky machine: a pull costs 600 gold, or once a day an advert. The lever goes
// down and back, the reel spins for two seconds and stops, and one prize is drawn from a
// in [0, 100):
//
//   0–86  gold: 200, 300 or 400 (seven in ten), else 600 to 900, in hundreds
//   87–89 one cat food
//   90–96 an epic card (500 gold when owned already)
//   97–99 the luck card (600 gold when owned already)
//
// The advert pull returns when the device's date text changes.

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Lucky : public engine::Component {
public:
    static constexpr int kPullPrice = 600;
    static constexpr float kSpinSeconds = 2;
    static constexpr float kReelDegreesPerSecond = 600;

    bool Can_Lusck = true;  ///< no pull is running
    bool RunStart = false;  ///< the reel is spinning
    engine::Ref<engine::Button> Get_Button, Close_button, Ad_Button;
    engine::Ref<engine::SceneObject> Yaogan;      ///< the lever
    engine::Ref<engine::SceneObject> luck_image;  ///< the reel
    engine::Ref<engine::Image> left_Image, right_image;
    engine::Ref<engine::Text> ChouJiangJi_Text;
    engine::Ref<engine::Image> Card;            ///< the card won
    engine::Ref<engine::SceneObject> meiJinBi;  ///< shown when gold is short
    std::array<engine::SpriteRef, 4> sprites;   ///< gold, epic card, cat food, luck card
    engine::Color huang{0.96f, 0.75f, 0.26f, 1}, zong{0.55f, 0.35f, 0.2f, 1}, zi{0.66f, 0.36f, 0.86f, 1},
        lv{0.35f, 0.7f, 0.3f, 1};

    void onStart() override;
    void onEnable() override;
    void update() override;

    /// The gold pull: refused while a pull or an advert runs, or short of gold.
    void Pull_Pressed();
    /// The advert pull.
    void Ad_Pressed();
    /// The advert's reward: a pull, and today's advert pull used.
    void GrantAdSpin();
    /// Closes the machine unless a pull or an advert runs.
    void Close_Pressed();
    void StartLuckly();
    void Get_Item();

private:
    engine::Sequence Wait_Stop();
    void leverDown();
    void showPrize(std::size_t sprite, const std::string& text, engine::Color colour);
    bool bound_ = false;
};

}  // namespace ladderfall
