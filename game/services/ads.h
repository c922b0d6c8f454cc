#pragma once
// The red-packet button's component: Ads_Show asks the app's current activity to run its
// "ShowRedPacket" method. Nothing else happens on its first frame or each frame.

#include "engine/core/component.h"

namespace ladderfall {

class Ads : public engine::Component {
public:
    static constexpr const char* kShowRedPacket = "ShowRedPacket";
    /// A button may bind this.
    void Ads_Show();
};

}  // namespace ladderfall
