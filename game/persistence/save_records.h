#pragma once
// The records the store keeps as JSON, and their JSON. The writer is compact and lists
// members in declaration order, which is the order the files have always had; an object
// type that sorts its keys would change the files, so the text is written by hand. The
// reader matches members by name in any order, takes integers for enumerations, ignores
// members it does not know, and rejects a text that lacks a member or holds the wrong kind
// of value (SaveFormatError).

#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/save_enums.h"

namespace ladderfall {

/// One card kind the player owns; `locking` true when he has sealed it.
struct Cards_Type {
    Card_Ctrl card_type = Card_Ctrl::Noon;
    bool locking = false;
    friend bool operator==(const Cards_Type&, const Cards_Type&) = default;
};

/// The three starting cards chosen for a run; `Noon` is an empty slot.
struct Init_Card_Save {
    Card_Ctrl card1 = Card_Ctrl::Noon;
    Card_Ctrl card2 = Card_Ctrl::Noon;
    Card_Ctrl card3 = Card_Ctrl::Noon;
    friend bool operator==(const Init_Card_Save&, const Init_Card_Save&) = default;
};

/// A run parked for later: hero health, floor, enemies killed, cards used, weapon kind and
/// the card kinds in the hand.
struct Save_Game {
    int Heath = 0;
    int Level = 0;
    int Emeny_num = 0;
    int Card_num = 0;
    int Weapon_type = 0;
    std::vector<Card_Ctrl> allCard;
    friend bool operator==(const Save_Game&, const Save_Game&) = default;
};

/// The bosses ever beaten: the fallen knight and the violin clown.
struct BeatBosses {
    bool duoluoQS = false;
    bool tiyinXC = false;
    friend bool operator==(const BeatBosses&, const BeatBosses&) = default;
};

std::string toJson(const std::vector<Cards_Type>& cards);
std::string toJson(const Init_Card_Save& cards);
std::string toJson(const Save_Game& save);
std::string toJson(const BeatBosses& bosses);
/// A list of plain integers (the owned characters, as `Player_Type` numbers).
std::string toJson(const std::vector<int>& values);

std::vector<Cards_Type> cardListFromJson(std::string_view text);
Init_Card_Save initCardSaveFromJson(std::string_view text);
Save_Game saveGameFromJson(std::string_view text);
BeatBosses beatBossesFromJson(std::string_view text);
std::vector<int> integerListFromJson(std::string_view text);

}  // namespace ladderfall
