#pragma once
// The gold panel: what the "+" beside the hub's gold opens, the chest spot's music button
// opens, and every purchase short of gold opens with "金币不足". Its "看广告" button pays
// the daily advert gold. The panel object is the hub's View_manger::kamiPanel; outside the
// hub there is none, and short gold shows only the buyer's own message.
//
//   if (Game_Manger::game_Manger->Get_Gold_Num() < price) { Kami::ShowInsufficientGold(); return; }

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Kami : public engine::Component {
public:
    engine::Ref<engine::Text> tipText;          ///< the message line
    engine::Ref<engine::Button> colseButton;    ///< closes the panel; its face is the panel's button style
    engine::Ref<engine::Button> adButton;       ///< "看广告", made on the panel's first frame
    engine::Ref<engine::Text> goldText;         ///< the hub's gold display, once the "+" is installed
    engine::Ref<engine::SceneObject> plusRect;  ///< the "+" beside it

    /// The message short gold shows.
    static constexpr const char* kShortText = "金币不足";
    /// The size the panel opens to.
    static constexpr float kOpenScale = 0.5f;

    void onStart() override;

    /// Opens the hub's gold panel with the short-gold message; does nothing where the hub's
    /// interface or its gold panel is missing (a run scene).
    static void ShowInsufficientGold();
    /// Opens the panel in front of its siblings, with "金币不足" when `insufficient`.
    void OpenSupport(bool insufficient);
    /// Places the "+" button beside a gold text and makes the gold display open the panel
    /// too. Once: a second call, or a missing text, does nothing.
    void InstallGoldButton(const engine::Ref<engine::Text>& gold);
    /// Where the "+" stands beside the gold text, in the text's local units: past the
    /// number's width and a small gap.
    static float plusX(const engine::Text& gold);

private:
    void makeAdButton();
    void close();
};

}  // namespace ladderfall
