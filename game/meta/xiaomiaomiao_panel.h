#pragma once
// The kitten's panel: how much cat food the player holds, the kitten's hearts (counted in
// halves, seven whole hearts win it as a pet), feeding, the day's advert for one more
// food, and once the kitten is won the switch that has it follow the hero.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/services/rewarded_ad_link.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace ladderfall {

class XiaomiaomiaoPanel : public engine::Component, public RewardedAdPanel {
public:
    inline static XiaomiaomiaoPanel* instance = nullptr;
    /// The kitten has been won (fourteen half hearts).
    inline static bool jiesuo = false;
    /// The stored follow flag, as the panel last read it.
    inline static bool gensui = false;

    /// Half hearts that win the kitten.
    static constexpr int kWonAt = 14;

    engine::Ref<engine::Button> adButton, eatFoodButton, closeButton;
    engine::Ref<engine::Text> tipText, foodNumText, buttonText, AdButtonText;
    int foodNum = 0;
    std::vector<engine::Ref<engine::Image>> xinImg;
    engine::SpriteRef kongXin, banXin, shiXin;
    engine::Ref<engine::SceneObject> heng;  ///< laid over the advert button once today's is used

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    /// Each time the panel grows open it shows the store as it is now.
    void update() override;

    /// Adds s to the stored cat food (wherever the food comes from: a floor, the lucky
    /// machine, an advert); foodNum is not touched until loadFood.
    static void AddMaoliang(int s);
    /// Reads the stored cat food into foodNum and shows it.
    int loadFood();
    /// Shows the hearts for xin half hearts, stores them, and at seven hearts wins the kitten.
    void updateXinShow(int xin);
    /// Marks the advert button used when today's advert has been watched.
    void UpDataView();
    void closeMaopanel();

    void onAdLoadFailed(const std::string& placement, int code, const std::string& message) override;
    void onAdPlayFailed(const std::string& placement, int code, const std::string& message) override;
    void onAdClosed(const std::string& placement, bool rewarded) override;
    void onReward(const std::string& placement) override;

private:
    void feedPressed();
    void adPressed();
    void closePressed();
    void say(const std::string& tip, float seconds);
    int storedHearts();

    std::unique_ptr<RewardedAdLink> link_;
    bool open_ = false;
};

}  // namespace ladderfall
