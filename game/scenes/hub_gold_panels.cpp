/*
 * Lays out the hub's panels for gaining gold, switching or buying a character and raising the
 * health limit. Each panel function creates one root on the canvas, fills it with pictures, texts
 * and buttons, and binds these to the component on that root, which runs the panel from there.
 * Some roots start at scale zero, some come from scaledPanel with the scale they open to, and the
 * health panel stands at full size from the start. All but the advert gold panel are returned
 * inactive, so opening them begins with activating them.
 */
#include "game/scenes/hub_gold_panels.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/ad_get_gold.h"
#include "game/meta/buy_player.h"
#include "game/meta/change_player_ui.h"
#include "game/meta/jinxing_jiu_shu_panel.h"
#include "game/meta/kami.h"
#include "game/meta/rank_reward.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

using namespace engine;

namespace {

constexpr Color kShortRed{0.62f, 0.16f, 0.23f, 1};

// A square close button; side is in the panel's own units, so a panel shown smaller needs a larger
// one. The gold panel's 150 comes out as 75 at half scale.
Button& closeCross(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, float side = 110) {
    return uiButton(e, name, parent, at, {side, side}, "ui/button/plain", "hub/icon/close");
}

}  // namespace

SceneObject& goldPanel(Engine& e, SceneObject& canvas) {
    // Laid out at twice its size on screen: it opens to half scale.
    SceneObject& root = uiObject(e, "kamiPanel", canvas, {0, 40}, {2000, 1000});
    // No child undoes the scale here, unlike in the panels made by scaledPanel: every size and
    // font below is halved on screen, so the 2000 by 1000 back shows as 1000 by 500.
    root.transform().setLocalScale({0, 0, 1});
    Image& back = uiImage(e, "back", root, {0, 0}, {2000, 1000}, "ui/panel", true);
    back.color = Color{1, 1, 1, 0.97f};
    uiImage(e, "coin", root, {-560, 300}, {150, 150}, "ui/coin");
    // The amounts in the offer further down are plain words, not read from the code that pays, so
    // a change to the payout has to be made there too.
    inkText(e, "title", root, {0, 300}, {900, 150}, "获取金币", 96);
    // What the advert button pays, under it.
    inkText(e, "offer", root, {0, -60}, {1800, 90}, "每天第一次看广告得150金币，之后每次50金币", 50);
    auto& kami = root.add<Kami>();
    kami.tipText = &uiText(e, "tipText", root, {0, -210}, {1900, 100}, "", 55);
    kami.colseButton = &closeCross(e, "colseButton", root, {880, 400}, 150);
    root.setActive(false);
    return root;
}

