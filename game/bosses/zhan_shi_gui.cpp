#include "game/bosses/zhan_shi_gui.h"

#include "engine/core/scene_object.h"
#include "game/persistence/save.h"

namespace ladderfall {

void ZhanShiGui::onStart() {
    const BeatBosses beaten = Save::Instance ? Save::Instance->load_BeatBosses() : BeatBosses{};
    if (duoluoQS) duoluoQS->setActive(beaten.duoluoQS);
    if (tiyinXC) tiyinXC->setActive(false);
    // The clown stands on the knight's floor and above it: beating him shows both.
    if (beaten.tiyinXC) {
        if (duoluoQS) duoluoQS->setActive(true);
        if (tiyinXC) tiyinXC->setActive(true);
    }
}

}  // namespace ladderfall
