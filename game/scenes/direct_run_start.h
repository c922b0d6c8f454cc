#pragma once
// Starting straight into a run from the command line prepares it as the hub's start
// button does: the silver coins are reset, the drop pool is rebuilt from the unsealed
// cards and no parked run is resumed. A practice start may also choose the first floor
// and this run's start cards (not stored).

#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

struct DirectRunOptions {
    std::optional<int> floor;
    std::optional<std::array<Card_Ctrl, 3>> startCards;
};

/// The next build of the main run starts as a direct run with these options. The scene
/// places the DirectRunStart right after the cross-scene record, so it runs after the
/// record has loaded and before the hand deals.
void requestDirectRunStart(DirectRunOptions options);
/// Takes the pending request, if any (the main run's builder calls this).
std::optional<DirectRunOptions> takeDirectRunStart();
bool hasDirectRunStart();

class DirectRunStart : public engine::Component {
public:
    std::optional<int> floor;
    std::optional<std::array<Card_Ctrl, 3>> startCards;

    /// Runs after the cross-scene record has loaded the collection, before the first floor is built.
    void onStart() override;

    /// A card kind by its name ("Att_Card") or number ("1"); nothing for anything else.
    static std::optional<Card_Ctrl> cardFromText(const std::string& text);
};

}  // namespace ladderfall
