#pragma once
// The hub's place holder for a panel another system brings (card packs, the lucky machine,
// the cat, the cellar, the time trial, the boss collection, the character switch, the
// parked run, the daily reward, the collection, the health upgrade, the start cards, the
// deck, the tutorial). It opens where that panel will open, says on screen what is coming
// and closes back to the hub; the system that arrives puts its own panel in its place.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class ComingPanel : public engine::Component {
public:
    std::string what;                   ///< the system that is coming, e.g. "卡包商店"
    /// What it says instead of "coming", for a button whose panel has nothing to start.
    std::string message;
    engine::Ref<engine::Text> note;     ///< shows what, and that it is on its way
    engine::Ref<engine::Button> close;  ///< back to the hub
    engine::Vec3 openScale{1, 1, 1};    ///< the size it grows to when opened on its own

    void onStart() override;
    /// Grows from nothing to openScale in 0.3 s whenever it is shown.
    void onEnable() override;
    /// Shows the panel and grows it to openScale in 0.3 s.
    void Open();
    /// Hides it and gives the hub its controls back.
    void Close();

    /// The text the panel shows for a coming system.
    static std::string noteFor(const std::string& what);
};

}  // namespace ladderfall
