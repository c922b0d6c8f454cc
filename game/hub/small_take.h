#pragma once
// A speech bubble over an ambient character: it opens, types each line, shows it for 2 s
// and closes after the last.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ladderfall {

class small_Take : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Take;  ///< the bubble
    engine::Ref<engine::Text> text;

    void lateUpdate() override;
    /// Says the lines in the bubble; a new call replaces what is being said.
    void Take_Smting(std::vector<std::string> take_mess);
    bool talking() const { return talking_; }

private:
    engine::Sequence say(std::vector<std::string> lines);
    bool talking_ = false;
};

}  // namespace ladderfall
