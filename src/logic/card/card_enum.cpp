/*
 * Ties the card codes to the language table, in two different ways. For an ability type the caller
 * gets a language id and looks the text up itself; for a grade the lookup is done here and the
 * finished text comes back. Neither function keeps state, and a code without a case yields a
 * fallback, -1 or an empty text.
 */
#include "logic/card/card_enum.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace logic::card {

// A new ability type needs its own case here, or it falls through to -1.
std::int32_t card_enum::get_ability_lang_enum(std::uint32_t in_ability_type) {
    using lang::lang_enum;
    switch (in_ability_type) {
        case ABILITY_TYPE_SALE_ITEM_COST: return lang_enum::TXT_CARD_ABILITY_SALE_ITEM_COST;
        case ABILITY_TYPE_ADD_EXP: return lang_enum::TXT_CARD_ABILITY_ADD_EXP;
        case ABILITY_TYPE_APPEAR_COOK: return lang_enum::TXT_CARD_ABILITY_APPEAR_COOK;
        case ABILITY_TYPE_ADD_HELP_COUNT: return lang_enum::TXT_CARD_ABILITY_ADD_HELP_COUNT;
        // The one pair whose names differ: the lock killer ability takes the soul box text.
        case ABILITY_TYPE_APPEAR_LOCK_KILLER: return lang_enum::TXT_CARD_ABILITY_BREAK_SOUL_BOX;
        case ABILITY_TYPE_SUB_GAME_SPEED: return lang_enum::TXT_CARD_ABILITY_SUB_GAME_SPEED;
        case ABILITY_TYPE_DEFEND_SICKLE: return lang_enum::TXT_CARD_ABILITY_DEFEND_SICKLE;
        case ABILITY_TYPE_ADD_4TILE_RANGE: return lang_enum::TXT_CARD_ABILITY_ADD_4TILE_RANGE;
        case ABILITY_TYPE_ADD_GAME_SPEED: return lang_enum::TXT_CARD_ABILITY_ADD_GAME_SPEED;
        case ABILITY_TYPE_DEFEND_BIG_MONSTER: return lang_enum::TXT_CARD_ABILITY_DEFEND_BIG_MONSTER;
        case ABILITY_TYPE_DEFEND_ALL_MONSTER: return lang_enum::TXT_CARD_ABILITY_DEFEND_ALL_MONSTER;
        case ABILITY_TYPE_ADD_COMBO_SCORE: return lang_enum::TXT_CARD_ABILITY_ADD_COMBO_SCORE;
        case ABILITY_TYPE_ADD_SUPER_POWER_COUNT: return lang_enum::TXT_CARD_ABILITY_ADD_SUPER_POWER_COUNT;
        // Stands for "no text", so test for it before using the result as a language id.
        default: return -1;
    }
}

// The grade's letter comes from the language table, as the badges draw it;
// the texts around it ("{0}등급 …") carry the word for grade.
std::string card_enum::get_grade_name(std::uint32_t in_grade) {
    using lang::lang_enum;
    // Looked up anew at each call, so no text is cached here.
    switch (in_grade) {
        case GRADE_C: return lang::text_of(lang_enum::TXT_CARD_GRADE_C);
        case GRADE_B: return lang::text_of(lang_enum::TXT_CARD_GRADE_B);
        case GRADE_A: return lang::text_of(lang_enum::TXT_CARD_GRADE_A);
        case GRADE_S: return lang::text_of(lang_enum::TXT_CARD_GRADE_S);
        case GRADE_SS: return lang::text_of(lang_enum::TXT_CARD_GRADE_SS);
        default: return "";
    }
}

}  // namespace logic::card
