#include "game/run/ctrl_creat.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/debug_log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/bosses/boos_type.h"
#include "game/bosses/fall_manger.h"
#include "game/enemies/dun_enemy.h"
#include "game/enemies/emeny_ctrl.h"
#include "game/enemies/emeny_ghost.h"
#include "game/enemies/enemy.h"
#include "game/enemies/mage_enemy.h"
#include "game/enemies/normal_emeny_jingying.h"
#include "game/enemies/small_emeny.h"
#include "game/enemies/venom.h"
#include "game/hub/game_view_type.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/meta/yin_coin_manger.h"
#include "game/persistence/value_text.h"
#include "game/player/pool_manger.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/scane_mess.h"
#include "game/run/te_shu_room.h"

namespace ladderfall {

namespace {

constexpr std::array kShopFloors = {12, 23, 34, 46};
constexpr std::array kEncounterFloors = {10, 25, 35, 45, 55};
constexpr int kKeyFloor = 20;
constexpr int kFallenKnightFloor = 30;
constexpr int kViolinClownFloor = 40;
constexpr int kSmallEnemy = 4;
// The two companions of a small enemy on floors 4–10 stand beside its slot.
constexpr engine::Vec3 kPackOffsets[] = {{0.94f, -0.84f, 0}, {1.54f, 0.64f, 0}};
// No enemy of a new floor appears closer to the hero than this: the room is about ten
// units wide, and a swing's reach is one, so he always has a moment to see it coming.
constexpr float kFairDistance = 2;
// An encounter fields six enemies of one of these kinds.
constexpr std::array kEncounterTypes = {0, 4, 5, 6, 7};
constexpr int kEncounterSize = 6;

template <std::size_t N>
bool among(const std::array<int, N>& floors, int n) {
    return std::find(floors.begin(), floors.end(), n) != floors.end();
}

void requestView(Game_View_Type type) {
    if (UI_View_Cotrl::Instace) UI_View_Cotrl::Instace->Set_Type(type);
}

}  // namespace

void Ctrl_Creat::onCreate() {
    ctrl = this;
    // A run ended inside an encounter must not leave the next run thinking it is in one.
    isTeshuRoom = false;
}

void Ctrl_Creat::onDestroy() {
    if (ctrl == this) ctrl = nullptr;
}

void Ctrl_Creat::onStart() {
    Pos.clear();
    if (Posfu)
        for (engine::SceneObject* slot : Posfu->children()) Pos.emplace_back(slot);
    Pos_Du_s.clear();
    if (Pos_DuYe)
        for (engine::SceneObject* pool : Pos_DuYe->children()) Pos_Du_s.emplace_back(pool);
    start(firstFloor());
}

engine::Sequence Ctrl_Creat::firstFloor() {
    // One frame late, so that a resumed run has set its floor number on its first frame.
    co_await engine::nextFrame();
    Creat_map();
    // A run that opens on a shop floor (a parked run, a direct start) had no fight before
    // it to arm the watch; armed here, its exit rises like any shop floor's.
    if (Game_Manger::game_Manger && among(kShopFloors, Game_Manger::game_Manger->Now_Level)) Can_DoIt = true;
}

// ---- building a floor

void Ctrl_Creat::Creat_map() {
    Game_Manger* game = Game_Manger::game_Manger;
    if (!game) return;
    const int n = game->Now_Level;
    if (placement_) {
        // A floor built again before its placement ran (a void trap) must not place twice.
        stop(placement_);
        placement_ = {};
    }

    if (among(kShopFloors, n)) {
        // No fight: the watch keeps its state, so the exit rises as soon as the ladder is
        // ready again.
        if (YinCoinManger::instance) YinCoinManger::instance->OpenShop();
        return;
    }
    if (YinCoinManger::instance) YinCoinManger::instance->HideShop();

    if (among(kEncounterFloors, n) && engine().random().range(0, 100) <= 35) {
        Can_DoIt = false;
        engine().log().write("执行这个了？？");
        isTeshuRoom = true;
        // The arena takes the hero away; a scene without one fights the encounter here.
        if (TeShuRoom::instance)
            TeShuRoom::instance->StartTeshuRoom();
        else
            placement_ = start(encounter());
        return;
    }

    if (dici) dici->setActive(false);
    if (huoyan) huoyan->setActive(false);
    requestView(Game_View_Type::Normal);

    if (n == kKeyFloor && !(Scane_Mess::Instate && Scane_Mess::Instate->key)) {
        if (DiJiao_Key) DiJiao_Key->setActive(true);
        requestView(Game_View_Type::New_Key);
    }

    if (n == kFallenKnightFloor || n == kViolinClownFloor) {
        requestView(n == kFallenKnightFloor ? Game_View_Type::Boss_Blood : Game_View_Type::DuiHua);
        game->Is_boos_Do = true;
        Clear_All_map();
        map_list = {};
        if (Fall_manger::Instance)
            Fall_manger::Instance->Start_do_Fall(n == kFallenKnightFloor ? Boos_Type::DLQS : Boos_Type::TYXC);
        return;
    }

    game->Is_boos_Do = false;
    Can_DoIt = false;
    showBanner(integerText(n), {0.6636f, 0.5962f, 0});
    placement_ = start(Wait_map_creat());

    engine::Random& random = engine().random();
    if (random.range(0, 10) <= 2) switchTrapOn(dici, 0, 5);
    if (random.range(0, 10) <= 2) switchTrapOn(huoyan, 5, 9);
    if (random.range(0, 100) <= 10) switchTrapOn(dilei, 9, 12);
    if (random.range(0, 100) <= 10) switchTrapOn(dilei, 13, 17);
    if (n >= 16 && random.range(0, 100) <= 10) switchTrapOn(dilei, 17, 20);
}

void Ctrl_Creat::switchTrapOn(engine::Ref<engine::SceneObject>& slot, int from, int to) {
    const int r = engine().random().range(from, to);
    if (r < 0 || static_cast<std::size_t>(r) >= Device.size() || !Device[static_cast<std::size_t>(r)]) return;
    slot = Device[static_cast<std::size_t>(r)];
    slot->setActive(true);
    if (auto* sprite = slot->getInChildren<engine::SpriteRenderer>()) engine::tweenFade(*sprite, 1, 0.8f);
}

void Ctrl_Creat::showBanner(const std::string& text, engine::Vec3 scale) {
    if (!NowLevel_text) return;
    engine::SceneObject& banner = *NowLevel_text;
    auto* label = banner.getInChildren<engine::Text>(true);
    if (label) {
        engine::killTweens(label->object(), engine::TweenKind::Fade);
        label->color.a = 1;
    }
    banner.setActive(true);
    if (label) label->text = text;
    engine::killTweens(banner, engine::TweenKind::Scale);
    engine::tweenScale(banner, scale, 0.3f);
    if (label) engine::tweenFade(*label, 0, 2);
}

void Ctrl_Creat::ShowNowLevelText(const std::string& text) { showBanner(text, {0.4f, 0.38f, 0}); }

// ---- placing the enemies

engine::Sequence Ctrl_Creat::Wait_map_creat() {
    co_await engine::wait(1.5f);
    placement_ = {};
    if (NowLevel_text) NowLevel_text->setActive(false);
    Can_DoIt = true;
    Clear_All_map();
    map_list = {};

    const Game_Manger* game = Game_Manger::game_Manger;
    const int n = game ? game->Now_Level : 1;
    const int count = enemyCount(n);
    for (int k = 0; k < count && !can_pos.empty(); ++k) {
        const std::size_t slot = fairSlot();
        const int type = enemyType(n);
        placeEnemy(type, slot, n <= 1);
    }
}

std::size_t Ctrl_Creat::fairSlot() {
    // Where the hero stands as the floor fills: he may have walked off the ladder meanwhile.
    const Game_Manger* game = Game_Manger::game_Manger;
    const engine::SceneObject* hero = game ? game->Player.get() : nullptr;
    const auto distanceOf = [&](std::size_t i) {
        const engine::SceneObject* slot = can_pos[i].get();
        if (!hero || !slot) return kFairDistance;
        return engine::distance(slot->transform().position().xy(), hero->transform().position().xy());
    };
    std::vector<std::size_t> fair;
    std::size_t farthest = 0;
    for (std::size_t i = 0; i < can_pos.size(); ++i) {
        if (distanceOf(i) >= kFairDistance) fair.push_back(i);
        if (distanceOf(i) > distanceOf(farthest)) farthest = i;
    }
    if (fair.empty()) return farthest;
    return fair[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(fair.size())))];
}

