/*
 * Carries start options from a request to the scene that uses them, then applies them to the run.
 * A single static slot holds the request; taking it empties the slot, so one request serves one
 * start. The component works from its own floor and startCards, and an unset option leaves the
 * usual behaviour in place.
 */
#include "game/scenes/direct_run_start.h"

#include <charconv>
#include <utility>

#include "engine/core/engine.h"
#include "engine/services/prefs.h"
#include "game/hub/view_manger.h"
#include "game/run/game_manger.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

namespace {
// One request at a time, from the program's start-up to the scene it loads.
std::optional<DirectRunOptions>& pendingRequest() {
    static std::optional<DirectRunOptions> pending;
    return pending;
}
}  // namespace

void requestDirectRunStart(DirectRunOptions options) { pendingRequest() = std::move(options); }

std::optional<DirectRunOptions> takeDirectRunStart() { return std::exchange(pendingRequest(), std::nullopt); }

bool hasDirectRunStart() { return pendingRequest().has_value(); }

void DirectRunStart::onStart() {
    engine().prefs().setInt("yinCoinNum", 0);
    if (Scane_Mess* record = Scane_Mess::Instate) {
        record->isLoad = false;
        record->Set_Can_List();
        if (startCards) {
            record->card1 = (*startCards)[0];
            record->card2 = (*startCards)[1];
            record->card3 = (*startCards)[2];
        } else {
            record->Use_Saved_Cards();
        }
    }
    if (floor && Game_Manger::game_Manger) {
        Game_Manger::game_Manger->Now_Level = *floor;
        // The level on display is set along with the run's own, so the two agree.
        if (View_manger::Instace) View_manger::Instace->SetLevel(*floor);
    }
    // The work is done once, so the whole object goes.
    engine().destroy(object());
}

std::optional<Card_Ctrl> DirectRunStart::cardFromText(const std::string& text) {
    // The position in this list is cast straight to the kind, so its order must match Card_Ctrl's
    // numbering.
    const auto& names = Game_Manger::cardKindNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<Card_Ctrl>(i);
    // The number must use up the whole text and be a valid index: "1" gives kind 1, while "1x"
    // stops early and "-1" is out of range, so both give nothing.
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 &&
        number < static_cast<int>(names.size()))
        return static_cast<Card_Ctrl>(number);
    return std::nullopt;
}

}  // namespace ladderfall
