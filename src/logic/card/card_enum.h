#pragma once
// The card vocabulary: grades, card kinds, ability codes, pick types, the
// two equip slots and the limits of composing. A card's kind and its
// ability code share numbers but are separate columns of the card table:
// the kind decides which cards may not be worn together (and marks the
// gold card, kind 3), the ability decides what the card does in a run
// (ability 3 is the cook companion, not gold).
#include <cstdint>
#include <string>

namespace logic::card {

struct card_enum {
    static constexpr std::uint32_t GRADE_C = 0;
    static constexpr std::uint32_t GRADE_B = 1;
    static constexpr std::uint32_t GRADE_A = 2;
    static constexpr std::uint32_t GRADE_S = 3;
    static constexpr std::uint32_t GRADE_SS = 4;
    static constexpr std::uint32_t GRADE_COUNT = 5;

    static constexpr std::uint32_t TYPE_NONE = 0;
    static constexpr std::uint32_t TYPE_SALE_ITEM_COST = 1;
    static constexpr std::uint32_t TYPE_ADD_EXP = 2;
    static constexpr std::uint32_t TYPE_ADD_GOLD = 3;
    static constexpr std::uint32_t TYPE_ADD_HELP_COUNT = 4;
    static constexpr std::uint32_t TYPE_APPEAR_LOCK_KILLER = 5;
    static constexpr std::uint32_t TYPE_SUB_GAME_SPEED = 7;
    static constexpr std::uint32_t TYPE_DEFEND_SICKLE = 8;
    static constexpr std::uint32_t TYPE_ADD_4TILE_RANGE = 9;
    static constexpr std::uint32_t TYPE_ADD_GAME_SPEED = 11;
    static constexpr std::uint32_t TYPE_DEFEND_BIG_MONSTER = 12;
    static constexpr std::uint32_t TYPE_DEFEND_ALL_MONSTER = 13;
    static constexpr std::uint32_t TYPE_ADD_COMBO_SCORE = 14;
    static constexpr std::uint32_t TYPE_ADD_SUPER_POWER_COUNT = 15;

    // Codes 6 and 10 are not defined.
    static constexpr std::uint32_t ABILITY_TYPE_NONE = 0;
    static constexpr std::uint32_t ABILITY_TYPE_SALE_ITEM_COST = 1;
    static constexpr std::uint32_t ABILITY_TYPE_ADD_EXP = 2;
    static constexpr std::uint32_t ABILITY_TYPE_APPEAR_COOK = 3;
    static constexpr std::uint32_t ABILITY_TYPE_ADD_HELP_COUNT = 4;
    static constexpr std::uint32_t ABILITY_TYPE_APPEAR_LOCK_KILLER = 5;
    static constexpr std::uint32_t ABILITY_TYPE_SUB_GAME_SPEED = 7;
    static constexpr std::uint32_t ABILITY_TYPE_DEFEND_SICKLE = 8;
    static constexpr std::uint32_t ABILITY_TYPE_ADD_4TILE_RANGE = 9;
    static constexpr std::uint32_t ABILITY_TYPE_ADD_GAME_SPEED = 11;
    static constexpr std::uint32_t ABILITY_TYPE_DEFEND_BIG_MONSTER = 12;
    static constexpr std::uint32_t ABILITY_TYPE_DEFEND_ALL_MONSTER = 13;
    static constexpr std::uint32_t ABILITY_TYPE_ADD_COMBO_SCORE = 14;
    static constexpr std::uint32_t ABILITY_TYPE_ADD_SUPER_POWER_COUNT = 15;

    static constexpr std::uint32_t MAX_SLOT = 2;
    static constexpr std::uint32_t SLOT1 = 0;
    static constexpr std::uint32_t SLOT2 = 1;

    // Copies each card needs before it can be composed.
    static constexpr std::uint32_t COMPOSE_ENABLE_COUNT = 5;

    static constexpr std::int32_t PICK_TYPE_NORMAL = 0;
    static constexpr std::int32_t PICK_TYPE_RARE = 1;
    static constexpr std::int32_t PICK_TYPE_REINFORCE = 2;
    static constexpr std::int32_t PICK_TYPE_COMPOSE = 3;
    static constexpr std::int32_t PICK_TYPE_ABOVE_A = 4;

    // The card index a failed reinforcement reports.
    static constexpr std::int32_t REINFORCE_FAIL_INDEX = -99;

    // What the card shop's pick buttons carry.
    static constexpr std::uint32_t CARD_TYPE_NORMAL = 0;
    static constexpr std::uint32_t CARD_TYPE_RARE = 1;
    static constexpr std::uint32_t CARD_TYPE_ABOVE_A = 2;

    // The text id of the ability's description ("{0}" is the value); -1
    // for a code without one.
    static std::int32_t get_ability_lang_enum(std::uint32_t in_ability_type);
    // The grade's letter of the language table (TXT_CARD_GRADE_C …
    // _SS); "" for any other grade.
    static std::string get_grade_name(std::uint32_t in_grade);
};

}  // namespace logic::card
