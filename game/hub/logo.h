#pragma once
// The opening logo, played on the first entry into the hub in a process: the logo's shine
// runs down it twice, then the health notice, the studio names, the logo and its back fade
// away and the hub's controls appear. Later entries show the controls at once.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Logo : public engine::Component {
public:
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Image> background;
    std::vector<engine::Ref<engine::Text>> notices;  ///< the two health-notice lines
    std::vector<engine::Ref<engine::Text>> studio;   ///< the two studio-name lines

    void onStart() override;

private:
    engine::Sequence play();
    void finish();
};

}  // namespace ladderfall
