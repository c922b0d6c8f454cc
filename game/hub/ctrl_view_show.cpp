/*
 * Turns a panel set into on and off switches by looking up its row in a constant table. Set_Type
 * walks the rows, applies the first match to the eleven panels by position and stops there. A set
 * without a row changes nothing. The book stands outside the table, so no set hides it, Close_All
 * included.
 */
#include "game/hub/ctrl_view_show.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"

namespace ladderfall {

namespace {

// Per panel set, the eleven switched panels in field order (Take … BossTujian):
// 1 on, 0 off. The book is shown by its own set only.
struct Row {
    View_Type type;
    std::array<bool, 11> on;
};

constexpr std::array<Row, 14> kRows{{
    {View_Type::Take, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {View_Type::GG, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {View_Type::Cat, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {View_Type::Luck, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {View_Type::Day, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {View_Type::Total, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {View_Type::Init, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {View_Type::Card_mess, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    {View_Type::Buy_Card, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {View_Type::KM, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    {View_Type::Close_All, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {View_Type::Init_set, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0}},
    {View_Type::BossTujian, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {View_Type::ShuGui, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};

}  // namespace

void Ctrl_View_Show::onCreate() { Instate = this; }

void Ctrl_View_Show::onDestroy() {
    // Clears the shared pointer only if it is still this one, so a switcher created later keeps
    // its place.
    if (Instate == this) Instate = nullptr;
}

void Ctrl_View_Show::Set_Type(View_Type type) {
    for (const Row& row : kRows) {
        if (row.type != type) continue;
        // Must keep the order of the table's columns: Init_set has ones at indexes 6 and 7, which
        // are Init and Card_mess here. Unset panels are skipped.
        const std::array<engine::Ref<engine::SceneObject>*, 11> panels{
            &Take, &GG, &Cat, &Luck, &Day, &Total, &Init, &Card_mess, &Buy_Card, &KM, &BossTujian};
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (*panels[i]) (*panels[i])->setActive(row.on[i]);
        if (type == View_Type::GG) engine().log().write("执行展示公告了啊");
        // The row has already switched the other eleven off.
        if (type == View_Type::ShuGui && Book) Book->setActive(true);
        return;
    }
}

}  // namespace ladderfall
