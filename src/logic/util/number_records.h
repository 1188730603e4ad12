#pragma once
// Server answers that are a flat table of unsigned numbers, three to a
// record, from element 1.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace logic::util {

using number_triple = std::array<std::uint32_t, 3>;

// Complete records from element 1 (a partial tail is dropped), at most
// server_bounds::MAX_LIST_ROWS of them; none when a value is no number or
// out of range (the answer is then not applied: "0|ok" is no table) or
// when the body could not be read at all.
std::optional<std::vector<number_triple>> read_number_triples(const std::vector<std::string>& in_answer,
                                                              const char* in_packet);

}  // namespace logic::util
