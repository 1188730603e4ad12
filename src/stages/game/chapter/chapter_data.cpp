/*
 * Fills a chapter row from its JSON form. The row's load reads the plain fields first, then hands
 * the same row to the item quota, splits the creature flags and finally builds the wall and enemy
 * pools through one shared helper. Flags and pools are emptied before they are filled, so loading
 * the same object again does not pile up entries.
 */
#include "stages/game/chapter/chapter_data.h"

#include <algorithm>

#include "logic/table/row_reader.h"

namespace stages::game::chapter {

namespace {
using logic::table::row_reader;
}  // namespace

void chapter_item_data::load(const rt::json_value& in_row) { count_ = row_reader::read_uint(in_row, KEY_COUNT); }

void chapter_obstacle_data::load(const rt::json_value& in_entry) {
    type_ = row_reader::read_uint(in_entry, KEY_TYPE);
    count_ = row_reader::read_uint(in_entry, KEY_COUNT);
}

std::string chapter_data::load(const rt::json_value& in_row) {
    // Index and name keep their earlier values when the row lacks them, so an index given through
    // set_index survives.
    if (row_reader::find(in_row, KEY_INDEX)) index_ = row_reader::read_int(in_row, KEY_INDEX);
    if (row_reader::find(in_row, KEY_NAME)) name_ = row_reader::read_text(in_row, KEY_NAME);
    dist_ = row_reader::read_uint(in_row, KEY_DIST);
    speed_start_ = row_reader::read_real(in_row, KEY_SPEED_START);
    speed_end_ = row_reader::read_real(in_row, KEY_SPEED_END);
    // A threshold that is no number or negative never starts a fast-up.
    const auto clear = row_reader::to_number(row_reader::find(in_row, KEY_CLEAR));
    clear_ = clear && 0 < *clear ? *clear : 0;
    // The floor of 1 means a missing or zero offset reads as 1.
    score_offset_ = std::max<std::uint32_t>(1, row_reader::read_uint(in_row, KEY_SCORE_OFFSET));
    lock_ = row_reader::read_real(in_row, KEY_LOCK);
    lock_auto_show_ = row_reader::read_flag(in_row, KEY_LOCK_AUTO_SHOW);
    special_tile_ = row_reader::read_real(in_row, KEY_SPECIAL_TILE);
    special_tile_auto_show_ = row_reader::read_flag(in_row, KEY_SPECIAL_TILE_AUTO_SHOW);
    special_tile_x2_ = row_reader::read_real(in_row, KEY_SPECIAL_TILE_X2);
    special_tile_x2_auto_show_ = row_reader::read_flag(in_row, KEY_SPECIAL_TILE_X2_AUTO_SHOW);
    bread_appear_ratio_ = row_reader::read_real(in_row, KEY_BREAD_APPEAR_RATIO);
    item_data_.load(in_row);

    tiles_.clear();
    enable_tile_count_ = 0;
    if (const rt::json_value* flags = row_reader::find(in_row, KEY_TILE)) {
        // This return comes after the plain fields are overwritten but before the pools are
        // touched, so a refused row is left half loaded.
        if (!flags->is_string()) return "\"tile\" is not a text";
        const std::string text = flags->get<std::string>();
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            // "1,0,1" gives on, off, on and a count of 2, enabling kinds 1 and 3. Spaces are not
            // trimmed, so " 1" is off, and an empty text still adds one off flag.
            const bool on = text.substr(start, comma - start) == FLAG_ON;
            tiles_.push_back(on);
            if (on) ++enable_tile_count_;
            if (std::string::npos == comma) break;
            start = comma + 1;
        }
    }
    load_pool(row_reader::find(in_row, KEY_WALL), wall_max_count_, wall_data_);
    load_pool(row_reader::find(in_row, KEY_MONSTER), monster_max_count_, monster_data_);
    return "";
}

void chapter_data::load_pool(const rt::json_value* in_pool, std::uint32_t& out_max,
                             std::vector<chapter_obstacle_data>& out_entries) {
    out_max = 0;
    out_entries.clear();
    if (!in_pool || !in_pool->is_object()) return;
    for (const auto& [key, value] : in_pool->items()) {
        // The cap sits among the entries under its own key; the other keys are dropped and only
        // their values are kept.
        if (KEY_MAX == key) {
            out_max = row_reader::to_uint(&value);
            continue;
        }
        chapter_obstacle_data entry;
        entry.load(value);
        out_entries.push_back(entry);
    }
}

}  // namespace stages::game::chapter