// Builds the character switch with its purchase panel inside it. The texts for name, damage, speed
// and trait start empty and are bound to Change_Player_UI to be filled.
SceneObject& characterPanel(Engine& e, SceneObject& canvas) {
    SceneObject& root = uiObject(e, "Change_Player_UI_Panel", canvas, {0, 40}, {1500, 820});
    root.transform().setLocalScale({0, 0, 1});
    Image& back = uiImage(e, "back", root, {0, 0}, {1500, 820}, "ui/panel", true);
    back.color = Color{1, 1, 1, 0.97f};
    inkText(e, "title", root, {0, 315}, {800, 90}, "切换角色", 64);
    auto& ui = root.add<Change_Player_UI>();

    // The two portraits on the left, the knight over the archer.
    Button& knight = uiButton(e, "NorMal_Btn", root, {-560, 130}, {180, 180}, "ui/button/round", "knight/idle/0");
    Button& archer = uiButton(e, "Bow_Btn", root, {-560, -150}, {180, 180}, "ui/button/round", "archer/idle/0");
    ui.NorMal_Btn = &knight;
    ui.Bow_Btn = &archer;
    // The icon fields point at the same objects as the two buttons, so hiding or scaling an icon
    // also affects the button that takes the tap.
    ui.Player_Ico_1 = &knight.object();
    ui.Player_Ico_2 = &archer.object();
    inkText(e, "knight_label", root, {-560, 0}, {260, 50}, "骑士", 34);
    inkText(e, "archer_label", root, {-560, -285}, {260, 50}, "弓箭手", 34);

    // The shown character, large, with his weapon beside him.
    const char* figures[] = {"knight/idle/0", "archer/idle/0"};
    const char* weapons[] = {"weapon/sword", "weapon/bow/0"};
    // Index 0 is the knight with the sword and 1 the archer with the bow. The three lists grow
    // together, so one index picks the same character in each; a new character needs an entry in
    // both arrays and a higher loop bound. The two figures share one position, as do the two
    // weapons, so they overlap unless one pair is hidden.
    for (int i = 0; i < 2; ++i) {
        Image& figure =
            uiImage(e, std::string("Player_Image") + std::to_string(i), root, {-170, 0}, {380, 380}, figures[i]);
        Image& weapon =
            uiImage(e, std::string("Player_Weasper") + std::to_string(i), root, {40, -40}, {150, 150}, weapons[i]);
        ui.Player_Images.emplace_back(&figure.object());
        ui.Player_Weaspers.emplace_back(&weapon.object());
        // Keeps the bare sprite as well as the object, since Player_Weaspon is a single image that
        // can only change character by changing its sprite.
        ui.weaspons.push_back(artSprite(weapons[i]));
    }
    ui.Player_Weaspon = &uiImage(e, "Player_Weaspon", root, {560, 200}, {110, 110}, "weapon/sword");
    ui.Player_Name = &inkText(e, "Player_Name", root, {330, 200}, {360, 80}, "", 56, TextAlignment::MiddleLeft);
    ui.Player_Shanghai = &inkText(e, "Player_Shanghai", root, {330, 90}, {360, 60}, "", 42, TextAlignment::MiddleLeft);
    ui.Player_Speed = &inkText(e, "Player_Speed", root, {330, 10}, {360, 60}, "", 42, TextAlignment::MiddleLeft);
    ui.TeSe_JieShao = &inkText(e, "TeSe_JieShao", root, {380, -120}, {560, 130}, "", 38);
    ui.Change_Btn = &uiLabelButton(e, "Change_Btn", root, {380, -300}, {320, 110}, "确定", 46);
    ui.Close_Btn = &closeCross(e, "Close_Btn", root, {690, 350});

    // The purchase of a character not owned, over the switch: it grows to (5.6, 2.7).
    SceneObject* offer = nullptr;
    // A child of the character panel, so it is hidden and scaled along with it, and made last so
    // that it is drawn on top. The scale differs by axis, so width and height must each be undone
    // by their own factor for the content to keep its shape.
    SceneObject& buyRoot = scaledPanel(e, "Buy_UI", root, {0, 0}, {760, 440}, {5.6f, 2.7f, 1}, offer);
    auto& buy = buyRoot.add<Buy_Player>();
    buy.Buy_Text = &inkText(e, "Buy_Text", *offer, {0, 110}, {700, 80}, "", 48);
    // Uses uiText because it takes its own red in place of the panel ink. It starts hidden, and
    // buy.error holds the object, not the text, so that it can be switched on whole.
    Text& shortText = uiText(e, "error", *offer, {0, 20}, {700, 60}, "金币不足", 40);
    shortText.color = kShortRed;
    shortText.object().setActive(false);
    buy.error = &shortText.object();
    buy.Buy_Btn = &uiLabelButton(e, "Buy_Btn", *offer, {-170, -120}, {280, 110}, "购买", 46);
    buy.Close_Btn = &uiLabelButton(e, "Close_Btn", *offer, {170, -120}, {280, 110}, "取消", 46);
    buyRoot.setActive(false);
    ui.Buy_UI = &buyRoot;
    root.setActive(false);
    return root;
}

