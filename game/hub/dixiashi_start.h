#pragma once
// The cellar's start panel behind the basement door: the day's free entry and the tickets an
// advert adds, the start cards, the devil shop, and the way down.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class DixiaShi_Start : public engine::Component {
public:
    inline static DixiaShi_Start* Instace = nullptr;

    engine::Ref<engine::Button> Close_button, Initial, Start_Game, Teaching, Devil_Shop;
    engine::Ref<engine::SceneObject> init_card;    ///< the start-card slots panel
    engine::Ref<engine::SceneObject> Guodu_Image;  ///< the cover faded in on the way down
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::Text>> Tests;
    int RuChangJuan = 0;  ///< entry tickets
    engine::Ref<engine::Text> RCJ_Num;
    engine::Ref<engine::SceneObject> Ruchang_Tanchuang;  ///< no ticket: the popup with the ticket advert
    engine::Ref<engine::SceneObject> Shop;               ///< the devil shop
    engine::Ref<engine::SceneObject> Dont_Die, Dont_Die_Music;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDestroy() override;

    /// Tickets = the stored devil tokens, shown; after the ticket advert.
    void Updata_View_RCJ();
    /// Fades the panel in (0.4 s).
    void Start_Animt();
    /// Fades it out (0.3 s); 0.5 s later it hides and the hub gets its controls back.
    void Hide_Animt();
    /// Into the cellar with a ticket, or the no-ticket popup.
    void startPressed();

private:
    void fadeAll(float alpha, float seconds);
    void showTickets();
    engine::Sequence hideLater();
    engine::Sequence goDown();
    bool starting_ = false;
};

}  // namespace ladderfall
