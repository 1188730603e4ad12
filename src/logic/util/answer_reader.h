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
    // Flat triples of 32-bit whole numbers from in_first on; a triple cut
    // short reads its missing values as 0. None (traced for in_packet) when
    // a value that is there is no such number.
    std::optional<std::vector<std::array<std::int64_t, 3>>> int32_triples(std::size_t in_first,
                                                                         std::string_view in_packet) const;

    // Traces an answer refused whole for a value that is no number or out
    // of range.
    static void trace_refused(std::string_view in_packet);

private:
    std::vector<std::string> elements_;
};

}  // namespace logic::util