int Ctrl_Creat::enemyCount(int n) {
    engine::Random& random = engine().random();
    if (n <= 1) return 1;
    if (n <= 3) return random.range(1, 3);
    if (n <= 20) return random.range(1, 6);
    if (n >= 23 && n <= 45) return random.range(1, 5);
    return random.range(3, 9);  // 21, 22 and 46 upward: the crowded floors
}

int Ctrl_Creat::enemyType(int n) {
    engine::Random& random = engine().random();
    if (n <= 1) return 0;
    if (n <= 3) return random.range(0, 2);
    if (n <= 5) {
        const int t = random.range(0, 6);
        // Type 1 is kept back on these early floors: seven times in ten it stays.
        if (t == 1 && random.range(0, 10) <= 2) return random.range(0, 5);
        return t;
    }
    if (n <= 10) {
        const int t = random.range(0, 5);
        return t == 1 ? 9 : t;
    }
    if (n <= 14) {
        const int t = random.range(1, 7);
        return t == 6 ? 9 : t;
    }
    if (n <= 20) {
        const int t = random.range(1, 8);
        return t == 6 ? 9 : t;
    }
    if (n >= 23 && n <= 45) {
        const int t = random.range(1, 3);
        return t == 2 ? 11 : t;
    }
    return random.range(0, 11);
}

