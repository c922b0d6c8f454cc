/*
 * Checks the run's floor number every frame and restores a broken jar when it changes.
 */
#include "game/scenes/jar_spot.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/pingzi.h"
#include "game/run/game_manger.h"

namespace ladderfall {

void JarSpot::update() {
    const Game_Manger* run = Game_Manger::game_Manger;
    if (!run || run->Now_Level == floor_) return;
    // Noted even if the jar is whole, so one broken later stays broken until the next floor.
    floor_ = run->Now_Level;
    if (!jar || jar->object().activeSelf()) return;
    // Its last breaking faded it out.
    if (auto* sprite = jar->get<engine::SpriteRenderer>()) sprite->color.a = 1;
    jar->object().setActive(true);
}

}  // namespace ladderfall
