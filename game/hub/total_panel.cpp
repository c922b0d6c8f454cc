/*
 * Fills the records panel at start: getData copies the saved values into fields, zhanshi turns
 * those fields into the four lines, and closing scales the panel down to zero.
 */
#include "game/hub/total_panel.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"

namespace ladderfall {

namespace {

struct Title {
    int from;  // the lowest best floor that earns it
    std::string_view text;
};

// Rows must stay in ascending order of floor, because titleFor keeps the last row that matches.
constexpr std::array<Title, 6> kTitles{
    {{0, "初入城堡"}, {10, "锋芒毕露"}, {20, "英勇骑士"}, {50, "皇家骑士"}, {100, "征服世界"}, {1000, "开挂了吧你"}}};

}  // namespace

std::string_view TotalPanel::titleFor(int bestFloor) {
    std::string_view title = kTitles.front().text;
    // A best floor of 25 passes 0, 10 and 20 but not 50, so the third title stays; a negative one
    // keeps the first.
    for (const Title& t : kTitles)
        if (bestFloor >= t.from) title = t.text;
    return title;
}

void TotalPanel::onStart() {
    getData();
    zhanshi();
    instance = this;
    if (shouxia) {
        shouxia->onClick.addListener([this] { closeTotalPanel(); });
        engine::addKeyShortcut(*shouxia, {engine::Key::Backspace});
    }
}

void TotalPanel::onDestroy() {
    // A newer panel that has already taken the pointer keeps it.
    if (instance == this) instance = nullptr;
}

void TotalPanel::getData() {
    Save* save = Save::Instance;
    // With no save the fields keep their defaults, so zhanshi still has floor 0 and an empty name
    // to show.
    if (!save) return;
    MaxCheng = parseIntegerText(save->load_MaxCeng());
    jsEmenyCount = parseIntegerText(save->load_jsEenyCount());
    name = save->load_Data_Name().value_or("");
}

void TotalPanel::zhanshi() {
    chenghao = std::string(titleFor(MaxCheng));
    if (zero) zero->text = "亲爱的[" + (name.empty() ? std::string(kDefaultName) : name) + "]骑士";
    if (one) one->text = "- 你最高挑战到：" + integerText(MaxCheng) + "层";
    if (two) two->text = "- 你已经英勇的击杀了" + integerText(jsEmenyCount) + "只怪物";
    if (three) three->text = "- 授予你[" + chenghao + "]称号";
}

void TotalPanel::closeTotalPanel() {
    engine().log().write("执行收回");
    engine::tweenScale(object(), 0, 0.5f);
}

}  // namespace ladderfall
