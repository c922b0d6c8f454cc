#pragma once
// One start-card slot's display: the card's picture and its category word (over a shadow).

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Card_SSet : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text, text2;

    void Set_Card_mess(engine::SpriteRef sprite, const std::string& word);
};

}  // namespace ladderfall
