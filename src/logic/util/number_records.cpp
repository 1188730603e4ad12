/*
 * Turns an already split answer into triples in two passes: every element after the first must be
 * a number, then the records kept must also lie within range.
 */
#include "logic/util/number_records.h"

#include <algorithm>

#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::util {

std::optional<std::vector<number_triple>> read_number_triples(const std::vector<std::string>& in_answer,
                                                              const char* in_packet) {
    const answer_reader answer(in_answer);
    if (answer.is_unreadable()) return std::nullopt;
    // This pass covers the elements the second one never reads, the partial tail and rows past the
    // limit: "0|1|2|3|x" is refused although x belongs to no complete record.
    for (std::size_t position = 1; position < answer.size(); ++position) {
        if (!answer.to_int(position)) {
            answer_reader::trace_refused(in_packet);
            return std::nullopt;
        }
    }
    std::vector<number_triple> records;
    const std::size_t count = std::min(answer.group_count(1, 3), server_bounds::MAX_LIST_ROWS);
    for (std::size_t group = 0; group < count; ++group) {
        number_triple values{};
        for (std::size_t field = 0; field < 3; ++field) {
            // The range 0..MAX_COUNT is what lets the cast below keep the value unchanged.
            const auto value = answer.to_int_in(1 + group * 3 + field, 0, server_bounds::MAX_COUNT);
            if (!value) {
                answer_reader::trace_refused(in_packet);
                return std::nullopt;
            }
            values[field] = static_cast<std::uint32_t>(*value);
        }
        records.push_back(values);
    }
    return records;
}

}  // namespace logic::util
