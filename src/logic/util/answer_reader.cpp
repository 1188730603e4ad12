/*
 * Cuts an answer into text elements once and converts them to numbers only when asked, so a bad
 * element shows up as an empty optional at the read that meets it. Single reads build on to_int,
 * with to_int_in adding the range. Whole tables go through read_records, which checks the shape
 * with whole_group_count first, then each value, then the keys, and hands rows out only when all
 * three pass.
 */
#include "logic/util/answer_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "logic/log/log.h"

namespace logic::util {

answer_reader answer_reader::split(std::string_view in_answer) {
    std::vector<std::string> elements;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = in_answer.find(SEPARATOR, start);
        // For the last element bar is npos, and the huge count that bar - start gives is cut by
        // substr to the rest of the text. A closing bar leaves an empty element: "0|5|" gives "0",
        // "5" and "".
        elements.emplace_back(in_answer.substr(start, bar - start));
        if (std::string_view::npos == bar) break;
        start = bar + 1;
    }
    return answer_reader(std::move(elements));
}

std::optional<std::string> answer_reader::text(std::size_t in_index) const {
    if (in_index >= elements_.size()) return std::nullopt;
    return elements_[in_index];
}

std::optional<std::int64_t> answer_reader::to_int(std::size_t in_index) const {
    if (in_index >= elements_.size()) return std::nullopt;
    const std::string& element = elements_[in_index];
    std::int64_t value = 0;
    const char* end = element.data() + element.size();
    const auto [stop, error] = std::from_chars(element.data(), end, value);
    // from_chars stops at the first character it can't use without an error, so "12x" is caught
    // only by stop != end. An empty element, a leading "+" or a leading space is an error already.
    if (std::errc() != error || stop != end) return std::nullopt;
    return value;
}

std::optional<std::int64_t> answer_reader::to_int_in(std::size_t in_index, std::int64_t in_min,
                                                    std::int64_t in_max) const {
    const std::optional<std::int64_t> value = to_int(in_index);
    if (!value || *value < in_min || *value > in_max) return std::nullopt;
    return value;
}

std::optional<double> answer_reader::to_real_in(std::size_t in_index, double in_min, double in_max) const {
    if (in_index >= elements_.size()) return std::nullopt;
    const std::string& element = elements_[in_index];
    double value = 0;
    const char* end = element.data() + element.size();
    const auto [stop, error] = std::from_chars(element.data(), end, value);
    // from_chars also reads "inf" and "nan": neither is an amount.
    if (std::errc() != error || stop != end || !std::isfinite(value)) return std::nullopt;
    if (value < in_min || value > in_max) return std::nullopt;
    return value;
}

std::size_t answer_reader::group_count(std::size_t in_first, std::size_t in_group_size) const {
    if (0 == in_group_size || in_first >= elements_.size()) return 0;
    // The subtraction is unsigned and relies on the in_first test above. With 8 elements, in_first
    // 1 and groups of 3, 7 are left: 2 records, and 1 element dropped.
    const std::size_t left = elements_.size() - in_first;
    if (0 != left % in_group_size)
        logic::log::log::getInstance().print_trace(
            "answer_reader", "dropped a partial record of " + std::to_string(left % in_group_size) + " elements");
    return left / in_group_size;
}

std::optional<std::size_t> answer_reader::whole_group_count(std::size_t in_first, std::size_t in_group_size,
                                                            std::string_view in_packet) const {
    if (is_unreadable()) {
        trace_refused(in_packet, "the body could not be read");
        return std::nullopt;
    }
    // An answer that ends before in_first has 0 elements left and so counts as a table of 0
    // records, not as a refusal; only an unreadable body or a cut record gives none.
    const std::size_t left = in_first < elements_.size() ? elements_.size() - in_first : 0;
    if (0 == in_group_size || 0 != left % in_group_size) {
        trace_refused(in_packet, "a record is cut short");
        return std::nullopt;
    }
    return left / in_group_size;
}

bool answer_reader::read_records(const column* in_columns, std::size_t in_width, std::size_t in_key_columns,
                                 std::string_view in_packet, std::vector<std::int64_t>& out_values) const {
    // This also refuses a width of 0, which the division and the remainders further down depend
    // on.
    const std::optional<std::size_t> count = whole_group_count(1, in_width, in_packet);
    if (!count) return false;
    // Values gather in a local vector, so out_values is untouched whenever the answer is refused.
    std::vector<std::int64_t> values(*count * in_width);
    for (std::size_t at = 0; at < values.size(); ++at) {
        const column& range = in_columns[at % in_width];
        const std::optional<std::int64_t> value = to_int_in(1 + at, range.min, range.max);
        if (!value) {
            trace_refused(in_packet);
            return false;
        }
        values[at] = *value;
    }
    // Each key once: the rows in key order (the answer's among equal keys)
    // put a key's rows side by side.
    const auto width = static_cast<std::ptrdiff_t>(in_width);
    // The key can't reach past its own row. With 0 key columns all rows share one key, so two
    // different rows refuse the answer.
    const auto key_end = static_cast<std::ptrdiff_t>(std::min(in_key_columns, in_width));
    const auto row_at = [&values, width](std::size_t in_row) {
        return values.begin() + static_cast<std::ptrdiff_t>(in_row) * width;
    };
    std::vector<std::size_t> order(*count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t in_a, std::size_t in_b) {
        return std::lexicographical_compare(row_at(in_a), row_at(in_a) + key_end, row_at(in_b), row_at(in_b) + key_end);
    });
    std::vector<char> repeat(*count, 0);
    for (std::size_t at = 1; at < order.size(); ++at) {
        const std::size_t before = order[at - 1], row = order[at];
        // Comparing neighbours is enough: rows of one key lie together, and the first that differs
        // from the one before it ends the read.
        if (!std::equal(row_at(before), row_at(before) + key_end, row_at(row))) continue;
        if (!std::equal(row_at(before), row_at(before) + width, row_at(row))) {
            trace_refused(in_packet, "a key comes twice with other figures");
            return false;
        }
        // The stable sort keeps equal keys in answer order, so the later row is the one marked.
        // Rows (5,1), (3,0), (5,1) keyed by one column sort as 1, 0, 2; row 2 is marked and (5,1),
        // (3,0) remain.
        repeat[row] = 1;
    }
    out_values.clear();
    for (std::size_t row = 0; row < *count; ++row)
        if (!repeat[row]) out_values.insert(out_values.end(), row_at(row), row_at(row) + width);
    return true;
}

void answer_reader::trace_refused(std::string_view in_packet, std::string_view in_reason) {
    logic::log::log::getInstance().print_trace("answer_reader",
                                               std::string(in_packet) + " answer refused: " + std::string(in_reason));
}

}  // namespace logic::util
