#pragma once
// The survival mode's constants: how far the season data has come from the
// server, the leagues (a smaller number is a better league; the server's
// answers use the same numbers) and the marker of a season end not yet known.
#include <cstdint>

namespace logic::survival::survival_enum {

inline constexpr std::uint32_t STATE_GET_INFO_NOT_SEND = 0;
inline constexpr std::uint32_t STATE_GET_INFO_SEND = 1;
inline constexpr std::uint32_t STATE_GET_INFO_RECEIVED = 2;

inline constexpr std::uint32_t LEAGUE_NONE = 0;
inline constexpr std::uint32_t LEAGUE_S = 1;
inline constexpr std::uint32_t LEAGUE_A = 2;
inline constexpr std::uint32_t LEAGUE_B = 3;
inline constexpr std::uint32_t LEAGUE_C = 4;
inline constexpr std::uint32_t LEAGUE_D = 5;

// The season's remaining minutes before the first end-time answer.
inline constexpr std::int32_t NOT_INIT_REMAIN_TIME = -9999;

// Survival levels run from 1 to this.
inline constexpr std::uint32_t MAX_LEVEL = 8;

}  // namespace logic::survival::survival_enum
