/*
 * Turns stored cat food into hearts and, once there are enough hearts, turns the feed button into
 * the one that makes the cat follow. The counts live in the save: loadFood copies the food into
 * foodNum for display, and updateXinShow draws the hearts, stores them and applies the unlock. A
 * daily advert adds one food through the RewardedAdLink, whose results come back to the onReward
 * and onAd handlers. XiaoCat::gensui carries the choice to the cat itself.
 */
#include "game/meta/xiaomiaomiao_panel.h"

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/take.h"
#include "game/hub/view_manger.h"
#include "game/meta/xiao_cat.h"
#include "game/persistence/save.h"
#include "game/persistence/save_error.h"
#include "game/persistence/value_text.h"
#include "game/services/ad_settings.h"

namespace ladderfall {

namespace {

/// A stored count; a file that holds no number counts as none (the store sets bad files aside).
int storedCount(Save& save, const std::string& text) {
    try {
        return parseIntegerText(text);
    } catch (const SaveFormatError& e) {
        save.engine().log().write(e.what());
        return 0;
    }
}

}  // namespace

void XiaomiaomiaoPanel::onCreate() {
    instance = this;
    // Made here because the advert handlers use the link without testing it.
    link_ = std::make_unique<RewardedAdLink>(*this, *this, mainPlacementId(engine().settings()));
}

void XiaomiaomiaoPanel::onDestroy() {
    // Clears the pointer only while it still names this panel, so a newer one that has registered
    // itself is kept.
    if (instance == this) instance = nullptr;
}

// Food also arrives while the panel waits at no size (the lucky machine pays into the
// store), and a day may pass: each opening reads both again.
void XiaomiaomiaoPanel::update() {
    // The panel closes by shrinking, not by being switched off, so its scale tells whether it is
    // open. The reload runs on the frame it first passes 0.01, not on each frame it stays open.
    const bool open = transform().localScale().x > 0.01f;
    if (open && !open_) {
        loadFood();
        UpDataView();
    }
    open_ = open;
}

void XiaomiaomiaoPanel::onStart() {
    const int xin = storedHearts();
    loadFood();
    updateXinShow(xin);
    UpDataView();
    if (eatFoodButton) eatFoodButton->onClick.addListener([this] { feedPressed(); });
    if (adButton) adButton->onClick.addListener([this] { adPressed(); });
    if (closeButton) closeButton->onClick.addListener([this] { closePressed(); });
}

int XiaomiaomiaoPanel::storedHearts() {
    Save* save = Save::Instance;
    return save ? storedCount(*save, save->load_MaoXin()) : 0;
}

// Needs no open panel: food is read from the store and written back there. Without a Save the food
// is not counted.
void XiaomiaomiaoPanel::AddMaoliang(int s) {
    Save* save = Save::Instance;
    if (!save) return;
    const int before = storedCount(*save, save->load_Food());
    save->save_Food(before + s);
    save->engine().log().write("增加之后的猫粮数：" + std::to_string(before + s) + "之前：" + std::to_string(before) +
                               "  " + std::to_string(s));
}

int XiaomiaomiaoPanel::loadFood() {
    Save* save = Save::Instance;
    foodNum = save ? storedCount(*save, save->load_Food()) : 0;
    if (foodNumText) foodNumText->text = std::to_string(foodNum);
    return foodNum;
}

void XiaomiaomiaoPanel::updateXinShow(int xin) {
    engine().log().write("   pd" + std::to_string(xin % 2));
    // Slots past the end of xinImg, or empty ones, are skipped, so a count larger than the row is
    // harmless to draw.
    auto setHeart = [this](int i, const engine::SpriteRef& sprite) {
        if (i < static_cast<int>(xinImg.size()) && xinImg[static_cast<std::size_t>(i)])
            xinImg[static_cast<std::size_t>(i)]->sprite = sprite;
    };
    // Two points make one heart. With 5, shown is 3: slots 0 to 2 are filled, then slot 2 becomes
    // the half heart. With 4, slots 0 and 1 are full. Slots beyond the count are left as they are.
    if (xin % 2 != 0) {
        const int shown = (xin + 1) / 2;
        for (int i = 0; i < shown; ++i) setHeart(i, shiXin);
        setHeart(shown - 1, banXin);
    } else if (xin > 1) {
        for (int i = 0; i < xin / 2; ++i) setHeart(i, shiXin);
    }
    // Drawing also stores: feeding relies on this to save the new heart, and onStart writes back
    // what it just read.
    if (Save::Instance) Save::Instance->save_MaoXin(xin);
    engine().log().write("心：" + std::to_string(xin));
    View_manger* view = View_manger::Instace;
    if (view) view->hideMaoButton();
    // Below the winning count the cat button stays hidden and the feed button keeps feeding.
    if (xin < kWonAt) return;

    say("你已经超过解锁小猫咪宠物", 0.5f);
    // The saved choice is read back first and copied to XiaoCat::gensui at the end, so the cat
    // takes up following again in a new session.
    gensui = Save::Instance && storedCount(*Save::Instance, Save::Instance->load_MaoGensui()) != 0;
    jiesuo = true;
    if (buttonText) buttonText->text = "设为跟随";
    if (view) {
        if (gensui)
            view->showMaoButton();
        else
            view->hideMaoButton();
    }
    XiaoCat::gensui = gensui;
}

void XiaomiaomiaoPanel::UpDataView() {
    Save* save = Save::Instance;
    const bool used = save && save->usedToday(save->load_Data_ADTime_mao());
    if (heng) heng->setActive(used);
}

void XiaomiaomiaoPanel::closeMaopanel() {
    engine::killTweens(object(), engine::TweenKind::Scale);
    engine::tweenScale(object(), 0, 0.5f);
}

void XiaomiaomiaoPanel::say(const std::string& tip, float seconds) {
    if (!tipText) return;
    // An earlier message may still be typing itself out; left running, it would write into the
    // same text as the new one.
    engine::killTweens(tipText->object(), engine::TweenKind::Typewriter);
    tipText->text.clear();
    engine::tweenText(*tipText, tip, seconds);
}

void XiaomiaomiaoPanel::feedPressed() {
    // Once the cat is won this button no longer takes food: it stores the follow choice, sets both
    // flags and closes the panel.
    if (jiesuo) {
        say("已设置为跟随状态", 0.3f);
        XiaoCat::gensui = true;
        gensui = true;
        if (Save::Instance) Save::Instance->save_MaoGensui(1);
        closeMaopanel();
        if (View_manger::Instace) View_manger::Instace->showMaoButton();
        if (Take::Instance) Take::Instance->Close_This();
        return;
    }
    engine().log().write("喂猫粮");
    loadFood();  // what the store holds, never a count that went stale behind the panel
    if (foodNum <= 0) {
        say("你的猫粮不足，可以去刷怪刷取道具哦", 0.5f);
        return;
    }
    --foodNum;
    // If this feeding wins the cat, updateXinShow replaces this message with its own.
    say("喂养成功！喵喵喵觉得很好吃哦", 0.5f);
    if (Save::Instance) Save::Instance->save_Food(foodNum);
    // The hearts are read from the store again and raised by one. A stored 3 becomes 4, which
    // shows as two full hearts.
    updateXinShow(storedHearts() + 1);
    loadFood();
}

void XiaomiaomiaoPanel::adPressed() {
    Save* save = Save::Instance;
    // Once today's advert is used, a press does nothing.
    if (!save || save->usedToday(save->load_Data_ADTime_mao())) return;
    if (!link_->isReady()) link_->load();
    link_->show();
}

void XiaomiaomiaoPanel::onReward(const std::string& /*placement*/) {
    link_->load();
    // The day is stored before UpDataView runs, since that reads it back to show the advert as
    // used.
    if (Save::Instance) Save::Instance->Save_Data_AdDay_Maofood();
    say("领取猫粮成功+1", 0.3f);
    // The store is changed first; loadFood then brings foodNum and its label into line.
    AddMaoliang(1);
    loadFood();
    // The button shows at once that today's advert is used.
    UpDataView();
}

// Every advert that ends without its reward has the next one loaded; a loaded or started
// advert asks for nothing, or a ready advert would keep loading.
void XiaomiaomiaoPanel::onAdLoadFailed(const std::string&, int, const std::string&) { link_->load(); }
void XiaomiaomiaoPanel::onAdPlayFailed(const std::string&, int, const std::string&) { link_->load(); }
void XiaomiaomiaoPanel::onAdClosed(const std::string&, bool rewarded) {
    // A rewarded advert has its successor loaded by onReward, so loading here as well would ask
    // twice.
    if (!rewarded) link_->load();
}

void XiaomiaomiaoPanel::closePressed() {
    closeMaopanel();
    if (Take::Instance) Take::Instance->Close_This();
}

}  // namespace ladderfall
