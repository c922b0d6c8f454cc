/*
 * Forwards a death to the tutorial script, which ignores it outside its first-goblin step.
 */
#include "game/hub/teach.h"

#include "game/hub/teaching_take.h"

namespace ladderfall {

void Teach::Do_Die() {
    if (Teaching_Take::Instace) Teaching_Take::Instace->Dotake2();
}

}  // namespace ladderfall
