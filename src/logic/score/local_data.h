#pragma once
// The score table: the points (or fever gauge) each scoring event of a run
// is worth. The game stage and the board ask it by event whenever they
// score. Every row sets all the events, so the last row of the file holds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "logic/score/score_enum.h"
#include "logic/table/local_data_base.h"

namespace logic::score {

class local_data : public table::local_data_base {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_score";
    static constexpr const char* TAG = "score_local_data";

    static constexpr const char* KEY_ONE_TILE = "t";
    static constexpr const char* KEY_DISTANCE = "d";
    static constexpr const char* KEY_ADD_TILE_4 = "t4";
    static constexpr const char* KEY_ADD_TILE_5 = "t5";
    static constexpr const char* KEY_ADD_TILE_3X3 = "t33";
    static constexpr const char* KEY_LOCK_TILE = "l";
    static constexpr const char* KEY_COMBO = "c";
    static constexpr const char* KEY_SPECIAL_TILE = "s";
    static constexpr const char* KEY_SPECIAL_TILEx2 = "s2";
    static constexpr const char* KEY_5TILE_ITEM_MATCHING = "t5m";
    static constexpr const char* KEY_FEVER_ONE_TILE = "f_t";
    static constexpr const char* KEY_FEVER_ADD_TILE_4 = "f_t4";
    static constexpr const char* KEY_FEVER_ADD_TILE_5 = "f_t5";
    static constexpr const char* KEY_FEVER_ADD_TILE_3x3 = "f_t33";
    static constexpr const char* KEY_FEVER_LOCK_TILE = "f_l";
    static constexpr const char* KEY_FEVER_COMBO = "f_c";
    static constexpr const char* KEY_FEVER_SPECIAL_TILE = "f_s";
    static constexpr const char* KEY_FEVER_SPECIAL_TILEx2 = "f_s2";
    static constexpr const char* KEY_FEVER_5TILE_ITEM_MATCHING = "f_t5m";
    static constexpr const char* KEY_FASTUP_ONE_TILE = "fa_t";
    static constexpr const char* KEY_STAR_ONE_TILE = "s_t";
    static constexpr const char* KEY_STAR_DISTANCE_PER_FEVER_GAUGE_ADD = "s_d";
    static constexpr const char* KEY_START_DASH_ONE_TILE = "sd_t";
    static constexpr const char* KEY_START_DASH_DISTANCE_PER_FEVER_GAUGE_ADD = "sd_d";
    static constexpr const char* KEY_MISSION_CLEAR_DISTANCE = "mc_d";

    // The key of each event, by event number.
    static constexpr std::array<const char*, score_enum::TYPE_COUNT> KEYS{
        KEY_ONE_TILE, KEY_DISTANCE, KEY_ADD_TILE_4, KEY_ADD_TILE_5, KEY_ADD_TILE_3X3,
        KEY_LOCK_TILE, KEY_COMBO, KEY_SPECIAL_TILE, KEY_SPECIAL_TILEx2, KEY_5TILE_ITEM_MATCHING,
        KEY_FEVER_ONE_TILE, KEY_FEVER_ADD_TILE_4, KEY_FEVER_ADD_TILE_5, KEY_FEVER_ADD_TILE_3x3, KEY_FEVER_LOCK_TILE,
        KEY_FEVER_COMBO, KEY_FEVER_SPECIAL_TILE, KEY_FEVER_SPECIAL_TILEx2, KEY_FEVER_5TILE_ITEM_MATCHING,
        KEY_FASTUP_ONE_TILE, KEY_STAR_ONE_TILE, KEY_STAR_DISTANCE_PER_FEVER_GAUGE_ADD, KEY_START_DASH_ONE_TILE,
        KEY_START_DASH_DISTANCE_PER_FEVER_GAUGE_ADD, KEY_MISSION_CLEAR_DISTANCE};

    explicit local_data(guard) : local_data_base(FILENAME, TAG) {}

    static local_data& getInstance();

    // The points of the event; 0 before the table has loaded and for a
    // number outside the events.
    std::uint32_t get_score(score_type in_type) const;

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    // Empty until a row has been read.
    std::optional<std::array<std::uint32_t, score_enum::TYPE_COUNT>> data_;
};

}  // namespace logic::score