engine::SceneObject* Ctrl_Creat::takeFromPool(int type, engine::Vec3 position) {
    if (type < 0 || static_cast<std::size_t>(type) >= Emenys.size())
        throw std::out_of_range("Ctrl_Creat: no enemy template for type " + std::to_string(type));
    return &PoolManger::Release(Emenys[static_cast<std::size_t>(type)], position, {});
}

void Ctrl_Creat::placeEnemy(int type, std::size_t slotIndex, bool keepSlot) {
    const engine::Ref<engine::SceneObject> slot = can_pos[slotIndex];
    const engine::Vec3 at = slot ? slot->transform().position() : engine::Vec3{};
    engine::SceneObject* enemy = takeFromPool(type, at);
    Find_Defet(type, *enemy);
    map_game = Map_Games{enemy, slot, type, Map_Type::Enemy};
    map_list.push_back(map_game);

    const Game_Manger* game = Game_Manger::game_Manger;
    const int n = game ? game->Now_Level : 1;
    if (type == kSmallEnemy && n >= 4 && n <= 10) {
        // Small enemies come in threes here; the floor is clear only when all three are gone.
        for (const engine::Vec3 offset : kPackOffsets) {
            engine::SceneObject* mate = takeFromPool(kSmallEnemy, at + offset);
            map_game = Map_Games{mate, slot, kSmallEnemy, Map_Type::Enemy};
            map_list.push_back(map_game);
        }
    }
    if (!keepSlot) can_pos.erase(can_pos.begin() + static_cast<std::ptrdiff_t>(slotIndex));
}

namespace {
template <class Kind>
void resetAs(engine::SceneObject& enemy, void (Kind::*reset)()) {
    if (Kind* kind = enemy.get<Kind>()) (kind->*reset)();
}
}  // namespace

