#include "game/hub/ui_view_cotrl.h"

#include <array>
#include <optional>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "game/run/game_manger.h"

namespace ladderfall {
namespace {

// One row per state: on, off, or left as it is, for the seven groups in the order
// New_Card_UI, Show_Card_UI, Boss_Blood, End_UI, Laji, New_key, DuiHua.
using Row = std::array<std::optional<bool>, 7>;
constexpr std::optional<bool> on = true, off = false, keep = std::nullopt;

Row rowFor(Game_View_Type type) {
    switch (type) {
        case Game_View_Type::Card_Mess: return {keep, keep, keep, keep, keep, keep, off};
        case Game_View_Type::New_Card_UI: return {on, off, off, off, off, off, off};
        case Game_View_Type::Show_Card_UI: return {off, on, off, off, off, off, off};
        case Game_View_Type::Boss_Blood: return {off, on, on, off, off, off, off};
        case Game_View_Type::End_UI: return {off, on, off, on, off, off, off};
        case Game_View_Type::LaJi: return {off, off, off, off, on, off, off};
        case Game_View_Type::New_Key: return {off, off, off, off, off, on, off};
        case Game_View_Type::DuiHua: return {off, off, on, off, off, off, on};
        case Game_View_Type::Normal: return {off, on, off, off, off, off, off};
        case Game_View_Type::Beyond:
        case Game_View_Type::Hide_Show_Card: return {off, off, off, off, off, off, off};
        case Game_View_Type::ZhanKai: return {keep, keep, keep, keep, keep, keep, keep};
        case Game_View_Type::Only_Card_Ui: return {keep, on, keep, keep, keep, keep, keep};
    }
    return {keep, keep, keep, keep, keep, keep, keep};  // a number that is no state changes nothing
}

}  // namespace

void UI_View_Cotrl::onCreate() { Instace = this; }

void UI_View_Cotrl::onDestroy() {
    if (Instace == this) Instace = nullptr;
}

void UI_View_Cotrl::Set_Type(Game_View_Type type) {
    // After the hero's death nothing may cover the end layer: every request shows it.
    if (Game_Manger::game_Manger && Game_Manger::game_Manger->Die_End) type = Game_View_Type::End_UI;

    const Row row = rowFor(type);
    const std::array<engine::Ref<engine::SceneObject>*, 7> groups = {&New_Card_UI, &Show_Card_UI, &Boss_Blood,
                                                                     &End_UI,      &Laji,         &New_key,
                                                                     &DuiHua};
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (row[i] && *groups[i]) (*groups[i])->setActive(*row[i]);

    if (type == Game_View_Type::New_Card_UI) engine().log().write("执行设置");
}

}  // namespace ladderfall
