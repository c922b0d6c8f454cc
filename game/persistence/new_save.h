#pragma once
// The naming panel of a fresh installation: the player types a name (Chinese through the
// input method too) and enters the game, which stores it and starts the tutorial.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace ladderfall {

class New_Save : public engine::Component {
public:
    engine::Ref<engine::Text> take;           ///< the prompt
    engine::Ref<engine::TextField> put_Text;  ///< what the player types
    engine::Ref<engine::Text> qudingText;     ///< the confirm button's label
    engine::Ref<engine::Button> queding;      ///< confirm
    engine::Ref<engine::SceneObject> Wuwang;  ///< a button this panel keeps hidden

    /// The name given when none is typed.
    static constexpr std::string_view kDefaultName = "冒险者";
    /// The most characters a name holds: it fits the hub's greeting on one line.
    static constexpr std::size_t kNameLimit = 12;

    void onStart() override;

    /// Stores the typed name (or the default) and starts the tutorial.
    void EnterGame();
    /// The name a typed text stands for: white space (the input method's wide space too)
    /// cut from both ends; nothing left gives the default name.
    static std::string nameFrom(std::string_view typed);
};

}  // namespace ladderfall
