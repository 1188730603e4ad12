#pragma once
// What a change played without the server could not pay for: the server
// laid it onto a record another device had spent from meanwhile, and keeps
// the rest as a debt that later income pays first. The sync's answer names
// each count so taken below nothing; the player is told in one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/util/answer_reader.h"

namespace logic::game {

struct sync_shortfall {
    // The family's name as the change names it, the row and the column.
    std::string family;
    std::int64_t key = 0;
    std::size_t column = 0;
    std::int64_t amount = 0;

    bool operator==(const sync_shortfall&) const = default;

    // The groups of four from element in_first on (family, row key, column,
    // a positive whole amount); a group of another shape is left out.
    static std::vector<sync_shortfall> read(const util::answer_reader& in_answer, std::size_t in_first);
    // "골드 60, 별사탕 10": the amounts by what they are, one entry for each
    // thing the player can name; "" when none can be named.
    static std::string named(const std::vector<sync_shortfall>& in_shortfalls);
};

}  // namespace logic::game