void Ctrl_Creat::Find_Defet(int type, engine::SceneObject& enemy) {
    // A pooled enemy fights again with its kind's starting state; a template of another kind
    // placed under the type (the plain enemy stands in for several) is left as it is.
    switch (type) {
        case 1: resetAs(enemy, &Emeny_Ghost::Defet); break;
        case 2: resetAs(enemy, &mage_Enemy::Defet); break;
        case 3: resetAs(enemy, &Emeny_Ctrl::Defet); break;
        case 4: resetAs(enemy, &Small_Emeny::Defat); break;
        case 5: resetAs(enemy, &venom::Defet); break;
        case 7: resetAs(enemy, &Dun_Enemy::Defet); break;
        case 9: resetAs(enemy, &NormalEmenyJingying::Defet); break;
        default: break;  // types 0, 6, 8, 10 and 11 need none
    }
}

engine::Sequence Ctrl_Creat::encounter() {
    // A scene without the arena fights the encounter in the main room, on the arena's
    // timeline: 1 s to start, the 2 s glide, the banner's 1.8 s, then 0.5 s to the six enemies.
    co_await engine::wait(1 + 2);
    ShowNowLevelText("遭遇战");
    co_await engine::wait(1.8f + 0.5f);
    placement_ = {};
    TeshuRoom();
}

void Ctrl_Creat::TeshuRoom() {
    engine().log().write("生成");
    map_list = {};
    std::vector<engine::SceneObject*> points;
    if (teshuPos) {
        // The object itself first, then its descendants depth first.
        std::vector<engine::SceneObject*> stack{teshuPos.get()};
        while (!stack.empty()) {
            engine::SceneObject* o = stack.back();
            stack.pop_back();
            points.push_back(o);
            const auto& kids = o->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
    }
    if (points.empty())  // no arena in the scene: the main room's own slots
        for (const auto& slot : Pos)
            if (slot) points.push_back(slot.get());
    engine::Random& random = engine().random();
    const int type = kEncounterTypes[static_cast<std::size_t>(random.range(0, static_cast<int>(kEncounterTypes.size())))];
    for (int k = 0; k < kEncounterSize && !points.empty(); ++k) {
        engine::SceneObject* point = points[static_cast<std::size_t>(random.range(0, static_cast<int>(points.size())))];
        engine::SceneObject* enemy = takeFromPool(type, point->transform().position());
        engine().log().write("生成2");
        map_game = Map_Games{enemy, point, type, Map_Type::Enemy};
        map_list.push_back(map_game);
        // The next ordinary floor rebuilds the free slots anyway.
        if (!can_pos.empty()) can_pos.erase(can_pos.begin());
    }
    Can_DoIt = true;
}

// ---- the floor's enemies

void Ctrl_Creat::Clear_All_map() {
    map_list = {};
    can_pos = Pos;
}

void Ctrl_Creat::Clear_ALL_Emeny() {
    for (const Map_Games& slot : map_list)
        if (slot.enemy && slot.enemy->activeSelf()) slot.enemy->setActive(false);
}

void Ctrl_Creat::Reduce_ALL_Emeny_Blood(int num) {
    // A hit may kill and change the list (a death can lead anywhere), so walk a copy.
    const std::vector<Map_Games> slots = map_list;
    for (const Map_Games& slot : slots) {
        if (!slot.enemy) continue;
        if (Enemy* enemy = slot.enemy->get<Enemy>()) enemy->Injurd(num, true);
    }
}

int Ctrl_Creat::Get_Enemy_num_Model() const {
    return static_cast<int>(std::count_if(map_list.begin(), map_list.end(), [](const Map_Games& slot) {
        return slot.enemy && slot.enemy->activeInHierarchy();
    }));
}

void Ctrl_Creat::update() {
    if (!Can_DoIt) return;
    Get_Enemy_num = Get_Enemy_num_Model();
    if (Get_Enemy_num > 0) return;
    if (isTeshuRoom) {
        if (TeShuRoom::instance) {
            TeShuRoom::instance->backZhuRoom();
            return;
        }
        // Fought in the main room, the encounter ends at once and the ladder rises next frame.
        isTeshuRoom = false;
        ShowNowLevelText("清除完成");
        return;
    }
    if (GO_Next::Go_next) GO_Next::Go_next->DoTizi();
}

}  // namespace ladderfall
