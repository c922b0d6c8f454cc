#pragma once
// The cellar's end panel: when the hero falls it stops the arena and turns the devil progress
// into gold or a devil token, offers one revive for an advert, and leads back to the hub.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class DixiaShi_End : public engine::Component {
public:
    inline static DixiaShi_End* Instace = nullptr;

    engine::Ref<engine::Text> Jiangli_text;    ///< the reward amount
    engine::Ref<engine::Image> Jiangli_Image;  ///< the reward's picture
    std::array<engine::SpriteRef, 2> sprites;  ///< 0 gold, 1 devil token
    engine::Ref<engine::Button> Ad_Do, Exit_button;
    engine::Ref<engine::SceneObject> henggang;  ///< drawn over the advert once the revive is spent
    bool Can_AD = true;
    int Gold_num = 0;

    /// What a fall with devil progress `p` pays.
    struct Reward {
        std::string text;
        int gold = 0;        ///< gold added
        bool token = false;  ///< one devil token instead
    };
    static Reward rewardFor(float p);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// The hero fell: stop the arena, open the panel and pay for the progress so far. Each
    /// fall pays, a fall after the revive included.
    void Start_end();
    /// The advert's reward: three hearts and back to the fight, once a run.
    void RevivePlayer();
    /// The falls this cellar run, the revived one included.
    int falls() const { return falls_; }

private:
    void adPressed();
    void exitPressed();
    int falls_ = 0;
};

}  // namespace ladderfall
