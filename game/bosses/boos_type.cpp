/*
 * Gives DLQS the knight's name and any other value the clown's.
 */
#include "game/bosses/boos_type.h"

namespace ladderfall {

const char* boosName(Boos_Type type) { return type == Boos_Type::DLQS ? "堕落骑士" : "提音小丑"; }

}  // namespace ladderfall
