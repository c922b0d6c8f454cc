#pragma once
// The climb's set floors in the main run: the two bosses with their health bar, title card
// and speech panel, the special encounter's arena and curtain, the silver-coin shop, and
// the devil indicator. Built after the room, the hero and the interface.

namespace engine {
class Engine;
}

namespace ladderfall {

inline constexpr const char* kRiderTemplate = "Yueying";
inline constexpr const char* kKnightRemainsTemplate = "Fallknight_Over";
/// The four note shapes of the Violin Clown.
inline constexpr const char* kNoteTemplates[] = {"Yinfu0", "Yinfu1", "Yinfu2", "Yinfu3"};

void registerSetFloorTemplates(engine::Engine& e);
void buildSetFloors(engine::Engine& e);

}  // namespace ladderfall
