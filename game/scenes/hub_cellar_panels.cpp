/*
 * Builds the cellar's start panel, its ticket popup and the devil shop entirely in code. Each
 * builder makes a root that begins at zero scale, hangs full-size content under it, adds the
 * controlling component and hands that component its texts and buttons. The start panel is made
 * first and then receives the popup, the shop and a clear cover, so its component can reach all
 * three. Only layout and wiring happen here; what a button does is left to the components.
 */
#include "game/scenes/hub_cellar_panels.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "game/cards/devil_card.h"
#include "game/cards/devil_shop.h"
#include "game/hub/dixiashi_start.h"
#include "game/meta/rank_reward.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// The scales the panels open to; each one's content undoes it to draw at full size.
constexpr float kStartScale = 0.58521f;
constexpr float kPopupScale = 0.3f;
constexpr float kShopScale = 0.9f;

// Makes a root of no visible size and a content child that looks right once the root has grown to
// open. The root's own 1 by 1 size is a token; the real size belongs to the content. open must not
// be zero, since the content's scale divides by it, and it has to match the scale the panel really
// grows to.
SceneObject& scaledRoot(Engine& e, const std::string& name, SceneObject& canvas, Vec2 size, float open,
                        SceneObject*& content) {
    SceneObject& root = uiObject(e, name, canvas, {0, 40}, {1, 1});
    root.transform().setLocalScale({0, 0, 1});
    SceneObject& inner = uiObject(e, name + "_content", root, {0, 0}, size);
    // For the popup this is 1 / 0.3, about 3.33: when the root reaches 0.3 the two multiply to 1
    // and 900 by 520 is drawn as 900 by 520. Stopping the root at 0.6 would draw it twice as
    // large.
    inner.transform().setLocalScale({1 / open, 1 / open, 1});
    // Made before anything else in the content, so it lies behind the rest and is child 0, which
    // buildCellarPanels relies on.
    uiImage(e, "back", inner, {0, 0}, size, "ui/panel", true);
    content = &inner;
    return root;
}

Text& ink(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, const std::string& words,
          int fontSize) {
    Text& t = uiText(e, name, parent, at, size, words, fontSize);
    t.color = kPanelInk;
    return t;
}

SceneObject& buildPopup(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    SceneObject& root = scaledRoot(e, "Ruchang_Tanchuang", canvas, {900, 520}, kPopupScale, content);
    auto& reward = root.add<Rank_Reward>();
    // Rank_Reward also runs the daily gold offer in the hub's gold panels; this type is what sets
    // the ticket popup apart from it.
    reward.Dd_type = Main_Ad_Type::Devil_RCJ;
    reward.mess1_text = &ink(e, "mess1_text", *content, {0, 150}, {820, 80}, "今日的免费入场次数已用完", 48);
    reward.mess2_text = &ink(e, "mess2_text", *content, {0, 40}, {820, 80}, "观看广告可获得一张入场券", 40);
    uiImage(e, "ticket", *content, {0, -50}, {80, 80}, "ui/devil_token");
    reward.GetRea = &uiLabelButton(e, "GetRea", *content, {-180, -170}, {300, 100}, "看广告", 40);
    reward.Close = &uiLabelButton(e, "Close", *content, {180, -170}, {300, 100}, "关闭", 40);
    root.setActive(false);
    return root;
}

// Builds one card for sale and binds its component. need goes both into Need_De and into the
// printed line, so the price shown and the price stored cannot drift apart; buy only changes the
// words on the button.
void shopItem(Engine& e, SceneObject& parent, const std::string& name, Vec2 at, Card_Ctrl kind, const char* label,
              int need, const char* buy) {
    SceneObject& item = uiImage(e, name, parent, at, {300, 420}, "ui/panel").object();
    auto& card = item.add<Devil_Card>();
    card.type = kind;
    card.Need_De = need;
    uiImage(e, "icon", item, {0, 120}, {110, 110}, "ui/devil_token");
    ink(e, "name", item, {0, 30}, {290, 60}, label, 38);
    ink(e, "need", item, {0, -25}, {290, 50}, "需要恶魔点数: " + std::to_string(need), 28);
    // The buttons and the note under them stay on the item's page, off its frame.
    card.Show_mess = &uiLabelButton(e, "Show_mess", item, {-59, -90}, {116, 66}, "查看", 28);
    // At 116 wide and centred on -59 and 59, the two buttons run from -117 to -1 and from 1 to
    // 117, leaving a gap of 2 between them.
    card.Buy_Card = &uiLabelButton(e, "Buy_Card", item, {59, -90}, {116, 66}, buy, 28);
    // The three notes share one spot under the buttons and start hidden, so showing one calls for
    // hiding the others or their words overlap.
    const auto note = [&](const char* noteName, const char* words) {
        Text& t = ink(e, noteName, item, {0, -148}, {230, 44}, words, 30);
        t.object().setActive(false);
        return &t.object();
    };
    card.Gold_No = note("Gold_No", "恶魔点数不足");
    card.Yijinghave = note("Yijinghave", "已经拥有");
    card.Buy_Success = note("Buy_Success", "解锁成功");
}

