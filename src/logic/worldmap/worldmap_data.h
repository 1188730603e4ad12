#pragma once
// Where a world's stage buttons and the friends' pictures beside them sit
// on the world map, laid out for a map 1024 units high.
#include <cstdint>
#include <vector>

#include "logic/util/position.h"
#include "runtime/codec/json_codec.h"

namespace logic::worldmap {

class worldmap_data {
public:
    static constexpr const char* KEY_INDEX = "index";
    static constexpr const char* KEY_NORMAL_POS = "normal_pos";
    static constexpr const char* KEY_BONUS_POS = "bonus_pos";
    static constexpr const char* KEY_FRIEND_NORMAL_POS = "fn";
    static constexpr const char* KEY_FRIEND_BONUS_POS = "fb";

    using position_vec = std::vector<util::position>;

    // False, reading nothing, for a null row.
    bool load(const rt::json_value& in_row);

    // The i-th position of a list (from 0); null past its end.
    const util::position* get_normal_pos(std::uint32_t in_i) const { return at(normal_stage_pos_vec_, in_i); }
    const util::position* get_bonus_pos(std::uint32_t in_i) const { return at(bonus_stage_pos_vec_, in_i); }
    const util::position* get_friend_normal_pos(std::uint32_t in_i) const { return at(friend_normal_pos_vec_, in_i); }
    const util::position* get_friend_bonus_pos(std::uint32_t in_i) const { return at(friend_bonus_pos_vec_, in_i); }

    std::int32_t index() const { return index_; }
    void set_index(std::int32_t in_value) { index_ = in_value; }
    const position_vec& normal_stage_pos_vec() const { return normal_stage_pos_vec_; }
    const position_vec& bonus_stage_pos_vec() const { return bonus_stage_pos_vec_; }
    const position_vec& friend_normal_pos_vec() const { return friend_normal_pos_vec_; }
    const position_vec& friend_bonus_pos_vec() const { return friend_bonus_pos_vec_; }
    void set_normal_stage_pos_vec(position_vec in_value) { normal_stage_pos_vec_ = std::move(in_value); }
    void set_bonus_stage_pos_vec(position_vec in_value) { bonus_stage_pos_vec_ = std::move(in_value); }
    void set_friend_normal_pos_vec(position_vec in_value) { friend_normal_pos_vec_ = std::move(in_value); }
    void set_friend_bonus_pos_vec(position_vec in_value) { friend_bonus_pos_vec_ = std::move(in_value); }
    // How many normal stage positions the table gives.
    std::uint32_t max_normal_stage() const { return static_cast<std::uint32_t>(normal_stage_pos_vec_.size()); }

private:
    static const util::position* at(const position_vec& in_list, std::uint32_t in_i) {
        return in_i < in_list.size() ? &in_list[in_i] : nullptr;
    }

    std::int32_t index_ = -1;
    position_vec normal_stage_pos_vec_;
    position_vec bonus_stage_pos_vec_;
    position_vec friend_normal_pos_vec_;
    position_vec friend_bonus_pos_vec_;
};

}  // namespace logic::worldmap
