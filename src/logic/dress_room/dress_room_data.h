#pragma once
// One costume piece of the dress-part table: its tab, price, bonuses,
// pictures for the dress screens and the bone textures it puts on the
// heroine. A head piece's textures are its faces, in the order normal,
// help, sad, surprise.
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "logic/dress_room/dress_room_enum.h"
#include "logic/dress_room/dress_room_texture_data.h"
#include "runtime/codec/json_codec.h"

namespace logic::dress_room {

class dress_room_data {
public:
    static constexpr const char* KEY_INDEX = "index";
    static constexpr const char* KEY_TAB = "tab";
    static constexpr const char* KEY_COST = "cost";
    static constexpr const char* KEY_COST_TYPE = "c_t";
    static constexpr const char* KEY_NAME = "n_e";
    static constexpr const char* KEY_GOLD = "gold";
    static constexpr const char* KEY_SCORE = "score";
    static constexpr const char* KEY_FILE = "file";
    static constexpr const char* KEY_FILE_SMALL = "file_s";
    // A texture pair that carries nothing is written with either of these.
    static constexpr std::int32_t EMPTY_BONE_TYPE = -1;
    static constexpr const char* EMPTY_TEXTURE = "-";

    void load(const rt::json_value& in_row);

    std::uint32_t index() const { return index_; }
    std::uint32_t tab() const { return tab_; }
    std::int32_t cost() const { return cost_; }
    std::uint32_t cost_type() const { return cost_type_; }
    const std::string& name() const { return name_; }
    std::int32_t gold_bonus() const { return gold_bonus_; }
    std::int32_t score_bonus() const { return score_bonus_; }
    const std::string& filename() const { return filename_; }
    const std::string& filename_small() const { return filename_small_; }
    const std::vector<dress_room_texture_data>& tex_data_vec() const { return tex_data_vec_; }

    bool has_texture(std::uint32_t in_bone_type) const;
    // Null past the end of the list.
    const dress_room_texture_data* get_texture_data(std::size_t in_index) const;

    // The folder of a tab's pictures ("head/", "body/", "stick/"); "" for
    // any other tab.
    static std::string tab_folder(std::uint32_t in_tab);

private:
    std::uint32_t index_ = 0;
    std::uint32_t tab_ = 0;
    std::int32_t cost_ = -1;
    std::uint32_t cost_type_ = dress_room_enum::COST_TYPE_GOLD;
    std::string name_;
    std::int32_t gold_bonus_ = 0;
    std::int32_t score_bonus_ = 0;
    std::string filename_;
    std::string filename_small_;
    std::vector<dress_room_texture_data> tex_data_vec_;
};

}  // namespace logic::dress_room