SceneObject& buildShop(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    SceneObject& root = scaledRoot(e, "Shop", canvas, {1100, 700}, kShopScale, content);
    auto& shop = root.add<Devil_Shop>();
    ink(e, "title", *content, {0, 280}, {900, 80}, "恶魔商店", 56);
    ink(e, "Devil_Num_label", *content, {-80, 200}, {300, 60}, "恶魔点数", 38);
    uiImage(e, "devil_icon", *content, {80, 200}, {56, 56}, "ui/devil_token");
    shop.Devil_Num = &ink(e, "Devil_Num", *content, {170, 200}, {120, 60}, "0", 42);
    // Items are 300 wide and 340 apart, which leaves 40 between neighbours and spans -490 to 490
    // on a page that reaches 550 each way.
    shopItem(e, *content, "Devil_Card_devil", {-340, -80}, Card_Ctrl::devil, "恶魔的诅咒", kCurseNeedDe, "解锁");
    shopItem(e, *content, "Devil_Card_Diyu", {0, -80}, Card_Ctrl::Devil_Diyu, "恶魔低语", kWhisperNeedDe, "解锁");
    // Built and priced like the other two, but its button says it is not open yet.
    shopItem(e, *content, "Devil_Card_Att", {340, -80}, Card_Ctrl::Devil_Att, "恶魔之爪", kClawNeedDe, "暂未开放");
    shop.Close = &uiLabelButton(e, "Close", *content, {460, 290}, {140, 80}, "关闭", 34);
    root.setActive(false);
    return root;
}

}  // namespace

SceneObject& buildCellarPanels(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    SceneObject& root = scaledRoot(e, "DiXiaShi_Panel", canvas, {1000, 640}, kStartScale, content);
    auto& start = root.add<DixiaShi_Start>();
    // Adds each line to Tests as it is made, so a text created through this lambda cannot be left
    // out of the list.
    const auto line = [&](const char* name, Vec2 at, Vec2 size, const char* words, int fontSize) -> Text& {
        Text& t = ink(e, name, *content, at, size, words, fontSize);
        start.Tests.emplace_back(&t);
        return t;
    };
    // Child 0 is the back that scaledRoot made; a child placed ahead of it would be listed here in
    // its stead.
    start.images.emplace_back(content->child(0)->get<Image>());
    start.images.emplace_back(&uiImage(e, "crest", *content, {-300, 40}, {200, 200}, "ui/devil_token"));
    line("title", {0, 240}, {900, 90}, "地下室模式", 64);
    line("rule", {140, 110}, {600, 120}, "敌人会源源不断地出现\n击败敌人积攒恶魔进度", 36);
    line("RCJ_label", {100, 0}, {400, 60}, "入场券", 40);
    start.RCJ_Num = &line("RCJ_Num", {300, 0}, {120, 60}, "0", 48);

    start.Start_Game = &uiLabelButton(e, "Start_Game", *content, {140, -110}, {360, 100}, "开始挑战", 44);
    start.Initial = &uiLabelButton(e, "Initial", *content, {-300, -110}, {240, 90}, "初始卡牌", 34);
    start.Devil_Shop = &uiLabelButton(e, "Devil_Shop", *content, {-300, -220}, {240, 90}, "恶魔商店", 34);
    start.Teaching = &uiLabelButton(e, "Teaching", *content, {140, -220}, {360, 90}, "新手教程", 34);
    start.Close_button = &uiLabelButton(e, "Close_button", *content, {410, 250}, {140, 90}, "关闭", 36);
    // Runs after all five fields are set, because each reference is followed here. It adds every
    // button's own image and its label, found as the button's first child, so the lists end with 7
    // images and 9 texts.
    for (const Ref<Button>* b :
         {&start.Start_Game, &start.Initial, &start.Devil_Shop, &start.Teaching, &start.Close_button}) {
        start.images.emplace_back((*b)->object().get<Image>());
        start.Tests.emplace_back((*b)->object().child(0)->get<Text>());
    }
    root.setActive(false);

    // The popup and the shop hang from the canvas, not from the start panel, so they keep their
    // own scale and active state. Being made later, they are drawn over it.
    start.Ruchang_Tanchuang = &buildPopup(e, canvas);
    start.Shop = &buildShop(e, canvas);
    // Fully transparent and made last, so it lies over the three panels once it is switched on.
    Image& cover = uiImage(e, "DiXiaShi_Guodu", canvas, {0, 0}, {1920, 1080}, "ui/panel", true);
    cover.color = Color{0, 0, 0, 0};
    cover.object().setActive(false);
    start.Guodu_Image = &cover.object();
    return root;
}

}  // namespace ladderfall
