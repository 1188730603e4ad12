#include "logic/util/answer_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "logic/log/log.h"

namespace logic::util {

answer_reader answer_reader::split(std::string_view in_answer) {
    std::vector<std::string> elements;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = in_answer.find(SEPARATOR, start);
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
    const std::size_t left = elements_.size() - in_first;
    if (0 != left % in_group_size)
        logic::log::log::getInstance().print_trace(
            "answer_reader", "dropped a partial record of " + std::to_string(left % in_group_size) + " elements");
    return left / in_group_size;
}

std::optional<std::vector<std::array<std::int64_t, 3>>> answer_reader::int32_triples(std::size_t in_first,
                                                                                    std::string_view in_packet) const {
    std::vector<std::array<std::int64_t, 3>> triples;
    for (std::size_t first = in_first; first < elements_.size(); first += 3) {
        std::array<std::int64_t, 3> triple{0, 0, 0};
        for (std::size_t k = 0; k < 3 && first + k < elements_.size(); ++k) {
            const auto value = to_int_in(first + k, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
            if (!value) {
                trace_refused(in_packet);
                return std::nullopt;
            }
            triple[k] = *value;
        }
        triples.push_back(triple);
    }
    return triples;
}

void answer_reader::trace_refused(std::string_view in_packet) {
    logic::log::log::getInstance().print_trace(
        "answer_reader", std::string(in_packet) + " answer refused: a value is no number or out of range");
}

}  // namespace logic::util
