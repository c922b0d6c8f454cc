#include "game/run/total.h"

namespace ladderfall {

void Total::onCreate() { total = this; }

void Total::onDestroy() {
    if (total == this) total = nullptr;
}

}  // namespace ladderfall
