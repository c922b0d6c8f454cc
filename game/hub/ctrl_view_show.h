#pragma once
// The hub's panel switcher: each panel set shows some hub panels and hides others, a
// plain table from the set to the panels. The book is only ever shown. One in the hub.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/hub/view_type.h"

namespace ladderfall {

class Ctrl_View_Show : public engine::Component {
public:
    inline static Ctrl_View_Show* Instate = nullptr;

    engine::Ref<engine::SceneObject> Take;        ///< dialogue
    engine::Ref<engine::SceneObject> GG;          ///< notice board
    engine::Ref<engine::SceneObject> Cat;         ///< pet cat
    engine::Ref<engine::SceneObject> Luck;        ///< lucky machine
    engine::Ref<engine::SceneObject> Day;         ///< daily reward
    engine::Ref<engine::SceneObject> Total;       ///< the priest's records
    engine::Ref<engine::SceneObject> Init;        ///< start cards
    engine::Ref<engine::SceneObject> Card_mess;   ///< card detail
    engine::Ref<engine::SceneObject> Buy_Card;    ///< card packs
    engine::Ref<engine::SceneObject> KM;          ///< a further panel nothing asks for
    engine::Ref<engine::SceneObject> BossTujian;  ///< boss collection
    engine::Ref<engine::SceneObject> Book;        ///< the page-flip book

    void onCreate() override;
    void onDestroy() override;

    /// Shows and hides the hub panels for a panel set; 1 and 13 do nothing.
    void Set_Type(View_Type type);
};

}  // namespace ladderfall
