/*
 * Sells one heart of maximum health at a time, with the stored maximum as the source of truth.
 * showOffer reads it, derives the price and fills in the text and the two heart pictures. Yes
 * alternates between buying and showing the next offer, with isSucess remembering which comes
 * next. Reopening the panel clears that flag, so the first press is a purchase attempt again.
 */
#include "game/meta/jinxing_jiu_shu_panel.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/ui/key_shortcut.h"
#include "game/meta/kami.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

namespace {
constexpr int kStartHearts = 3;
}  // namespace

int JinxingJiuShuPanel::Get_Mushi_GOld(int maxhp) {
    // The starting value covers 5 hearts and every count without a case below, so 3, 4 and 9 all
    // come to 555.
    int price = maxhp == 5 ? 666 : 555;
    switch (maxhp) {
        case 6:
            price = 800;
            break;
        case 7:
            price = 1500;
            break;
        case 8:
            price = 2000;
            break;
        default:
            break;
    }
    jbNum = price;
    return price;
}

int JinxingJiuShuPanel::storedMaxHp() {
    if (!Save::Instance) return kStartHearts;
    const std::string stored = Save::Instance->load_maxHp();
    try {
        // stoi throws both for text with no leading number and for one too large for an int; the
        // catch handles either.
        return std::stoi(stored);
    } catch (const std::exception&) {
        // A maximum that is not a number is offered as a fresh one.
        return kStartHearts;
    }
}

void JinxingJiuShuPanel::showOffer() {
    maxhp1 = storedMaxHp();
    nowNeedGold1 = Get_Mushi_GOld(maxhp1);
    if (maxhp1 >= kMaxHearts) {
        updateXinNum(kMaxHearts);
        if (tipText) tipText->text = "你已经达到最大血量上线";
    } else {
        if (tipText) tipText->text = "需要花费" + integerText(nowNeedGold1) + "金币升级最高血量上限？";
        updateXinNum(maxhp1);
    }
}

void JinxingJiuShuPanel::onStart() {
    started_ = true;
    showOffer();
    if (yes) {
        yes->onClick.addListener([this] { Yes(); });
        engine::addKeyShortcut(*yes, {engine::Key::Enter});
    }
    if (close) {
        close->onClick.addListener([this] { closePanel(); });
        engine::addKeyShortcut(*close, {engine::Key::Backspace});
    }
    if (chacha) chacha->onClick.addListener([this] { closePanel(); });
}

void JinxingJiuShuPanel::onEnable() {
    // The first showing is the first frame's; every later one refreshes here.
    if (started_) cxShow();
}

void JinxingJiuShuPanel::cxShow() {
    engine().log().write("确定加血");
    isSucess = false;
    showOffer();
}

void JinxingJiuShuPanel::closePanel() { object().setActive(false); }

void JinxingJiuShuPanel::updateXinNum(int num) {
    const std::size_t now = static_cast<std::size_t>(num < 0 ? 0 : num);
    // Returning here keeps now + 1 inside the 11 pictures: 9 is the highest count to pass, and it
    // shows 9 and 10.
    if (num >= kMaxHearts) {
        if (xsHp) xsHp->sprite = HP[kMaxHearts];
        if (xsNextHp) xsNextHp->sprite = HP[kMaxHearts];
        return;
    }
    if (xsHp) xsHp->sprite = HP[now];
    if (xsNextHp) xsNextHp->sprite = HP[now + 1];
}

void JinxingJiuShuPanel::Yes() {
    if (isSucess) {
        maxhp1 = storedMaxHp();
        nowNeedGold1 = Get_Mushi_GOld(maxhp1);
        showOffer();
        isSucess = false;
        return;
    }
    const int gold = Scane_Mess::Instate ? Scane_Mess::Instate->Gold : 0;
    // Read again at the press, so the price charged follows the stored maximum and not the last
    // one displayed.
    const int h = storedMaxHp();
    const int price = Get_Mushi_GOld(h);
    maxhp1 = h;
    nowNeedGold1 = price;
    // Tested before the gold, because Get_Mushi_GOld still returns 555 for ten hearts.
    if (h >= kMaxHearts) {
        if (tipText) tipText->text = "你已经达到最大血量上线";
        return;
    }
    // Gold equal to the price is enough. With 5 hearts and 700 gold the price is 666, so 6 is
    // stored and 666 is taken.
    if (gold < price) {
        if (tipText) tipText->text = "你的金币不足";
        Kami::ShowInsufficientGold();
        return;
    }
    if (Save::Instance) Save::Instance->save_MaxHp(h + 1);
    updateXinNum(h + 1);
    engine().log().write("储存最大血量：" + integerText(h + 1));
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Remove_Gold(price);
    if (tipText) tipText->text = "增加血量成功";
    // Makes the next press show a new offer, so a quick second press does not buy another heart.
    isSucess = true;
}

}  // namespace ladderfall
