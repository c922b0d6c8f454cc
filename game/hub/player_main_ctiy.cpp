/*
 * Turns the hero's trigger contacts into static flags, raised on entering and lowered on leaving.
 * Both events go through setFlag, which picks the flag by a piece of the other object's name, so
 * renaming a character in the scene can break the link.
 */
#include "game/hub/player_main_ctiy.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/services/debug_log.h"
#include "game/hub/figure.h"

namespace ladderfall {

// Covers the four flags of this class; Figure::Takeing, which setFlag raises, is left as it is.
void Player_main_Ctiy::resetFlags() { Now_Take = CBqs = mushi = Xiaomiaomiao = false; }

void Player_main_Ctiy::onTriggerEnter(engine::Collider& other) { setFlag(other, true); }

void Player_main_Ctiy::onTriggerExit(engine::Collider& other) { setFlag(other, false); }

void Player_main_Ctiy::setFlag(engine::Collider& other, bool raised) {
    const engine::SceneObject& who = other.object();
    if (who.tag() != "MainCtiy") return;
    const std::string& name = who.name();
    auto has = [&name](const char* key) { return name.find(key) != std::string::npos; };
    if (has("国王")) {
        Now_Take = raised;
        // Once the hero has come to the king, the wanderers stay where they are.
        if (raised) Figure::Takeing = true;
    } else if (has("城堡骑士")) {
        CBqs = raised;
    } else if (has("牧师神父")) {
        mushi = raised;
    } else if (has("小喵喵")) {
        Xiaomiaomiao = raised;
        if (raised) engine().log().write("执行！！");
    }
}

}  // namespace ladderfall
