/*
 * Gives the player-facing text for a box's buff with its amount filled in. The buff kind is first
 * turned into a language text id, and the text found under that id then receives the value.
 */
#include "logic/random_box/random_box_enum.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"

namespace logic::random_box::random_box_enum {

namespace {

// The combo box says what the combo card says.
std::int32_t text_id(std::int32_t in_type) {
    using lang::lang_enum;
    switch (in_type) {
        case TYPE_FEVER_TIME: return lang_enum::TXT_RANDOM_BOX_TYPE_FEVER_TIME;
        case TYPE_START_DASH: return lang_enum::TXT_RANDOM_BOX_TYPE_START_DASH;
        case TYPE_SLOW_GAME_SPEED: return lang_enum::TXT_RANDOM_BOX_TYPE_SLOW_GAME_SPEED;
        case TYPE_ADD_COMBO_SCORE: return lang_enum::TXT_CARD_ABILITY_ADD_COMBO_SCORE;
        case TYPE_ADD_STRUGGLE_TIME: return lang_enum::TXT_RANDOM_BOX_TYPE_ADD_STRUGGLE_TIME;
        case TYPE_DEFEND_SICKLE: return lang_enum::TXT_RANDOM_BOX_TYPE_DEFEND_SICKLE;
        case TYPE_DEFEND_BIG_MONSTER: return lang_enum::TXT_RANDOM_BOX_TYPE_DEFEND_BIG_MONSTER;
        case TYPE_DEFEND_ALL_MONSTER: return lang_enum::TXT_RANDOM_BOX_TYPE_DEFEND_ALL_MONSTER;
        // A negative number marks a kind without a text; get_type_str relies on this, so a new
        // kind needs its own case above or its description stays empty.
        default: return -1;
    }
}

}  // namespace

std::string get_type_str(std::int32_t in_type, std::int32_t in_value) {
    const std::int32_t id = text_id(in_type);
    // Stops before the language lookup, which is therefore asked only for ids named in text_id.
    if (id < 0) return "";
    // One value is supplied, as plain decimal digits: an amount of 15 goes in as "15". Any sign or
    // unit around it has to come from the text itself.
    return lang::lang_format::fill(lang::text_of(id), {std::to_string(in_value)});
}

}  // namespace logic::random_box::random_box_enum
