#pragma once
// Marks an object that only holds a death's particles; it does nothing by itself.

#include "engine/core/component.h"

namespace ladderfall {

class Boom_Die : public engine::Component {};

}  // namespace ladderfall
