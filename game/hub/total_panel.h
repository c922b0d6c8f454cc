#pragma once
// The priest's records panel in the hub: greets the player by name, shows the best floor
// and the kill record, and awards a title by the best floor. The records are read once,
// when the hub starts; the priest's dialogue opens the panel, and its own close button
// (Backspace on the desktop) or the dialogue's close-everything closes it.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class TotalPanel : public engine::Component {
public:
    inline static TotalPanel* instance = nullptr;

    engine::Ref<engine::Text> zero, one, two, three;  ///< the panel's four lines
    int MaxCheng = 0;                                 ///< best floor ever reached
    int jsEmenyCount = 0;                             ///< most kills in one run
    std::string name;                                 ///< the player's name; empty before he has one
    std::string chenghao;                             ///< the title awarded
    engine::Ref<engine::Button> shouxia;              ///< the close button

    /// How the panel greets a player who has not named his knight yet.
    static constexpr std::string_view kDefaultName = "冒险者";

    void onStart() override;
    void onDestroy() override;

    void getData();
    void zhanshi();
    /// Shrinks the panel away in 0.5 s.
    void closeTotalPanel();

    /// The title of a best floor. Past 99999 the last title still holds.
    static std::string_view titleFor(int bestFloor);
};

}  // namespace ladderfall
