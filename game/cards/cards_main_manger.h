#pragma once
// The collection behind the hub's grid: it loads the owned cards and the player's name
// when the hub starts (asking for a name when none is saved), keeps the catalogue record of
// every entry and fills the grid's slots in collection order, making slots as it needs them.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "game/cards/card_mess.h"
#include "game/persistence/save_records.h"

namespace ladderfall {

class Cards_Static;

class Cards_Main_manger : public engine::Component {
public:
    inline static Cards_Main_manger* Instance = nullptr;
    inline static bool Name_Asked = false;  ///< the name prompt has shown in this session

    std::vector<Cards_Type> Cards_list;                   ///< the collection as loaded
    std::vector<std::optional<Card_Mess>> Card_All_Mess;  ///< one record per entry, same order
    std::vector<engine::Ref<Cards_Static>> Cards_Panel;   ///< the grid's slots
    engine::Ref<engine::SceneObject> Creat_Name;          ///< the player-name prompt
    engine::Ref<engine::SceneObject> grid;                ///< where slots are made
    std::string Slot_Template;                            ///< the slot's template
    std::vector<engine::SpriteRef> Images;                ///< the 27 card pictures

    /// Slots per page of the grid and per row.
    static constexpr int kPerPage = 24;
    static constexpr int kPerRow = 8;

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;

    /// Fills the empty slots one by one, 0.05 s apart.
    void Load_View();
    /// Reloads the collection (after a purchase, a prize, a devil card) and fills every empty slot at once.
    void Updata_This();
    /// Makes slots until there is one per collection entry.
    void ensureSlots();

private:
    void loadCollection();
    engine::Sequence fillSlots();
    void fill(std::size_t i);
};

}  // namespace ladderfall
