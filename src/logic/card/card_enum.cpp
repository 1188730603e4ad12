#include "logic/card/card_enum.h"

#include "logic/lang/lang_enum.h"

namespace logic::card {

std::int32_t card_enum::get_ability_lang_enum(std::uint32_t in_ability_type) {
    using lang::lang_enum;
    switch (in_ability_type) {
        case ABILITY_TYPE_SALE_ITEM_COST: return lang_enum::TXT_CARD_ABILITY_SALE_ITEM_COST;
        case ABILITY_TYPE_ADD_EXP: return lang_enum::TXT_CARD_ABILITY_ADD_EXP;
        case ABILITY_TYPE_APPEAR_COOK: return lang_enum::TXT_CARD_ABILITY_APPEAR_COOK;
        case ABILITY_TYPE_ADD_HELP_COUNT: return lang_enum::TXT_CARD_ABILITY_ADD_HELP_COUNT;
        case ABILITY_TYPE_APPEAR_LOCK_KILLER: return lang_enum::TXT_CARD_ABILITY_BREAK_SOUL_BOX;
        case ABILITY_TYPE_SUB_GAME_SPEED: return lang_enum::TXT_CARD_ABILITY_SUB_GAME_SPEED;
        case ABILITY_TYPE_DEFEND_SICKLE: return lang_enum::TXT_CARD_ABILITY_DEFEND_SICKLE;
        case ABILITY_TYPE_ADD_4TILE_RANGE: return lang_enum::TXT_CARD_ABILITY_ADD_4TILE_RANGE;
        case ABILITY_TYPE_ADD_GAME_SPEED: return lang_enum::TXT_CARD_ABILITY_ADD_GAME_SPEED;
        case ABILITY_TYPE_DEFEND_BIG_MONSTER: return lang_enum::TXT_CARD_ABILITY_DEFEND_BIG_MONSTER;
        case ABILITY_TYPE_DEFEND_ALL_MONSTER: return lang_enum::TXT_CARD_ABILITY_DEFEND_ALL_MONSTER;
        case ABILITY_TYPE_ADD_COMBO_SCORE: return lang_enum::TXT_CARD_ABILITY_ADD_COMBO_SCORE;
        case ABILITY_TYPE_ADD_SUPER_POWER_COUNT: return lang_enum::TXT_CARD_ABILITY_ADD_SUPER_POWER_COUNT;
        default: return -1;
    }
}

std::string card_enum::get_grade_name(std::uint32_t in_grade) {
    switch (in_grade) {
        case GRADE_C: return "C 等级";
        case GRADE_B: return "B 等级";
        case GRADE_A: return "A 等级";
        case GRADE_S: return "S 等级";
        case GRADE_SS: return "SS 等级";
        default: return "";
    }
}

}  // namespace logic::card
