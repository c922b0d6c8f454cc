#pragma once
// What a card kind shows: its picture, its name, the rules text of the information panel,
// the flavour line under it and the category word on the face. The hand uses it as
// Card_Manger::Card_Mess. Every lookup makes a fresh record, so a holder may change its
// copy (the card object fills Game_Icon) without touching anyone else's.

#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace ladderfall {

struct Card_Mess {
    engine::SpriteRef image;  ///< the card's picture; empty when its slot holds none
    std::string Cards_Name;   ///< the card's name
    std::string Card_mess;    ///< the rules text of the information panel
    std::string Card_Boom;    ///< the flavour line under the rules text, often empty
    std::string Tile;         ///< "Attack", "Buff", "Tool", "Luck", "Devil" or empty
    engine::Ref<engine::SceneObject> Game_Icon;  ///< the target marker; set by the card object
};

}  // namespace ladderfall
