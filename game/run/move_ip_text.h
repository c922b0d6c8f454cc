#pragma once
// A floating number: rises 50 and fades out over a second, then goes away.

#include "engine/core/component.h"

namespace ladderfall {

class Move_Ip_Text : public engine::Component {
public:
    void onStart() override;
};

}  // namespace ladderfall
