#include "logic/util/answer_reader.h"

#include <gtest/gtest.h>

namespace {

using logic::util::answer_reader;

TEST(answer_reader, splits_on_every_bar_and_never_reads_past_the_end) {
    const answer_reader answer = answer_reader::split("|ok|12|name");
    EXPECT_EQ(answer.size(), 4u);
    EXPECT_EQ(answer.text(0), "");
    EXPECT_EQ(answer.text(1), "ok");
    EXPECT_EQ(answer.text(3), "name");
    EXPECT_EQ(answer.text(4), std::nullopt);
    EXPECT_EQ(answer.to_int(9), std::nullopt);
    EXPECT_EQ(answer_reader::split("").size(), 1u);
    EXPECT_EQ(answer_reader::split("a||").size(), 3u);
}

TEST(answer_reader, numbers_are_whole_signed_64_bit_elements_or_nothing) {
    const answer_reader answer = answer_reader::split(
        "|12|-7|9223372036854775807|9223372036854775808|1.5|12a| 3||+4|0x10");
    EXPECT_EQ(answer.to_int(1), 12);
    EXPECT_EQ(answer.to_int(2), -7);
    EXPECT_EQ(answer.to_int(3), INT64_MAX);
    for (std::size_t i = 4; i < answer.size(); ++i) EXPECT_EQ(answer.to_int(i), std::nullopt) << *answer.text(i);
}

TEST(answer_reader, only_complete_records_are_counted) {
    const answer_reader pairs = answer_reader::split("|ok|1|10|2|20|3");
    EXPECT_EQ(pairs.group_count(2, 2), 2u);  // the lone "3" is dropped
    EXPECT_EQ(pairs.group_count(2, 5), 1u);
    EXPECT_EQ(pairs.group_count(7, 2), 0u);
    EXPECT_EQ(pairs.group_count(2, 0), 0u);
    EXPECT_EQ(answer_reader::split("|ok").group_count(2, 3), 0u);
}

}  // namespace
