#pragma once
// The eight kinds of buff a random box gives and their texts. The value a
// box carries is in its kind's unit: seconds for fever and struggle time,
// distance for the start dash, percent for the slower board, points for
// the combo score and a count for the three kinds of shield.
#include <cstdint>
#include <string>

namespace logic::random_box::random_box_enum {

inline constexpr std::int32_t TYPE_FEVER_TIME = 0;
inline constexpr std::int32_t TYPE_START_DASH = 1;
inline constexpr std::int32_t TYPE_SLOW_GAME_SPEED = 2;
inline constexpr std::int32_t TYPE_ADD_COMBO_SCORE = 3;
inline constexpr std::int32_t TYPE_ADD_STRUGGLE_TIME = 4;
inline constexpr std::int32_t TYPE_DEFEND_SICKLE = 5;
inline constexpr std::int32_t TYPE_DEFEND_BIG_MONSTER = 6;
inline constexpr std::int32_t TYPE_DEFEND_ALL_MONSTER = 7;

// The box index of no box.
inline constexpr std::int32_t NO_BOX = -1;
// What a free pick's event carries when its answer could not be read.
inline constexpr std::int32_t UNREAD_ANSWER = -999;

// The kind's text with its first "{0}" filled by the value; "" for a kind
// outside 0 to 7.
std::string get_type_str(std::int32_t in_type, std::int32_t in_value);

}  // namespace logic::random_box::random_box_enum
