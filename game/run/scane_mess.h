#pragma once
// The record kept across scene loads: gold, best score, the character, the start cards,
// the owned cards with their seals and the drop pool, the time-trial unlock and best time.
// The first one made lives as long as the app; a later one destroys itself.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/persistence/save_enums.h"
#include "game/persistence/save_records.h"

namespace ladderfall {

class Scane_Mess : public engine::Component {
public:
    inline static Scane_Mess* Instate = nullptr;
    bool key = false;          ///< the time-trial door is unlocked
    float Model_Max_Time = 0;  ///< best time-trial time in seconds
    Player_Type player_Type = Player_Type::NorMal_Player;
    std::string Name;
    Card_Ctrl card1 = Card_Ctrl::Noon, card2 = Card_Ctrl::Noon, card3 = Card_Ctrl::Noon;
    /// The owned cards with their seals; absent until it has been loaded.
    std::optional<std::vector<Cards_Type>> card_type_list;
    /// The unsealed owned cards: the drop pool of the coming run.
    std::vector<Cards_Type> Can_card_list;
    Init_Card_Save init_cards_save;
    int MaxScore = 0;
    int Gold = 0;
    std::string Ad_id;  ///< rewarded-video placement
    bool isLoad = false;  ///< the next run scene resumes the parked run

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void Set_Can_List();
    /// The coming run deals the saved start cards again (a practice run's own cards end with it).
    void Use_Saved_Cards();
    /// Slots 1–3; other indexes do nothing.
    void Set_Card_Type(int index, Card_Ctrl type);
    /// Seals or unseals every owned entry of a kind and stores the list.
    void Card_List_Set_Lock(Card_Ctrl type, bool b);
    bool Get_FS(Card_Ctrl type) const;
    int Get_Lock_num() const;
    int Get_ALL_Num() const;
    /// How many cards may be sealed for the collection's size.
    int FS_NUm() const;
    /// May be negative when the collection shrank below what the seals need.
    int Get_Leftover_Fs() const;

private:
    bool duplicate_ = false;
};

}  // namespace ladderfall
