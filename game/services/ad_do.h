#pragma once
// Sits on the start-up object with the other service components; it has no steps of its own
// (its first-frame and per-frame hooks are empty) and stays for the scenes that look it up.

#include "engine/core/component.h"

namespace ladderfall {

class Ad_Do : public engine::Component {};

}  // namespace ladderfall
