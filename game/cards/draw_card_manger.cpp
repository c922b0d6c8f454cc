#include "game/cards/draw_card_manger.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_manger.h"
#include "game/hub/game_view_type.h"
#include "game/hub/music_ctrl.h"
#include "game/hub/sound_effects.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"
#include "game/player/player.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"
#include "game/run/time_manger.h"
#include "game/run/total.h"
#include "game/services/rewarded_ad_request.h"

namespace ladderfall {

namespace {

constexpr int kHubScene = 0;
constexpr int kMainRunScene = 1;
constexpr int kReviveHealth = 3;
constexpr int kReviveShelter = 3;  // seconds the revived hero cannot be hurt

// The best score is still "0" until a run has been completed: that first run always
// brings the small potion home, and no gold.
constexpr Card_Ctrl kFirstRunCard = Card_Ctrl::Add_Heath_Card;
constexpr float kFirstRunDraw = -440;

void setActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

/// The kind's picture: the hand's when the scene has one, else the catalogue's own.
engine::SpriteRef pictureOf(Card_Ctrl kind) {
    if (Card_Manger::Instance) {
        auto mess = Card_Manger::Instance->Get_Card_enum(kind);
        return mess ? mess->image : nullptr;
    }
    const int slot = Card_Catalogue::imageSlot(kind);
    if (slot < 0) return nullptr;
    return Card_Catalogue::defaultImages()[static_cast<std::size_t>(slot)];
}

std::vector<Card_Ctrl> catalogueList(int quality) {
    std::array<std::vector<Card_Ctrl>, Card_Catalogue::kQualityCount> lists;
    const auto& names = Card_Catalogue::cardTypeNames();
    Card_Catalogue::fillQualityLists(names, Card_Catalogue::makeCardAllIndex(), names, lists[0], lists[1], lists[2],
                                     lists[3], lists[4]);
    return lists[static_cast<std::size_t>(quality)];
}

}  // namespace

void Draw_card_Manger::onCreate() {
    // A panel in a freshly loaded scene has no draw running, whatever the last scene left.
    DoPro = false;
}

void Draw_card_Manger::onStart() {
    if (Pointer) {
        chushipos = Pointer->transform().localPosition();
        restScale_ = Pointer->transform().localScale();
    }
    Speed = 500;
    if (Restart) Restart->onClick.addListener([this] { restartPressed(); });
    if (Exit) Exit->onClick.addListener([this] { hubPressed(); });
    if (Ad_Contiune) Ad_Contiune->onClick.addListener([this] { revivePressed(); });
}

void Draw_card_Manger::CheakAD() { setActive(ADEnd, Ad_Num <= 0); }

// ---------------------------------------------------------------- the draw

bool Draw_card_Manger::wins(float r, int progress) {
    return r - kDrawMin <= static_cast<float>(progress) / 100.0f * kBarLength;
}

int Draw_card_Manger::duplicateGold(int quality) {
    switch (quality) {
        case Card_Catalogue::kNormal:
            return 50;
        case Card_Catalogue::kRare:
            return 100;
        case Card_Catalogue::kEpic:
            return 400;
        default:
            return 0;  // luck and devil cards
    }
}

void Draw_card_Manger::Draw_Reward() {
    Music_Ctrl::Play(sfx::kRewardDraw);
    engine::Engine& e = engine();
    Save* save = Save::Instance;
    Game_Manger* run = Game_Manger::game_Manger;
    Total* total = Total::total;

    float r = e.random().range(kDrawMin, kDrawMax);
    const std::string best =
        save ? save->load_Data_Max() : integerText(Scane_Mess::Instate ? Scane_Mess::Instate->MaxScore : 0);
    const bool firstRun = best == "0";
    if (firstRun) r = kFirstRunDraw;
    e.log().write("取到的随机数是" + floatText(r));

    if (run && run->ZZcard) run->ZZcard->sprite = run->sprite;
    Clea_all();
    setActive(run ? run->NewMax : nullptr, false);  // the mark belongs to this draw alone

    const int score = total ? total->Get_Scorce() : 0;
    const int pro = total ? total->Get_pro() : 0;
    if (firstRun) {
        if (run && run->ZZcard) run->ZZcard->sprite = pictureOf(kFirstRunCard);
        // A potion the player already holds (bought in a pack before any run ended) is
        // not entered twice: the collection keeps one entry per kind.
        if (!owned(kFirstRunCard)) addToCollection(kFirstRunCard);
        Set_Quall(Card_Catalogue::Get_Card_Quality(kFirstRunCard));
    } else {
        e.log().write("全部总结          " + floatText(r) + "  " + integerText(pro) + "  " + integerText(score));
        const int gold = total ? total->Get_Gold() : 0;
        if (wins(r, pro)) {
            e.log().write("抽到卡牌了");
            const Card_Ctrl kind = drawKind(run ? run->Now_Level : 1);
            e.log().write("抽到卡牌了   cardtype" + integerText(static_cast<int>(kind)));
            if (run && run->ZZcard) run->ZZcard->sprite = pictureOf(kind);
            const int quality = Card_Catalogue::Get_Card_Quality(kind);
            if (owned(kind)) {
                const int paid = duplicateGold(quality);
                if (paid > 0) {
                    if (run) run->Add_Gold(paid);
                    isRe = true;
                    re_Gold = paid;
                }
            } else {
                addToCollection(kind);
                Set_Quall(quality);
            }
            e.log().write("死亡然后加钱");
            const int half = gold / 2;
            if (run) run->Add_Gold(half);
            Set_Gold_Add(half);
        } else {
            if (run) run->Add_Gold(gold);
            Set_Num = true;
            set_N = gold;
        }
    }

    Pro_num = r;
    DoPro = true;
    DoCard();
    SetProGess(pro, score);
    writeRecords(score);
}

Card_Ctrl Draw_card_Manger::drawKind(int floor) const {
    engine::Random& random = engine().random();
    const Game_Manger* run = Game_Manger::game_Manger;
    if (floor <= 20) {
        const int names = run && !run->Card_all_list.empty() ? static_cast<int>(run->Card_all_list.size())
                                                             : Card_Catalogue::kKindCount;
        // n runs 1–26 and names the kind n + 1, so the last n names no card at all. A win is
        // never lost to that: it draws again among the 25 real kinds 2–26.
        Card_Ctrl kind = Game_Manger::GetCard_Ctrl(random.range(1, names));
        if (kind == Card_Ctrl::Noon) kind = Game_Manger::GetCard_Ctrl(random.range(1, names - 1));
        return kind;
    }
    const int a = random.range(0, 10);
    const bool epic = floor <= 50 ? a > 7 : a > 3;
    // The run's lists are sorted a second into the run; a scene without a hand has none,
    // and then the catalogue's own lists serve.
    std::vector<Card_Ctrl> list;
    if (run) list = epic ? run->Epic_list : run->RareList;
    if (list.empty()) list = catalogueList(epic ? Card_Catalogue::kEpic : Card_Catalogue::kRare);
    return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
}

bool Draw_card_Manger::owned(Card_Ctrl kind) const {
    Scane_Mess* mess = Scane_Mess::Instate;
    if (mess && !mess->card_type_list && Save::Instance) mess->card_type_list = Save::Instance->load();
    if (mess && mess->card_type_list) {
        if (const Game_Manger* run = Game_Manger::game_Manger) return run->Cheak_ISre(kind);
        const auto& cards = *mess->card_type_list;
        return std::any_of(cards.begin(), cards.end(), [kind](const Cards_Type& c) { return c.card_type == kind; });
    }
    if (!Save::Instance) return false;
    const std::vector<Cards_Type> cards = Save::Instance->load();
    return std::any_of(cards.begin(), cards.end(), [kind](const Cards_Type& c) { return c.card_type == kind; });
}

void Draw_card_Manger::addToCollection(Card_Ctrl kind) {
    Save* save = Save::Instance;
    Scane_Mess* mess = Scane_Mess::Instate;
    if (mess) {
        if (!mess->card_type_list) mess->card_type_list = save ? save->load() : std::vector<Cards_Type>{};
        mess->card_type_list->push_back({kind, false});
        if (save) save->Save_Data(*mess->card_type_list);
        return;
    }
    if (!save) return;
    std::vector<Cards_Type> cards = save->load();
    cards.push_back({kind, false});
    save->Save_Data(cards);
}

void Draw_card_Manger::writeRecords(int score) {
    Save* save = Save::Instance;
    const Total* total = Total::total;
    if (!save || !total) return;
    // Kills and floor are compared with their files as they are now, the score with the
    // best the record loaded; each is written only when strictly beaten.
    if (total->Get_Enemy_Die_Num() > parseIntegerText(save->load_jsEenyCount()))
        save->save_JsEmenyCount(total->Get_Enemy_Die_Num());
    if (total->Get_ChengShu() > parseIntegerText(save->load_MaxCeng())) save->save_MaxCeng(total->Get_ChengShu());
    Scane_Mess* mess = Scane_Mess::Instate;
    const int bestScore = mess ? mess->MaxScore : parseIntegerText(save->load_Data_Max());
    if (score > bestScore) {
        engine().log().write("执行最高分了");
        if (const Game_Manger* run = Game_Manger::game_Manger) setActive(run->NewMax, true);
        if (mess) mess->MaxScore = score;
        save->Save_Data_Max(score);
    }
}

// ---------------------------------------------------------------- what the panel shows

void Draw_card_Manger::Clea_all() {
    setActive(Repeat_Panel, false);
    if (Qua_image) Qua_image->object().setActive(false);
    isRe = false;
    Set_Num = false;
    // The badge belongs to the card just drawn: a duplicate after a revive shows none.
    Set_Qua = false;
    card_color = Nor_color;
}

void Draw_card_Manger::Set_Quall(int type) {
    engine::Color colour;
    switch (type) {
        case Card_Catalogue::kEpic:
            colour = Epic_color;
            break;
        case Card_Catalogue::kRare:
            colour = Rare_color;
            break;
        case Card_Catalogue::kNormal:
            colour = Nor_color;
            break;
        default:
            return;
    }
    Qua = std::string(Card_Catalogue::qualityLabel(type));
    if (Qua_image) Qua_image->color = colour;
    card_color = colour;
    Set_Qua = true;
}

void Draw_card_Manger::Set_Gold_Add(int num) {
    if (!Ck_Add_Gold) return;
    Ck_Add_Gold->text = "金币+" + integerText(num);
    Ck_Add_Gold->color.a = 0;
    engine::tweenFade(*Ck_Add_Gold, 1, 0.8f);
}

void Draw_card_Manger::DoCard() {
    // Its own material, so the shine never runs over another card sharing the old one.
    cardMaterial =
        cardMaterial ? std::make_shared<engine::Material>(*cardMaterial) : std::make_shared<engine::Material>();
    cardMaterial->set(engine::material_param::kShineLocation, 0);
    // The face draws with it, so the shine runs over the card that was won.
    if (ZZ_Card)
        if (auto* face = ZZ_Card->getInChildren<engine::Image>(true)) face->setSharedMaterial(cardMaterial);
    engine::tweenMaterialFloat(object(), cardMaterial, engine::material_param::kShineLocation, 1, 1);
}

void Draw_card_Manger::SetProGess(int pro, int score) {
    if (Text_percentage) engine::tweenText(*Text_percentage, integerText(pro) + "%", 0.5f);
    if (Score) Score->text = integerText(score);
    if (progress) engine::tweenScaleX(*progress, static_cast<float>(pro) * kBarScalePerPercent, 1);
}

// ---------------------------------------------------------------- the pointer

void Draw_card_Manger::update() {
    if (!DoPro || !Pointer) return;
    engine::Transform& t = Pointer->transform();
    engine::Vec3 p = t.localPosition();
    if (p.x < kWrapX) {
        Speed -= reduce;
        if (Speed >= 0) {
            p.x += Speed * engine().time().deltaTime;
            t.setLocalPosition(p);
        }
    } else if (Speed >= 0) {
        wrapPointer();
    }
}

void Draw_card_Manger::wrapPointer() {
    ++nnu;
    engine::Transform& t = Pointer->transform();
    engine::Vec3 p = t.localPosition();
    p.x = kRestartX;
    t.setLocalPosition(p);
    if (nnu != 1) return;
    Speed = 0;
    engine::Ref<Draw_card_Manger> self = this;
    engine::tweenLocalMoveX(*Pointer, Pro_num, 2).onComplete([self] {
        if (self) self->growPointer();
    });
}

void Draw_card_Manger::growPointer() {
    if (!Pointer) return;
    engine::Ref<Draw_card_Manger> self = this;
    engine::tweenScale(*Pointer, kPointerBig, 0.5f).onComplete([self] {
        if (self) self->flipCard();
    });
}

void Draw_card_Manger::flipCard() {
    engine::Ref<Draw_card_Manger> self = this;
    if (Card) engine::tweenRotate(Card->object(), {0, -90, 0}, 0.25f);
    if (Pointer) engine::tweenScale(*Pointer, kPointerRest, 0.5f);
    if (ZZ_Card) {
        engine::tweenRotate(*ZZ_Card, {0, -180, 0}, 0.5f).onComplete([self] {
            if (self) self->reveal();
        });
    } else {
        reveal();
    }
}

void Draw_card_Manger::reveal() {
    if (Set_Num && gold_text) engine::tweenText(*gold_text, "+" + integerText(set_N), 0.3f);
    if (isRe) {
        setActive(Repeat_Panel, true);
        if (Repeat_text) Repeat_text->text = "+" + integerText(re_Gold);
    }
    if (Set_Qua) {
        if (Qua_image) Qua_image->object().setActive(true);
        if (Card_quality) engine::tweenText(*Card_quality, Qua, 0.3f);
        if (cardMaterial) {
            engine::MaterialRef material = cardMaterial;
            engine::tweenColor(
                *this, [material] { return material->outlineColor; },
                [material](engine::Color c) { material->outlineColor = c; }, card_color, 0.6f);
        }
    }
}

// ---------------------------------------------------------------- reset and the buttons

void Draw_card_Manger::HuifuMubu() {
    stopAllSequences();
    Speed = 500;
    nnu = 0;
    // A reveal still on its way would flip the card or retype a text after the reset.
    if (Pointer) {
        engine::killTweens(*Pointer);
        Pointer->transform().setLocalPosition(chushipos);
        Pointer->transform().setLocalScale(restScale_);
    }
    if (progress) {
        engine::killTweens(*progress);
        engine::Vec3 s = progress->transform().localScale();
        s.x = 0;
        progress->transform().setLocalScale(s);
    }
    for (const engine::Ref<engine::Text>& text : {Text_percentage, Score, gold_text, Ck_Add_Gold, Card_quality}) {
        if (!text) continue;
        engine::killTweens(text->object());
        text->text.clear();
    }
    killTweens(object(), engine::TweenKind::Color);
    DoPro = false;
    if (Card) {
        engine::killTweens(Card->object(), engine::TweenKind::Rotate);
        engine::tweenRotate(Card->object(), {0, 0, 0}, 0.25f);
    }
    if (ZZ_Card) {
        engine::killTweens(*ZZ_Card, engine::TweenKind::Rotate);
        engine::tweenRotate(*ZZ_Card, {0, 0, 0}, 0.5f);
    }
}

void Draw_card_Manger::leaveScene(int buildIndex) {
    // The clock groups outlive a scene load: the next scene must not start frozen.
    if (Time_manger::time_Manger) {
        Time_manger::time_Manger->Time_End(false, true);
    } else {
        engine().worldClock().timeScale = 1;
        engine().heroClock().timeScale = 1;
    }
    engine().loadScene(buildIndex);
    if (Game_Manger::game_Manger) Game_Manger::game_Manger->Die_End = false;
}

void Draw_card_Manger::restartPressed() {
    DoPro = false;
    // The cross-scene record keeps itself across loads, as the sound player does.
    if (Scane_Mess::Instate) engine().keepAcrossLoads(Scane_Mess::Instate->object());
    HuifuMubu();
    leaveScene(kMainRunScene);
}

void Draw_card_Manger::hubPressed() {
    HuifuMubu();
    leaveScene(kHubScene);
}

void Draw_card_Manger::tiaoguoJC() { leaveScene(kHubScene); }

void Draw_card_Manger::revivePressed() {
    if (Ad_Num <= 0 || !Ad_Contiune) return;
    RewardedAdRequest::Show(*this, *Ad_Contiune, [this] { FuHuo_V(); });
}

void Draw_card_Manger::FuHuo_V() {
    Game_Manger* run = Game_Manger::game_Manger;
    if (run) run->Die_End = false;
    Time_manger* clocks = Time_manger::time_Manger;
    if (clocks) clocks->Time_End(false, false);
    HuifuMubu();
    if (Player* hero = Player::Instace) {
        hero->Heath = kReviveHealth;
        hero->Nojury_Time_Set(kReviveShelter);
    }
    if (View_manger::Instace) View_manger::Instace->Set_Heath(kReviveHealth, true);
    // A revive during the slide in must not let the draw run behind it.
    engine::killTweens(object(), engine::TweenKind::LocalMoveX);
    engine::tweenLocalMoveX(object(), kPanelOut, 0.3f);
    if (clocks) {
        clocks->TimeCtrl(1, 1);
    } else {
        engine().worldClock().timeScale = 1;
        engine().heroClock().timeScale = 1;
    }
    setActive(Repeat_Panel, false);
    --Ad_Num;
    // The end layer goes with the panel: left up, it would keep the controls from every touch.
    if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(Game_View_Type::Normal);
    // Alive again, the run can be parked again.
    if (View_manger* view = View_manger::Instace)
        if (view->Save_Button) view->Save_Button->object().setActive(true);
}

}  // namespace ladderfall
