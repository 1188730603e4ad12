#pragma once
// Reads a server answer split on "|": element 0 is never read, element 1 is
// the result code or the first value, records follow flat. Nothing is read
// past the end and no number conversion throws; a handler states what it
// needs and sends a short or malformed answer down its failure branch.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace logic::util {

class answer_reader {
public:
    static constexpr char SEPARATOR = '|';

    explicit answer_reader(std::vector<std::string> in_elements) : elements_(std::move(in_elements)) {}
    // The answer text split on every "|" ("" gives one empty element).
    static answer_reader split(std::string_view in_answer);

    std::size_t size() const { return elements_.size(); }
    // One empty element: how an empty or undecipherable body arrives.
    bool is_unreadable() const { return 1 == elements_.size() && elements_[0].empty(); }
    // None past the end.
    std::optional<std::string> text(std::size_t in_index) const;
    // A decimal whole number (with an optional "-") filling the whole
    // element; none past the end, for anything else, or beyond 64 bits.
    std::optional<std::int64_t> to_int(std::size_t in_index) const;
    // The same, and none outside in_min..in_max (both included).
    std::optional<std::int64_t> to_int_in(std::size_t in_index, std::int64_t in_min, std::int64_t in_max) const;
    // A finite decimal number (a fraction or an exponent allowed) filling
    // the whole element, within in_min..in_max; none otherwise.
    std::optional<double> to_real_in(std::size_t in_index, double in_min, double in_max) const;
    // How many complete records of in_group_size elements follow from
    // in_first; a partial tail is left out and traced.
    std::size_t group_count(std::size_t in_first, std::size_t in_group_size) const;
    // The same for an answer read whole: none (traced for in_packet) when
    // the body could not be read or a record is cut short by the end.
    std::optional<std::size_t> whole_group_count(std::size_t in_first, std::size_t in_group_size,
                                                 std::string_view in_packet) const;

    // The values one column of a record takes, both ends included.
    struct column {
        std::int64_t min;
        std::int64_t max;
    };
    template <std::size_t N>
    using row = std::array<std::int64_t, N>;
    // A family's record as the server answers it: flat rows of N whole
    // numbers from element 1, keyed by their first in_key_columns values,
    // taken whole or not at all, since a half-read record would replace
    // the device's as if it were the whole. None (traced for in_packet)
    // when the body could not be read, a row is cut short by the end, a
    // value is no number or outside its column, or one key comes with
    // other figures twice. The same row twice is one row. The rows keep the
    // answer's order; reading costs a sort, however long the answer.
    template <std::size_t N>
    std::optional<std::vector<row<N>>> records(const std::array<column, N>& in_columns, std::size_t in_key_columns,
                                               std::string_view in_packet) const {
        std::vector<std::int64_t> values;
        if (!read_records(in_columns.data(), N, in_key_columns, in_packet, values)) return std::nullopt;
        std::vector<row<N>> rows(values.size() / N);
        for (std::size_t at = 0; at < values.size(); ++at) rows[at / N][at % N] = values[at];
        return rows;
    }

    // Traces an answer refused whole, for a value that is no number or out
    // of range unless another reason is given.
    static void trace_refused(std::string_view in_packet,
                              std::string_view in_reason = "a value is no number or out of range");

private:
    // records: the rows' values one after the other in out_values.
    bool read_records(const column* in_columns, std::size_t in_width, std::size_t in_key_columns,
                      std::string_view in_packet, std::vector<std::int64_t>& out_values) const;

    std::vector<std::string> elements_;
};

}  // namespace logic::util