// Shows the present hearts on the left and the next ones on the right. The root's scale is never
// set to zero here, so activating it is enough to show it.
SceneObject& healthPanel(Engine& e, SceneObject& canvas) {
    SceneObject& root = uiObject(e, "jinxingJiuShuPanel", canvas, {0, 170}, {1100, 600});
    Image& back = uiImage(e, "back", root, {0, 0}, {1100, 600}, "ui/panel", true);
    back.color = Color{1, 1, 1, 0.97f};
    inkText(e, "title", root, {0, 230}, {700, 80}, "救赎：提升生命上限", 54);
    auto& panel = root.add<JinxingJiuShuPanel>();
    // Sprite n goes to HP[n], so the array can be indexed by the number in the art's name; art
    // must exist for every index up to the array's size less one.
    for (std::size_t n = 0; n < panel.HP.size(); ++n) panel.HP[n] = artSprite("shop/hearts/" + std::to_string(n));
    // The rows are 351 wide and centred 270 from the middle, so their inner edges stop at 94.5 and
    // clear the arrow's box, which reaches 60. Hearts 3 and 4 are only the starting pictures, one
    // step apart.
    panel.xsHp = &uiImage(e, "xsHp", root, {-270, 70}, {351, 117}, "shop/hearts/3");
    inkText(e, "arrow", root, {0, 70}, {120, 80}, "→", 60);
    panel.xsNextHp = &uiImage(e, "xsNextHp", root, {270, 70}, {351, 117}, "shop/hearts/4");
    panel.tipText = &inkText(e, "tipText", root, {0, -80}, {1040, 80}, "", 42);
    panel.yes = &uiLabelButton(e, "yes", root, {-190, -210}, {300, 110}, "确定", 46);
    panel.close = &uiLabelButton(e, "close", root, {190, -210}, {300, 110}, "取消", 46);
    // A second way out beside the cancel button, bound to its own field, so both need handling
    // when the closing changes.
    panel.chacha = &closeCross(e, "chacha", root, {490, 240}, 90);
    root.setActive(false);
    return root;
}

SceneObject& knightDailyOffer(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    SceneObject& root = scaledPanel(e, "Day", canvas, {0, 200}, {800, 440}, {0.37f, 0.37f, 1}, content);
    auto& reward = root.add<Rank_Reward>();
    // Selects the daily reward in the component that the cellar's ticket popup also uses. The 150
    // gold named below is fixed text.
    reward.Dd_type = Main_Ad_Type::Day_Re;
    uiImage(e, "coin", *content, {-300, 140}, {90, 90}, "ui/coin");
    reward.mess1_text = &inkText(e, "mess1_text", *content, {0, 140}, {500, 80}, "每日奖励", 56);
    reward.mess2_text = &inkText(e, "mess2_text", *content, {0, 30}, {740, 70}, "观看广告即可获得150金币", 40);
    reward.GetRea = &uiLabelButton(e, "GetRea", *content, {0, -120}, {360, 110}, "看广告", 46);
    reward.Close = &closeCross(e, "Close", *content, {350, 170}, 80);
    root.setActive(false);
    return root;
}

// Its two message lines are left empty for AD_Get_Gold to fill. It alone of these panels is
// returned active, so its component can start work while the panel is still too small to see.
SceneObject& adGoldPanel(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    SceneObject& root =
        scaledPanel(e, "Get_Ad_Totast", canvas, {0, 100}, {860, 460}, {0.2686875f, 0.2686875f, 1}, content);
    auto& ad = root.add<AD_Get_Gold>();
    uiImage(e, "coin", *content, {-330, 150}, {90, 90}, "ui/coin");
    inkText(e, "title", *content, {0, 150}, {500, 80}, "看广告领金币", 54);
    ad.text = &inkText(e, "text", *content, {0, 50}, {800, 70}, "", 40);
    ad.Test_Mess = &inkText(e, "Test_Mess", *content, {0, -30}, {800, 60}, "", 34);
    ad.Yes_Button = &uiLabelButton(e, "Yes_Button", *content, {0, -140}, {360, 110}, "看广告", 46);
    ad.No_Button = &closeCross(e, "No_Button", *content, {380, 180}, 80);
    // Ready (and priced) from the hub's first frame, at no size until the shop grows it.
    return root;
}

}  // namespace ladderfall
