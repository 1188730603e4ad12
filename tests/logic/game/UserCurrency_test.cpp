/*
 * Checks how UserCurrency writes numbers, prices and the word for free. Prices depend on three
 * static fields, the currency code, its offset and the decimal mark, which the price test changes
 * between calls.
 */
#include "logic/game/UserCurrency.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using logic::game::UserCurrency;

TEST(UserCurrency, groups_digits_in_threes_and_keeps_the_sign) {
    struct row {
        double amount;
        const char* separator;
        const char* text;
    };
    // Round thousands must keep their zeros, and the sign is no digit: -999 has four characters
    // but gets no separator.
    const row rows[] = {
        {0, ",", "0"},          {999, ",", "999"},          {1000, ",", "1,000"},
        {1000000, ",", "1,000,000"}, {100000, ".", "100.000"}, {-1234, ",", "-1,234"},
        {-5000, ",", "-5,000"}, {-999, ",", "-999"},        {123456789012, ",", "123,456,789,012"},
    };
    for (const row& r : rows) EXPECT_EQ(UserCurrency::thousandsSeperate(r.amount, r.separator), r.text) << r.amount;
    EXPECT_EQ(UserCurrency::thousandsSeperate(std::numeric_limits<double>::infinity()), "");
}

struct price_test : ::testing::Test {
    // The fields are static and outlive the fixture, so they are put back; the first price
    // expectations rely on these values without setting them.
    void TearDown() override {
        UserCurrency::user_currency = "USD";
        UserCurrency::currency_offset = 100;
        UserCurrency::local_correct_decimal = ".";
    }
};

TEST_F(price_test, prices_show_in_the_players_currency) {
    EXPECT_EQ(UserCurrency::convertPrice(50), "$5.00");
    EXPECT_EQ(UserCurrency::convertPrice(12345), "$1,234.50");
    EXPECT_EQ(UserCurrency::convertPrice(0.5), "$0.05");
    UserCurrency::local_correct_decimal = ",";
    // A decimal comma turns the grouping mark into a dot, so the two never clash.
    EXPECT_EQ(UserCurrency::convertPrice(12345), "$1.234,50");
    UserCurrency::local_correct_decimal = ".";
    UserCurrency::user_currency = "EUR";
    EXPECT_EQ(UserCurrency::convertPrice(50), "€5.00");
    UserCurrency::user_currency = "XYZ";
    EXPECT_EQ(UserCurrency::convertPrice(50), "XYZ5.00");
    UserCurrency::user_currency = "KRW";
    UserCurrency::currency_offset = 1;
    // Amounts are in tenths: 123456 is 12345.6, and an offset of 1 shows no decimals, so it rounds
    // to 12,346.
    EXPECT_EQ(UserCurrency::convertPrice(123456), "₩12,346");
}

TEST(UserCurrency, the_word_for_free_is_matched_exactly) {
    EXPECT_EQ(UserCurrency::getFreePrice("de"), "UMSONST");
    EXPECT_EQ(UserCurrency::getFreePrice("cn"), "免费");
    EXPECT_EQ(UserCurrency::getFreePrice("en"), "FREE");
    // Another case or a region suffix does not match and falls back to the English word.
    EXPECT_EQ(UserCurrency::getFreePrice("DE"), "FREE");
    EXPECT_EQ(UserCurrency::getFreePrice("de_AT"), "FREE");
}

}  // namespace
