#pragma once
// The bookshelf's book: pages of the castle's chronicle, turned with two buttons and put
// back with a third. A page's heading stands on the left leaf and its words on the right,
// each clear of the spine.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Book_View : public engine::Component {
public:
    engine::Ref<engine::Text> title;  ///< the left leaf: the page's heading
    engine::Ref<engine::Text> page;   ///< the right leaf: what the page tells
    engine::Ref<engine::Text> pageNumber;
    engine::Ref<engine::Button> next, previous, close;

    void onStart() override;
    void onEnable() override;

    void turn(int by);
    int current() const { return current_; }
    /// The chronicle's pages.
    static const std::vector<std::string>& pages();

private:
    void showPage();
    int current_ = 0;
};

}  // namespace ladderfall
