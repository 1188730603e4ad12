/*
 * Turns one row of the dress-part table into a costume piece: plain fields are read by key, the
 * two picture paths are put together from the tab's folder, and up to four bone and texture pairs
 * become tex_data_vec_. The lookups then search that list by bone number or by position.
 */
#include "logic/dress_room/dress_room_data.h"

#include <algorithm>

#include "logic/table/row_reader.h"

namespace logic::dress_room {

namespace {

using table::row_reader;

struct pair_keys {
    const char* bone_type;
    const char* texture;
};
constexpr pair_keys PAIR_KEYS[] = {{"b_t", "tex"}, {"b_t2", "tex2"}, {"b_t3", "tex3"}, {"b_t4", "tex4"}};

}  // namespace

void dress_room_data::load(const rt::json_value& in_row) {
    index_ = row_reader::read_uint(in_row, KEY_INDEX);
    name_ = row_reader::read_text(in_row, KEY_NAME);
    tab_ = row_reader::read_uint(in_row, KEY_TAB);
    cost_ = row_reader::read_int(in_row, KEY_COST);
    cost_type_ = row_reader::read_uint(in_row, KEY_COST_TYPE);
    gold_bonus_ = row_reader::read_int(in_row, KEY_GOLD);
    score_bonus_ = row_reader::read_int(in_row, KEY_SCORE);
    const std::string folder = tab_folder(tab_);
    // Without a known tab both paths keep their former value, which is empty on a fresh object.
    if (!folder.empty()) {
        filename_ = "dress_room/img/normal/" + folder + row_reader::read_text(in_row, KEY_FILE) + ".png";
        filename_small_ = "dress_room/img/small/" + folder + row_reader::read_text(in_row, KEY_FILE_SMALL) + ".png";
    }
    // Emptied first, so loading the same object again does not append to the earlier pairs.
    tex_data_vec_.clear();
    for (const pair_keys& keys : PAIR_KEYS) {
        // A pair left out of the row carries nothing, like one written
        // empty; and bones are numbered from 0, so any negative number
        // carries nothing rather than naming a bone far past the last.
        if (!row_reader::find(in_row, keys.texture)) continue;
        const std::int32_t bone_type = row_reader::read_int(in_row, keys.bone_type);
        std::string texture = row_reader::read_text(in_row, keys.texture);
        // The sign is tested before the cast, which would turn -1 into 4294967295. Skipped pairs
        // leave no gap: with only pairs 1 and 3 filled, pair 3 sits at position 1.
        if (0 > bone_type || EMPTY_TEXTURE == texture) continue;
        tex_data_vec_.emplace_back(static_cast<std::uint32_t>(bone_type), std::move(texture));
    }
}

bool dress_room_data::has_texture(std::uint32_t in_bone_type) const {
    return std::any_of(tex_data_vec_.begin(), tex_data_vec_.end(),
                       [in_bone_type](const dress_room_texture_data& in_pair) { return in_bone_type == in_pair.bone_type(); });
}

const dress_room_texture_data* dress_room_data::get_texture_data(std::size_t in_index) const {
    // The pointer leads into the vector, so it must not be kept across another load.
    return in_index < tex_data_vec_.size() ? &tex_data_vec_[in_index] : nullptr;
}

std::string dress_room_data::tab_folder(std::uint32_t in_tab) {
    switch (in_tab) {
        case dress_room_enum::TAB_HEAD: return "head/";
        case dress_room_enum::TAB_BODY: return "body/";
        case dress_room_enum::TAB_STICK: return "stick/";
        default: return "";
    }
}

}  // namespace logic::dress_room
