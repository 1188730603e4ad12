/*
 * Checks the text form of numbers, including the sizes at which an exponent appears.
 */
#include "logic/util/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(number_text, the_shortest_text_that_reads_back_without_an_exponent_for_everyday_numbers) {
    struct row {
        double value;
        const char* text;
    };
    // Negative zero loses its sign. 1e-6 is still written out while 1e-7 takes an exponent, and
    // 1e21 has one with a plus sign.
    const row rows[] = {
        {0, "0"},          {-0.0, "0"},        {7, "7"},          {-1234, "-1234"},   {1.2345, "1.2345"},
        {1000000, "1000000"}, {0.1, "0.1"},    {1e21, "1e+21"},   {123e20, "1.23e+22"}, {1e-6, "0.000001"},
        {1e-7, "1e-7"},    {9999.9999, "9999.9999"}, {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const row& r : rows) EXPECT_EQ(logic::util::number_text(r.value), r.text) << r.text;
}

}  // namespace
