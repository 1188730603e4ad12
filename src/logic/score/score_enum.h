/*
 * Gives scoring events a type of their own, so that a plain integer cannot be passed as an event
 * by accident. The constants double as array positions: the score table turns an event into an
 * index with to_index and reads the points there.
 */
#pragma once
// The scoring events of a run, numbered 0 to 24; the score table prices
// each one. The event numbers are their own vocabulary, apart from the
// other small numbers of the game.
#include <cstdint>

namespace logic::score {

// No enumerators are declared; the named values are the constants in score_enum.
enum class score_type : std::uint32_t {};

// A scoped enum does not convert to a number by itself, so indexing goes through here.
constexpr std::uint32_t to_index(score_type in_type) { return static_cast<std::uint32_t>(in_type); }

struct score_enum {
    static constexpr score_type TYPE_ONE_TILE{0};
    static constexpr score_type TYPE_DISTANCE{1};
    static constexpr score_type TYPE_ADD_TILE_4{2};
    static constexpr score_type TYPE_ADD_TILE_5{3};
    static constexpr score_type TYPE_ADD_TILE_3X3{4};
    static constexpr score_type TYPE_LOCK_TILE{5};
    static constexpr score_type TYPE_COMBO{6};
    static constexpr score_type TYPE_SPECIAL_TILE{7};
    static constexpr score_type TYPE_SPECIAL_TILEx2{8};
    static constexpr score_type TYPE_5TILE_ITEM_MATCHING{9};
    static constexpr score_type TYPE_FEVER_ONE_TILE{10};
    static constexpr score_type TYPE_FEVER_ADD_TILE_4{11};
    static constexpr score_type TYPE_FEVER_ADD_TILE_5{12};
    static constexpr score_type TYPE_FEVER_ADD_TILE_3x3{13};
    static constexpr score_type TYPE_FEVER_LOCK_TILE{14};
    static constexpr score_type TYPE_FEVER_COMBO{15};
    static constexpr score_type TYPE_FEVER_SPECIAL_TILE{16};
    static constexpr score_type TYPE_FEVER_SPECIAL_TILEx2{17};
    static constexpr score_type TYPE_FEVER_5TILE_ITEM_MATCHING{18};
    static constexpr score_type TYPE_FASTUP_ONE_TILE{19};
    static constexpr score_type TYPE_STAR_ONE_TILE{20};
    static constexpr score_type TYPE_STAR_DISTANCE_PER_FEVER_GAUGE_ADD{21};
    static constexpr score_type TYPE_START_DASH_ONE_TILE{22};
    static constexpr score_type TYPE_START_DASH_DISTANCE_PER_FEVER_GAUGE_ADD{23};
    static constexpr score_type TYPE_MISSION_CLEAR_DISTANCE{24};

    // Sizes the points array and the key list in the score table. A new event needs a higher count
    // and a key at the same position; a key list left too short would compile with null pointers
    // at its end.
    static constexpr std::uint32_t TYPE_COUNT = 25;
};

}  // namespace logic::score
