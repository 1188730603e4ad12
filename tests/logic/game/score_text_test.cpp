/*
 * Checks that scores survive the trip into base64 text and back, and that bad text and oversized
 * sums give defined results.
 */
#include "logic/game/score_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "runtime/codec/base64.h"

namespace {

TEST(score_text_test, scores_are_kept_as_the_base64_of_their_digits_and_garbage_reads_0) {
    using logic::game::score_text;
    EXPECT_EQ(rt::base64::encode(std::string("1070")), score_text::from_uint(1070));
    EXPECT_EQ(1070u, score_text::to_uint(score_text::from_uint(1070)));
    EXPECT_DOUBLE_EQ(12.5, score_text::to_real(score_text::from_real(12.5)));
    // A whole real is written without a decimal point.
    EXPECT_EQ(rt::base64::encode(std::string("3000")), score_text::from_real(3000));
    // The last two are valid base64, so the decoded text itself must be refused: no partial 12, no
    // wrapped negative.
    for (const std::string& bad : {std::string(""), std::string("%%%"), rt::base64::encode(std::string("12a")),
                                   rt::base64::encode(std::string("-4"))})
        EXPECT_EQ(0u, score_text::to_uint(bad)) << bad;
    // The true sum, 8000000000, would wrap to 3705032704 in 32 bits.
    EXPECT_EQ(std::numeric_limits<std::uint32_t>::max(), logic::game::saturating_add(4000000000u, 4000000000u));
}

}  // namespace
