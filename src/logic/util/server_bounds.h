#pragma once
// The ranges in which the game takes numbers from the game server. A value
// outside them is a broken or hostile answer: the answer is refused whole
// and the device keeps what it has (a half-applied answer could mix both).
#include <cstddef>
#include <cstdint>
#include <limits>

namespace logic::util::server_bounds {

// Gold and rubies: never negative, and at most what a signed 32-bit column
// holds (about 2.1 billion), far beyond what play earns; an amount such as
// 10^12 is no balance.
inline constexpr double MAX_MONEY = std::numeric_limits<std::int32_t>::max();
// Counts (plays, hearts, items, experience) and scores: never negative,
// at most the same ceiling, which is also the highest score a stage keeps.
inline constexpr std::int64_t MAX_COUNT = std::numeric_limits<std::int32_t>::max();
// Stars of one stage; a world holds at most this many per stage.
inline constexpr std::int64_t MAX_STAGE_STARS = 3;

// Records of one list answer (messages, friends, requests): far beyond
// what one player's box or friend list holds; the rest of a longer answer
// is dropped rather than kept in memory and on disk.
inline constexpr std::size_t MAX_LIST_ROWS = 500;
}  // namespace logic::util::server_bounds
