/*
 * Shows one page of a fixed text at a time. Every turn and the first display end in showPage,
 * which reads current_ and fills whichever text widgets are set. Enabling takes the hub's controls
 * away and the close button gives them back, so the two must stay paired.
 */
#include "game/hub/book_view.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "game/hub/view_manger.h"

namespace ladderfall {

const std::vector<std::string>& Book_View::pages() {
    static const std::vector<std::string> kPages{
        "城堡编年史\n\n这座城堡没有人知道是谁建造的。\n它的楼层一直向上，看不到尽头。",
        "第一卷\n\n骑士们从大厅出发，沿着梯子一层一层向上。\n每一层都住着不同的怪物。",
        "第二卷\n\n传说第三十层守着一位堕落的骑士，\n他曾经也是国王最信任的人。",
        "第三卷\n\n第四十层能听到提琴的声音。\n没有人知道拉琴的是谁。",
        "第四卷\n\n卡牌是城堡留给骑士的礼物。\n用好它们，才能走得更远。",
        "最后一页\n\n这一页是空白的，\n也许要由你来写下。",
    };
    return kPages;
}

void Book_View::onStart() {
    if (next) next->onClick.addListener([this] { turn(1); });
    if (previous) previous->onClick.addListener([this] { turn(-1); });
    if (close)
        close->onClick.addListener([this] {
            object().setActive(false);
            if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
        });
    showPage();
}

void Book_View::onEnable() {
    transform().setLocalScale({0.2f, 0.2f, 1});
    engine::tweenScale(object(), 1, 0.3f);
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(false);
}

void Book_View::turn(int by) {
    const int last = static_cast<int>(pages().size()) - 1;
    // Keeps the index valid, since showPage uses it unchecked: with six pages, turning on from 5
    // stays at 5, and back from 0 stays at 0.
    current_ = std::clamp(current_ + by, 0, last);
    showPage();
}

void Book_View::showPage() {
    // A page is its heading, a blank line and its words.
    const std::string& text = pages()[static_cast<std::size_t>(current_)];
    // Only the first blank line splits: "ab\n\ncd" gives gap 2, heading "ab" and words from 4.
    // Without one, the whole text goes to the right leaf.
    const std::size_t gap = text.find("\n\n");
    if (title) title->text = gap == std::string::npos ? std::string{} : text.substr(0, gap);
    if (page) page->text = gap == std::string::npos ? text : text.substr(gap + 2);
    if (pageNumber) pageNumber->text = std::to_string(current_ + 1) + " / " + std::to_string(pages().size());
}

}  // namespace ladderfall
