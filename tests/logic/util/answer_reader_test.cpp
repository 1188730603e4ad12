/*
 * Checks how a bar-separated answer is split and how its elements become numbers, groups and whole
 * records. Single reads give no value for an element that is missing, malformed or out of range,
 * so callers can test each one. Reading records is stricter: one bad element refuses the entire
 * answer. An empty body counts as unreadable, which differs from a readable answer with no
 * records.
 */
#include "logic/util/answer_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using logic::util::answer_reader;

TEST(answer_reader, splits_on_every_bar_and_never_reads_past_the_end) {
    // The leading bar makes element 0 empty, so "ok" is element 1 and the last valid index is 3.
    const answer_reader answer = answer_reader::split("|ok|12|name");
    EXPECT_EQ(answer.size(), 4u);
    EXPECT_EQ(answer.text(0), "");
    EXPECT_EQ(answer.text(1), "ok");
    EXPECT_EQ(answer.text(3), "name");
    EXPECT_EQ(answer.text(4), std::nullopt);
    EXPECT_EQ(answer.to_int(9), std::nullopt);
    // Splitting never gives zero elements: empty text is one empty element, and bars at the end
    // add empty ones.
    EXPECT_EQ(answer_reader::split("").size(), 1u);
    EXPECT_EQ(answer_reader::split("a||").size(), 3u);
}

TEST(answer_reader, numbers_are_whole_signed_64_bit_elements_or_nothing) {
    const answer_reader answer = answer_reader::split(
        "|12|-7|9223372036854775807|9223372036854775808|1.5|12a| 3||+4|0x10");
    EXPECT_EQ(answer.to_int(1), 12);
    EXPECT_EQ(answer.to_int(2), -7);
    EXPECT_EQ(answer.to_int(3), INT64_MAX);
    // Elements 4 onwards are refused: one past the 64-bit maximum, a fraction, a trailing letter,
    // a leading space, an empty element, a plus sign and hexadecimal. Nothing is trimmed or read
    // in part.
    for (std::size_t i = 4; i < answer.size(); ++i) EXPECT_EQ(answer.to_int(i), std::nullopt) << *answer.text(i);
}

TEST(answer_reader, ranged_numbers_are_refused_outside_their_bounds_and_reals_must_be_finite) {
    const answer_reader answer = answer_reader::split("|3|4|-1|0|7.5|1e12|inf|nan|-0.25|12a||2147483647");
    EXPECT_EQ(answer.to_int_in(1, 0, 3), 3) << "the bounds are included";
    EXPECT_EQ(answer.to_int_in(2, 0, 3), std::nullopt);
    EXPECT_EQ(answer.to_int_in(3, 0, 3), std::nullopt);
    EXPECT_EQ(answer.to_int_in(4, 0, 3), 0);
    EXPECT_EQ(answer.to_int_in(5, 0, 9), std::nullopt) << "not whole";
    EXPECT_EQ(answer.to_real_in(5, 0, 10), 7.5);
    EXPECT_EQ(answer.to_real_in(1, 0, 10), 3.0);
    EXPECT_EQ(answer.to_real_in(12, 0, 2147483647.0), 2147483647.0);
    // These are 1e12 above the limit, inf, nan, -0.25 below 0, "12a", the empty element, and index
    // 13, which is one past the end.
    for (std::size_t i : {6u, 7u, 8u, 9u, 10u, 11u, 13u})
        EXPECT_EQ(answer.to_real_in(i, 0, 1e9), std::nullopt) << answer.text(i).value_or("past the end");
    // Only a single empty element is unreadable. "|" splits into two and so counts as an answer.
    EXPECT_TRUE(answer_reader::split("").is_unreadable());
    EXPECT_FALSE(answer_reader::split("0").is_unreadable());
    EXPECT_FALSE(answer_reader::split("|").is_unreadable());
}

TEST(answer_reader, only_complete_records_are_counted) {
    const answer_reader pairs = answer_reader::split("|ok|1|10|2|20|3");
    EXPECT_EQ(pairs.group_count(2, 2), 2u);  // the lone "3" is dropped
    // Five elements remain from index 2, which makes one group of five. A start at or past the
    // end, or a group size of 0, gives 0 groups.
    EXPECT_EQ(pairs.group_count(2, 5), 1u);
    EXPECT_EQ(pairs.group_count(7, 2), 0u);
    EXPECT_EQ(pairs.group_count(2, 0), 0u);
    EXPECT_EQ(answer_reader::split("|ok").group_count(2, 3), 0u);
}

}  // namespace

namespace answer_reader_records {
namespace {

using logic::util::answer_reader;
using pairs = std::vector<answer_reader::row<2>>;

// Reads rows of two columns, the first from 0 to 10 and the second from -5 to 5. The first
// in_key_columns columns form the key that may not repeat with other values.
std::optional<pairs> pairs_of(const char* in_answer, std::size_t in_key_columns = 1) {
    return answer_reader::split(in_answer).records<2>({{{0, 10}, {-5, 5}}}, in_key_columns, "test_req");
}

TEST(answer_reader, records_are_read_whole_each_key_once_in_answer_order) {
    EXPECT_EQ(pairs_of("0|3|1|1|-2|3|1"), (pairs{{3, 1}, {1, -2}})) << "the same row twice is one";
    EXPECT_EQ(pairs_of("0"), pairs{});
    EXPECT_EQ(pairs_of("|4|5"), (pairs{{4, 5}})) << "element 0 is not read";
    // With both columns as the key, 3|1 and 3|2 are different rows. With the first column alone,
    // the same text is refused below.
    EXPECT_EQ(pairs_of("0|3|1|3|2", 2), (pairs{{3, 1}, {3, 2}})) << "keyed by both columns";
    // An unreadable body, a row cut short, a value out of its column or no
    // number, a key twice with other figures: no record at all.
    for (const char* refused : {"", "0|3", "0|3|1|4", "0|11|1", "0|3|6", "0|-1|1", "0|3|x", "0|3|1|3|2", "0|3|1|3|1|3|2"})
        EXPECT_EQ(pairs_of(refused), std::nullopt) << refused;
    EXPECT_EQ(answer_reader::split("0|a|b").whole_group_count(1, 2, "test_req"), 1u);
    // Three elements remain for groups of two. group_count would drop the odd one and answer 1;
    // this call refuses the whole answer.
    EXPECT_EQ(answer_reader::split("0|a|b|c").whole_group_count(1, 2, "test_req"), std::nullopt);
    EXPECT_EQ(answer_reader::split("").whole_group_count(1, 2, "test_req"), std::nullopt);
}

}  // namespace
}  // namespace answer_reader_records
