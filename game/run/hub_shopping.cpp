#include "game/run/hub_shopping.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/engine.h"
#include "engine/services/desktop_rewarded_video.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_mess_ctrl.h"
#include "game/cards/cards_main_manger.h"
#include "game/cards/cards_static.h"
#include "game/cards/config_cards.h"
#include "game/cards/init_cards.h"
#include "game/cards/paizu_ctrl.h"
#include "game/hub/dixiashi_start.h"
#include "game/hub/player_main_ctiy.h"
#include "game/hub/ranking.h"
#include "game/hub/special_start_panel.h"
#include "game/hub/start_panel.h"
#include "game/hub/take.h"
#include "game/hub/take_story.h"
#include "game/hub/view_manger.h"
#include "game/meta/buy_card.h"
#include "game/meta/buy_player.h"
#include "game/meta/buying.h"
#include "game/meta/change_player_ui.h"
#include "game/meta/jinxing_jiu_shu_panel.h"
#include "game/meta/lucky.h"
#include "game/meta/rank_reward.h"
#include "game/meta/xiaomiaomiao_panel.h"
#include "game/persistence/save.h"
#include "game/run/game_manger.h"

namespace ladderfall {

namespace {
using engine::Vec2;

constexpr int kPacksPerVisit = 12;
constexpr int kPullsPerVisit = 2;
constexpr int kAdvertTries = 3;        // taps on an advert button before it is given up for the visit
constexpr int kEpicStartCards = 2;     // the start panel takes no third epic
constexpr float kErrandPatience = 90;  // seconds: an errand kept this long is given up
constexpr float kPanelOpens = 0.7f;    // a panel grows or fades in within this
constexpr float kGridFills = 1.6f;     // the collection fades in and fills its slots

// The talkers who can stand at a place: the interact button goes to the first of them.
struct Talker {
    const char* object;
    const bool* near;
};
const std::array<Talker, 4> kTalkers{{{"国王", &Player_main_Ctiy::Now_Take},
                                      {"城堡骑士", &Player_main_Ctiy::CBqs},
                                      {"牧师神父", &Player_main_Ctiy::mushi},
                                      {"小喵喵", &Player_main_Ctiy::Xiaomiaomiao}}};

Vec2 flat(engine::Vec3 v) { return {v.x, v.y}; }

const std::string& textOf(const engine::Text* t) {
    static const std::string none;
    return t ? t->text : none;
}

/// The label on a button.
const std::string& labelOf(const engine::Button* b) {
    return textOf(b ? b->object().getInChildren<engine::Text>() : nullptr);
}

/// The whole numbers a text shows, in order ("需要花费555金币" shows 555, "2 / 6" 2 and 6).
std::vector<int> numbersIn(const std::string& s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size();) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        long long v = 0;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            v = std::min<long long>(v * 10 + (s[i] - '0'), 1'000'000'000);
        out.push_back(static_cast<int>(v));
    }
    return out;
}

std::optional<int> firstNumber(const std::string& s) {
    const std::vector<int> n = numbersIn(s);
    if (n.empty()) return std::nullopt;
    return n.front();
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool shown(const engine::SceneObject* o) { return o && o->activeInHierarchy() && o->transform().localScale().x > 0.1f; }

template <typename T>
const engine::SceneObject* objectOf(const engine::Ref<T>& r) {
    return r ? &r->object() : nullptr;
}

// Where a pack stands on the carousel, left to right: rare, normal, epic.
int carouselPlace(int tier) { return tier == 1 ? 0 : tier == 0 ? 1 : 2; }

int shownTier(const std::string& name) {
    if (contains(name, "稀有")) return 1;
    if (contains(name, "史诗")) return 2;
    return 0;
}

bool basementOpen() { return Save::Instance && Save::Instance->load_Data_DiXiaShi_Key(); }
bool trialKeyOwned() { return Save::Instance && Save::Instance->load_Data_Key(); }

/// The grid's filled slots a finger can open, on the page that shows.
std::vector<Cards_Static*> gridSlots(const Paizu_Ctrl& grid, const HubHands& hands) {
    std::vector<Cards_Static*> out;
    if (!grid.cards_Main) return out;
    for (const auto& slot : grid.cards_Main->Cards_Panel)
        if (slot && slot->Open && slot->Do_button && hands.touchable(&slot->Do_button->object()))
            out.push_back(slot.get());
    return out;
}

int qualityOf(const Cards_Static& slot) { return Card_Catalogue::Get_Card_Quality(slot.Cards_Type.card_type); }

bool playableQuality(int q) {
    return q == Card_Catalogue::kNormal || q == Card_Catalogue::kRare || q == Card_Catalogue::kEpic;
}

}  // namespace

HubShopping::HubShopping(HubHands hands) : hands_(std::move(hands)) {}

void HubShopping::newVisit(engine::Engine& e) {
    engine_ = &e;
    errand_ = Errand::Archer;
    arrived_ = false;
    phase_ = 0;
    wait_ = patience_ = 0;
    count_ = 0;
    cellarTried_ = trialTried_ = false;
    leaving_ = false;
    startPhase_ = 0;
    startWait_ = 0;
    sealDone_ = false;
    cardsDone_ = false;
    dayTried_ = luckAdTried_ = false;
    catAdTries_ = 0;
}

int HubShopping::gold() const {
    const Game_Manger* run = Game_Manger::game_Manger;
    return firstNumber(textOf(run ? run->Gold.get() : nullptr)).value_or(0);
}

bool HubShopping::wanted(Errand e) const {
    const int g = gold();
    const Game_Manger* run = Game_Manger::game_Manger;
    switch (e) {
        case Errand::Archer:
            return !archerBought && run && !run->Get_Player_Type(1) && g > 0 && g >= archerPrice_.value_or(0);
        case Errand::Health:
            return !healthFull_ && g > 0 && g >= healthPrice_.value_or(0);
        case Errand::Packs:
            return g > 0 && g >= packPrice_.value_or(0);
        case Errand::Lucky:
            return g > 0 && g >= pullPrice_.value_or(0);
        case Errand::Cat: {
            // Food shows on the hub's counter; without any, the day's advert may still bring one.
            const engine::SceneObject* counter = engine_->find("maoliangShow");
            const engine::SceneObject* number = counter ? counter->child(0) : nullptr;
            const int food = firstNumber(textOf(number ? number->get<engine::Text>() : nullptr)).value_or(0);
            return !catWon_ && (food > 0 || !catAdSpent_);
        }
        case Errand::Cellar:
            // After a climb each open mode is played once before the next climb.
            return last_ == Way::Climb && !cellarTried_ && basementOpen();
        case Errand::TimeTrial:
            return last_ != Way::TimeTrial && !trialTried_ && trialKeyOwned();
        case Errand::Done:
            return true;
    }
    return false;
}

void HubShopping::nextErrand() {
    if (errand_ != Errand::Done) errand_ = static_cast<Errand>(static_cast<int>(errand_) + 1);
    arrived_ = false;
    phase_ = 0;
    wait_ = patience_ = 0;
    count_ = 0;
}

void HubShopping::finish() {
    hands_.halt();
    nextErrand();
}

bool HubShopping::advert() {
    engine::Engine& e = *engine_;
    if (engine::SceneObject* close = e.find(engine::DesktopRewardedVideo::kCloseButton);
        close && close->activeInHierarchy()) {
        hands_.tap(close);
        return true;
    }
    const engine::SceneObject* skip = e.find(engine::DesktopRewardedVideo::kSkipButton);
    return skip && skip->activeInHierarchy();
}

bool HubShopping::arrive(View_manger& view, Vec2 me, const char* place, const bool* near) {
    if (arrived_) return true;
    engine::Engine& e = *engine_;
    const engine::SceneObject* goal = e.find(place);
    if (!goal) {  // a hub without that place
        finish();
        return false;
    }
    Vec2 at = flat(goal->transform().position());
    // Another talker's hint up as well: the button would go to him, so on round to the side
    // of this place away from him.
    bool crowded = false;
    for (const Talker& other : kTalkers) {
        const engine::SceneObject* o = e.find(other.object);
        if (o == goal || !o || !*other.near) continue;
        const Vec2 away = at - flat(o->transform().position());
        at = at + (away.length() > 1e-3f ? away * (1.2f / away.length()) : Vec2{1.2f, 0});
        crowded = true;
    }
    if (!*near || crowded) {
        hands_.walk(at, me);
        return false;
    }
    hands_.halt();
    if (hands_.tap(view.Att.get())) {
        arrived_ = true;
        phase_ = 0;
        wait_ = 0;
    }
    return false;
}

bool HubShopping::tapAfter(const engine::SceneObject* control, float seconds) {
    if (wait_ < seconds || !hands_.tap(control)) return false;
    wait_ = 0;
    return true;
}

bool HubShopping::step(View_manger& view, Vec2 me, float dt) {
    engine_ = &view.engine();
    if (leaving_) return true;  // the way out loads behind its cover
    if (advert()) return true;
    // Passed by when it is not worth the walk (as the purse, the panels and the keys were last seen).
    while (errand_ != Errand::Done && !arrived_ && !wanted(errand_)) nextErrand();
    if (errand_ == Errand::Done) return false;
    wait_ += dt;
    patience_ += dt;
    if (patience_ > kErrandPatience) {
        // Kept from it too long (a panel that never answered): wound up, and on to the next.
        if (!hands_.talkDone() && patience_ < kErrandPatience + 10) return true;
        finish();
        return true;
    }
    if (errand_ == Errand::Done) return false;
    // Where each errand is run, in the order of Errand: the place, the flag that says the hero
    // stands at it, and what is done there.
    struct Place {
        const char* name;
        const bool* near;
        void (HubShopping::*run)();
    };
    static const std::array<Place, 7> kPlaces{{{"火堆", &ranking::Change_Player_UI, &HubShopping::archer},
                                               {"牧师神父", &Player_main_Ctiy::mushi, &HubShopping::health},
                                               {"城堡骑士", &Player_main_Ctiy::CBqs, &HubShopping::packs},
                                               {"抽奖机", &ranking::ChouJiang, &HubShopping::lucky},
                                               {"小喵喵", &Player_main_Ctiy::Xiaomiaomiao, &HubShopping::cat},
                                               {"地下室", &ranking::DiXiaShi, &HubShopping::cellar},
                                               {"地窖", &ranking::Dijiao, &HubShopping::trial}}};
    const Place& place = kPlaces[static_cast<std::size_t>(errand_)];
    if (arrive(view, me, place.name, place.near)) (this->*place.run)();
    return true;
}

// ---------------------------------------------------------------- the campfire

void HubShopping::archer() {
    Change_Player_UI* ui = Change_Player_UI::Instance;
    if (!ui) {
        if (wait_ > 3) finish();
        return;
    }
    Buy_Player* buy = ui->Buy_UI ? ui->Buy_UI->get<Buy_Player>() : nullptr;
    auto go = [this](int p) {
        phase_ = p;
        wait_ = 0;
    };
    switch (phase_) {
        case 0:  // the archer's portrait, then the confirm, which offers him for sale
            if (tapAfter(objectOf(ui->Bow_Btn), kPanelOpens)) go(1);
            break;
        case 1:
            if (tapAfter(objectOf(ui->Change_Btn), 0.4f)) go(2);
            break;
        case 2: {
            if (wait_ < kPanelOpens) break;
            if (!buy || !shown(ui->Buy_UI.get())) {  // owned after all: the switch took him
                go(3);
                break;
            }
            archerPrice_ = firstNumber(textOf(buy->Buy_Text.get()));
            const bool affordable = archerPrice_ && gold() >= *archerPrice_;
            if (affordable && hands_.tap(objectOf(buy->Buy_Btn))) {
                archerBought = true;
                go(3);
            } else if (!affordable && hands_.tap(objectOf(buy->Close_Btn))) {
                go(5);
            }
            break;
        }
        case 3:
            // Bought, he is the hero now; the bot fights with the knight's blade, so it
            // switches back to the knight for the climb.
            if (!shown(&ui->object())) {
                finish();
                break;
            }
            if (tapAfter(objectOf(ui->NorMal_Btn), kPanelOpens)) go(4);
            break;
        case 4:
            if (tapAfter(objectOf(ui->Change_Btn), 0.4f)) go(6);
            break;
        case 5:
            if (tapAfter(objectOf(ui->Close_Btn), 0.5f)) go(6);
            break;
        case 6:
            if (wait_ > 0.5f && !shown(&ui->object())) finish();
            if (wait_ > 3) go(5);  // it did not close: again
            break;
        default:
            finish();
    }
}

// ---------------------------------------------------------------- the priest

void HubShopping::health() {
    Take* take = Take::Instance;
    const Take_Story* prompt = take && take->shoeTake_s[2] ? take->shoeTake_s[2]->get<Take_Story>() : nullptr;
    JinxingJiuShuPanel* panel =
        prompt && prompt->jinxingJiuShuPanel ? prompt->jinxingJiuShuPanel->get<JinxingJiuShuPanel>() : nullptr;
    auto go = [this](int p) {
        phase_ = p;
        wait_ = 0;
    };
    switch (phase_) {
        case 0:  // "进行救赎" once the prompt has faded in
            if (prompt && tapAfter(objectOf(prompt->Yes_button), 1.2f)) go(1);
            if (wait_ > 8) go(9);
            break;
        case 1: {
            if (wait_ < 0.5f) break;
            if (!panel || !panel->object().activeInHierarchy()) {
                go(9);
                break;
            }
            const std::string& tip = textOf(panel->tipText.get());
            if (contains(tip, "最大")) {
                healthFull_ = true;
                go(3);
                break;
            }
            healthPrice_ = firstNumber(tip);
            if (healthPrice_ && gold() >= *healthPrice_ && hands_.tap(objectOf(panel->yes)))
                go(2);
            else
                go(3);
            break;
        }
        case 2:
            if (wait_ < 0.5f || !panel) break;
            if (contains(textOf(panel->tipText.get()), "成功")) {
                ++healthBought;
                patience_ = 0;
                // The next press shows the next price.
                if (hands_.tap(objectOf(panel->yes))) go(1);
            } else {
                go(3);
            }
            break;
        case 3:
            if (!panel || !panel->object().activeInHierarchy() || tapAfter(objectOf(panel->close), 0.3f)) go(9);
            break;
        default:
            if (wait_ > 0.3f && hands_.talkDone()) finish();
    }
}

// ---------------------------------------------------------------- the castle knight's packs

void HubShopping::packs() {
    Take* take = Take::Instance;
    Buy_Card* shop = Buy_Card::Instance;
    auto go = [this](int p) {
        phase_ = p;
        wait_ = 0;
    };
    switch (phase_) {
        case 0: {
            if (wait_ < 1.0f) break;
            // The knight's daily offer grows beside him: its advert pays gold once a day.
            if (!dayTried_) {
                for (Rank_Reward* offer : engine_->findObjectsOfType<Rank_Reward>()) {
                    if (offer->Dd_type != Main_Ad_Type::Day_Re || !shown(&offer->object())) continue;
                    if (hands_.tap(objectOf(offer->GetRea))) {
                        dayTried_ = true;
                        wait_ = 0;
                        return;
                    }
                }
            }
            if (take && hands_.tap(objectOf(take->Buy_card))) go(1);
            if (wait_ > 6) go(9);
            break;
        }
        case 1: {
            if (wait_ < kPanelOpens || !shop) break;
            const int tier = shownTier(textOf(shop->Card_Type.get()));
            if (tier != packTier_) {
                const bool left = carouselPlace(packTier_) < carouselPlace(tier);
                if (tapAfter(objectOf(left ? shop->Left : shop->Right), 0.3f)) wait_ = kPanelOpens - 0.3f;
                if (wait_ > 5) go(8);
                break;
            }
            const std::optional<int> price = firstNumber(textOf(shop->Gold2.get()));
            if (price && packTier_ == 0) packPrice_ = price;
            const bool affordable = price && gold() >= *price;
            if (!affordable && packTier_ > 0) {
                packTier_ = 0;  // down to the cheapest pack
                break;
            }
            if (affordable && count_ < kPacksPerVisit && hands_.tap(objectOf(shop->Buy))) {
                go(2);
                break;
            }
            go(8);
            break;
        }
        case 2: {
            // The card spins, turns and shows what it is; then its close button comes.
            const Buying* reveal = shop ? shop->buying.get() : nullptr;
            const engine::SceneObject* close = reveal ? objectOf(reveal->Close_Button) : nullptr;
            if (wait_ > 12) go(1);
            if (!close || !hands_.touchable(close) || wait_ < 0.5f) break;
            const bool duplicate = reveal->Re_Image && reveal->Re_Image->object().parent() &&
                                   reveal->Re_Image->object().parent()->activeInHierarchy();
            duplicates_ = duplicate ? duplicates_ + 1 : 0;
            // Two owned kinds running: the pack a step dearer holds more that are new.
            if (duplicates_ >= 2 && packTier_ < 2) {
                packTier_ = packTier_ == 0 ? 1 : 2;
                duplicates_ = 0;
            }
            if (hands_.tap(close)) {
                ++packsBought;
                ++count_;
                patience_ = 0;
                go(1);
            }
            break;
        }
        case 8:
            if (!shop || !shown(&shop->object()) || tapAfter(objectOf(shop->Close), 0.3f)) go(9);
            break;
        default:
            if (wait_ > 0.5f && hands_.talkDone()) finish();
    }
}

// ---------------------------------------------------------------- the lucky machine

void HubShopping::lucky() {
    View_manger* view = View_manger::Instace;
    Lucky* machine = view && view->ChouJiang_Machine ? view->ChouJiang_Machine->get<Lucky>() : nullptr;
    if (!machine) {
        finish();
        return;
    }
    auto go = [this](int p) {
        phase_ = p;
        wait_ = 0;
    };
    switch (phase_) {
        case 0: {
            if (wait_ < kPanelOpens) break;
            // The day's free pull first, through its advert.
            if (!luckAdTried_ && hands_.tap(objectOf(machine->Ad_Button))) {
                luckAdTried_ = true;
                ++pulls;
                go(1);
                break;
            }
            pullPrice_ = firstNumber(labelOf(machine->Get_Button.get()));
            if (pullPrice_ && gold() >= *pullPrice_ && count_ < kPullsPerVisit &&
                hands_.tap(objectOf(machine->Get_Button))) {
                ++pulls;
                ++count_;
                patience_ = 0;
                go(1);
                break;
            }
            go(3);
            break;
        }
        case 1:  // the lever, the spin and the prize
            if (wait_ > 3.5f) go(0);
            break;
        case 3:
            if (!shown(&machine->object())) {
                finish();
                break;
            }
            if (wait_ > 1) tapAfter(objectOf(machine->Close_button), 1);
            break;
        default:
            finish();
    }
}

// ---------------------------------------------------------------- the kitten

void HubShopping::cat() {
    XiaomiaomiaoPanel* panel = XiaomiaomiaoPanel::instance;
    auto go = [this](int p) {
        phase_ = p;
        wait_ = 0;
    };
    switch (phase_) {
        case 0: {
            if (wait_ < 1.0f) break;
            if (!panel || !shown(&panel->object())) {
                // The talk comes first; its pat ("摸摸") brings the panel once the talk has gone.
                Take* take = Take::Instance;
                const Take_Story* prompt =
                    take && take->shoeTake_s[3] ? take->shoeTake_s[3]->get<Take_Story>() : nullptr;
                if (prompt && tapAfter(objectOf(prompt->Yes_button), 1.2f)) break;
                if (wait_ > 5) go(9);
                break;
            }
            // Won already: its button sets it following instead of feeding it.
            if (contains(textOf(panel->buttonText.get()), "跟随")) {
                catWon_ = true;
                go(3);
                break;
            }
            const int food = firstNumber(textOf(panel->foodNumText.get())).value_or(0);
            if (food > 0) {
                if (hands_.tap(objectOf(panel->eatFoodButton))) {
                    ++feeds;
                    patience_ = 0;
                    wait_ = 0.4f;
                }
                break;
            }
            // No food: the day's advert brings one, unless today's is watched (it is crossed out).
            const bool advertUsed = panel->heng && panel->heng->activeInHierarchy();
            if (catAdTries_ < kAdvertTries && !advertUsed && hands_.tap(objectOf(panel->adButton))) {
                ++catAdTries_;  // an advert still loading is asked for again
                go(1);
                break;
            }
            catAdSpent_ = true;
            go(3);
            break;
        }
        case 1:
            if (wait_ > 2.5f) go(0);
            break;
        case 3:
            if (!panel || !shown(&panel->object()) || tapAfter(objectOf(panel->closeButton), 0.3f)) go(9);
            break;
        default:
            if (wait_ > 0.5f && hands_.talkDone()) finish();
    }
}

// ---------------------------------------------------------------- the cellar and the time trial

void HubShopping::cellar() {
    DixiaShi_Start* start = DixiaShi_Start::Instace;
    if (!start) {  // the panel comes up a frame or two after the press
        if (wait_ > 3) {
            cellarTried_ = true;
            finish();
        }
        return;
    }
    if (phase_ == 0) {
        if (wait_ < kPanelOpens) return;
        // The free entry of the day, or a ticket, shows as the count by the way down.
        const int entries = firstNumber(textOf(start->RCJ_Num.get())).value_or(0);
        if (entries > 0 && hands_.tap(objectOf(start->Start_Game))) {
            ++cellarEntries;
            last_ = Way::Cellar;
            leaving_ = true;
        } else if (entries <= 0 && tapAfter(objectOf(start->Close_button), kPanelOpens)) {
            cellarTried_ = true;
            phase_ = 1;
            wait_ = 0;
        } else if (wait_ > 6) {
            cellarTried_ = true;
            phase_ = 1;
            wait_ = 0;
        }
        return;
    }
    if (wait_ > 1) finish();
}

void HubShopping::trial() {
    View_manger* view = View_manger::Instace;
    SpecialStartPanel* panel = view && view->Model_Panel ? view->Model_Panel->get<SpecialStartPanel>() : nullptr;
    if (!panel) {
        if (wait_ > 3) {
            trialTried_ = true;
            finish();
        }
        return;
    }
    if (tapAfter(objectOf(panel->startGameBut), 1.0f)) {
        ++trialEntries;
        last_ = Way::TimeTrial;
        leaving_ = true;
    } else if (wait_ > 6) {
        trialTried_ = true;
        finish();
    }
}

// ---------------------------------------------------------------- the start panel

bool HubShopping::atStartPanel(Start_Panel& start, float dt) {
    engine_ = &start.engine();
    if (advert()) return true;
    startWait_ += dt;
    if (!sealDone_ && seal(start)) return true;
    if (!cardsDone_ && startCards(start)) return true;
    last_ = Way::Climb;
    return false;
}

bool HubShopping::seal(Start_Panel& start) {
    Config_Cards* deck = start.PaiZu_Obj ? start.PaiZu_Obj->get<Config_Cards>() : nullptr;
    Paizu_Ctrl* grid = deck ? deck->paizuctrl.get() : nullptr;
    Card_Mess_Ctrl* detail = Card_Mess_Ctrl::Instance;
    auto go = [this](int p) {
        startPhase_ = p;
        startWait_ = 0;
    };
    auto after = [this](float s) { return startWait_ >= s; };
    if (!deck || !grid || !detail) {
        sealDone_ = true;
        return false;
    }
    if (startWait_ > 20) go(5);  // a step that never answered: put the panels away
    switch (startPhase_) {
        case 0:
            if (after(kPanelOpens) && hands_.tap(objectOf(start.PaiZu_Btn))) go(1);
            break;
        case 1: {
            if (!after(kPanelOpens)) break;
            // "used / allowed": the collection's size decides how many kinds may be sealed.
            const std::vector<int> allowance = numbersIn(textOf(deck->CanLoking.get()));
            const bool left = allowance.size() == 2 && allowance[0] < allowance[1];
            if (left ? hands_.tap(objectOf(deck->Set_Btn)) : hands_.tap(objectOf(deck->Close_Btn))) go(left ? 2 : 6);
            break;
        }
        case 2: {
            if (!after(kGridFills)) break;
            // A kind it has no use for in a run, the commonest first: out of the drops, the
            // cards it plays come more often.
            Cards_Static* choice = nullptr;
            for (Cards_Static* slot : gridSlots(*grid, hands_)) {
                const int q = qualityOf(*slot);
                if (slot->FS_b || !playableQuality(q) || hands_.plays(slot->Cards_Type.card_type)) continue;
                if (!choice || q < qualityOf(*choice)) choice = slot;
            }
            if (!choice) {
                go(4);
                break;
            }
            if (hands_.tap(objectOf(choice->Do_button))) {
                pick_ = &choice->object();
                go(3);
            }
            break;
        }
        case 3:
            if (after(kPanelOpens) && hands_.tap(objectOf(detail->Lock_This_Card_Btn))) go(4);
            break;
        case 4: {
            if (!after(kPanelOpens)) break;
            if (const auto* slot = pick_ ? pick_->get<Cards_Static>() : nullptr; slot && slot->FS_b) {
                ++seals;
                pick_ = {};
            }
            if (hands_.tap(objectOf(grid->close))) go(5);
            break;
        }
        case 5:
            if (!after(1.0f)) break;
            if (!shown(&deck->object()) || hands_.tap(objectOf(deck->Close_Btn))) go(6);
            break;
        default:
            if (after(0.6f)) {
                sealDone_ = true;
                go(0);
            }
    }
    return !sealDone_;
}

bool HubShopping::startCards(Start_Panel& start) {
    Init_Cards* slots = start.init_card ? start.init_card->get<Init_Cards>() : nullptr;
    Paizu_Ctrl* grid = slots ? slots->paizu_Ctrl.get() : nullptr;
    Card_Mess_Ctrl* detail = Card_Mess_Ctrl::Instance;
    const std::size_t owned = Cards_Main_manger::Instance ? Cards_Main_manger::Instance->Cards_list.size() : 0;
    auto go = [this](int p) {
        startPhase_ = p;
        startWait_ = 0;
    };
    auto after = [this](float s) { return startWait_ >= s; };
    // Chosen again only when the collection has grown since.
    if (!slots || !grid || !detail || owned == chosenWithKinds_) {
        cardsDone_ = true;
        return false;
    }
    if (startWait_ > 20) go(6);
    switch (startPhase_) {
        case 0:
            if (after(kPanelOpens) && hands_.tap(objectOf(start.Initial))) {
                slot_ = 0;
                picked_.clear();
                go(1);
            }
            break;
        case 1: {
            if (!after(1.0f)) break;
            const std::array<const engine::SceneObject*, 3> buttons{
                objectOf(slots->add_button), objectOf(slots->AddBUtton2), objectOf(slots->AddButton3)};
            if (slot_ >= 3) {
                if (hands_.tap(objectOf(slots->close))) go(6);
                break;
            }
            if (hands_.tap(buttons[static_cast<std::size_t>(slot_)])) {
                epicRefused_ = false;
                go(2);
            }
            break;
        }
        case 2: {
            if (!after(kGridFills)) break;
            // The best card not yet taken: epic while two are not taken, then rare, then normal.
            const int epics = static_cast<int>(std::count_if(picked_.begin(), picked_.end(), [](int k) {
                return Card_Catalogue::Get_Card_Quality(static_cast<Card_Ctrl>(k)) == Card_Catalogue::kEpic;
            }));
            Cards_Static* choice = nullptr;
            for (Cards_Static* slot : gridSlots(*grid, hands_)) {
                const int q = qualityOf(*slot);
                const int kind = static_cast<int>(slot->Cards_Type.card_type);
                if (slot->FS_b || !playableQuality(q) || !hands_.plays(slot->Cards_Type.card_type)) continue;
                if (std::find(picked_.begin(), picked_.end(), kind) != picked_.end()) continue;
                if (q == Card_Catalogue::kEpic && (epics >= kEpicStartCards || epicRefused_)) continue;
                if (!choice || q > qualityOf(*choice)) choice = slot;
            }
            if (!choice) {
                if (hands_.tap(objectOf(grid->close))) go(5);
                break;
            }
            if (hands_.tap(objectOf(choice->Do_button))) {
                pick_ = &choice->object();
                go(3);
            }
            break;
        }
        case 3:
            if (after(kPanelOpens) && hands_.tap(objectOf(detail->Join))) go(4);
            break;
        case 4: {
            if (!after(0.8f)) break;
            if (shown(&detail->object())) {
                // Refused ("最多只能携带两张史诗卡"): put away, and a card of another quality.
                epicRefused_ = true;
                if (hands_.tap(objectOf(detail->colse))) go(2);
                break;
            }
            if (const auto* slot = pick_ ? pick_->get<Cards_Static>() : nullptr)
                picked_.push_back(static_cast<int>(slot->Cards_Type.card_type));
            ++startCardPicks;
            ++slot_;
            go(1);
            break;
        }
        case 5:
            if (after(1.0f)) {
                ++slot_;
                go(1);
            }
            break;
        default:
            if (after(0.6f)) {
                cardsDone_ = true;
                chosenWithKinds_ = owned;
                go(0);
            }
    }
    return !cardsDone_;
}

}  // namespace ladderfall
