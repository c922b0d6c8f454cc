#pragma once
// The in-run card information panel a tapped card opens: picture, name, rules text and
// flavour line, typed out as the panel grows.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Card_Mess_Panel : public engine::Component {
public:
    engine::Ref<engine::Image> Cards_Image;  ///< editor: the picture
    engine::Ref<engine::Text> Card_Name;     ///< editor
    engine::Ref<engine::Text> Card_mess;     ///< editor: the rules text
    engine::Ref<engine::Text> Bootm;         ///< editor: the flavour line
    engine::MaterialRef Shine;               ///< editor: the picture's shine material; none: no sweep

    static constexpr float kOpenScale = 0.4291f;

    /// Opens the panel with a card's picture and texts.
    void Cards_Set(engine::SpriteRef image, const std::string& name, const std::string& mess,
                   const std::string& boom);
    /// Closes the panel; once shut the hand is shown again.
    void Card_Root();
};

}  // namespace ladderfall
