#pragma once
// The floor's traps as templates: spikes, mines, flame launchers with their falling
// fireballs, void traps and mushroom bombs, and the explosion they leave; and the room's jars.

#include <string>

namespace engine {
class Engine;
}

namespace ladderfall {

inline constexpr const char* kSpikesTemplate = "地刺";
inline constexpr const char* kMineTemplate = "DileiZZ";
inline constexpr const char* kFlameLauncherTemplate = "huoyanfashe";
inline constexpr const char* kFallingFireTemplate = "huoqiu";
inline constexpr const char* kVoidTrapTemplate = "XuKongXianjing";
inline constexpr const char* kMushroomTemplate = "MushroomBoom";
inline constexpr const char* kExplosionTemplate = "Boomprefab";

/// The trap each of the floor's twenty trap places carries: 0–4 spikes, 5–8 flame
/// launchers, 9–11 mines, 12 (never drawn) and 13–16 mushroom bombs, 17–19 (from floor 16)
/// void traps.
std::string trapOfPlace(int index);

void registerTrapTemplates(engine::Engine& engine);
/// Two jars in the room's lower corners that pay silver coins when broken and stand again
/// on each new floor, with the popup that shows what they paid.
void buildJars(engine::Engine& engine);

}  // namespace ladderfall
