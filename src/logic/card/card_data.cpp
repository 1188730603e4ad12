/*
 * Turns one JSON row of the card table into the fields the getters serve. load() fills every
 * field, and get_reinforcement_data() then picks a level row from the number of copies owned.
 * Until load() has run, the level rows hold zero bonuses.
 */
#include "logic/card/card_data.h"

#include <algorithm>

#include "logic/enums.h"
#include "logic/table/row_reader.h"

namespace logic::card {

namespace {

using table::row_reader;

// The reader's marker texts for null and absent become "", so neither reaches a screen or a
// picture path.
std::string read_card_text(const rt::json_value& in_row, const char* in_key) {
    std::string text = row_reader::read_text(in_row, in_key);
    return text == row_reader::NULL_TEXT || text == row_reader::ABSENT_TEXT ? std::string() : text;
}

bool read_one(const rt::json_value& in_row, const char* in_key) { return 1 == row_reader::read_int(in_row, in_key); }

}  // namespace

void card_data::load(const rt::json_value& in_row) {
    index_ = row_reader::read_uint(in_row, "i");
    name_ = read_card_text(in_row, "n_c");
    desc_ = read_card_text(in_row, "d_c");
    grade_ = row_reader::read_uint(in_row, "l");
    type_ = row_reader::read_uint(in_row, "t");
    ability_type_ = row_reader::read_uint(in_row, "a_t");
    ability_value_ = row_reader::read_uint(in_row, "a_v");
    for (std::uint32_t level = 1; level <= LEVEL_ROW_COUNT; ++level) {
        const std::string digit = std::to_string(level);
        // Keys count from 1, slots from 0: level 1 reads "g_1" and "s_1" into levels_[0], level 5
        // fills levels_[4].
        levels_[level - 1] = {row_reader::read_uint(in_row, "g_" + digit), row_reader::read_uint(in_row, "s_" + digit)};
    }
    const std::string file = read_card_text(in_row, "f");
    const std::string folder = enums::IMG_BASE_PATH + "card_shop/img/";
    filename_big_ = folder + "big/" + file + ".jpg";
    filename_small_ = folder + "small/" + file + ".jpg";
    is_bold_ability_ = read_one(in_row, "b_a");
    is_bold_gold_ = read_one(in_row, "b_g");
    is_bold_score_ = read_one(in_row, "b_s");
    is_new_ = read_one(in_row, "n");
}

const reinforcement_data* card_data::get_reinforcement_data(std::int64_t in_count) const {
    if (1 > in_count) return nullptr;
    // Seven copies give min(7, 5) - 1 = 4, the fifth row. The pointer leads into this card, so it
    // must not outlive it.
    return &levels_[static_cast<std::size_t>(std::min<std::int64_t>(in_count, LEVEL_ROW_COUNT) - 1)];
}

}  // namespace logic::card
