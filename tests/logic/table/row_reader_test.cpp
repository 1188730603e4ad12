/*
 * Pins down how row_reader turns loosely typed JSON values into the field types of a table row. A
 * shared list of value shapes runs through the five scalar readers, so one line shows how the same
 * value reads as each type. The later tests cover what is built around those conversions: telling
 * a missing number from zero, lists held in a text, nested rows, and indexes that fall back to the
 * row's position. Bad input gives a default value, an empty list or an empty result, and no test
 * here expects an exception.
 */
#include "logic/table/row_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using logic::table::row_reader;

rt::json_value parse(const std::string& in_text) { return rt::json_codec::parse(in_text).value; }

// One row holding a value of every shape under the key "v"; "absent" has no key.
struct shaped_row {
    const char* name;
    const char* row;
    std::int32_t as_int;
    std::uint32_t as_uint;
    double as_real;
    const char* as_text;
    bool as_flag;
};

// Fractions are cut toward zero (-2.75 reads as -2), and numbers outside a type's range stop at
// its nearest limit: 9999999999 gives the largest value of both integer types, and -1 gives 0
// unsigned. Text that is no number reads as 0, "inf" included, while blanks around a number are
// ignored, as in " 12.5 ".
const shaped_row SHAPES[] = {
    {"absent", R"({})", 0, 0, 0, "undefined", false},
    {"null", R"({"v":null})", 0, 0, 0, "null", false},
    {"empty text", R"({"v":""})", 0, 0, 0, "", false},
    {"word", R"({"v":"abc"})", 0, 0, 0, "abc", true},
    {"zero", R"({"v":0})", 0, 0, 0, "0", false},
    {"fraction", R"({"v":2.75})", 2, 2, 2.75, "2.75", true},
    {"negative fraction", R"({"v":-2.75})", -2, 0, -2.75, "-2.75", true},
    {"minus one", R"({"v":-1})", -1, 0, -1, "-1", true},
    {"numeric text", R"({"v":" 12.5 "})", 12, 12, 12.5, " 12.5 ", true},
    {"minus one text", R"({"v":"-1"})", -1, 0, -1, "-1", true},
    {"text zero", R"({"v":"0"})", 0, 0, 0, "0", true},
    {"word inf", R"({"v":"inf"})", 0, 0, 0, "inf", true},
    {"true", R"({"v":true})", 1, 1, 1, "true", true},
    {"false", R"({"v":false})", 0, 0, 0, "false", false},
    {"above 32 bits", R"({"v":9999999999})", std::numeric_limits<std::int32_t>::max(),
     std::numeric_limits<std::uint32_t>::max(), 9999999999.0, "9999999999", true},
    {"far below", R"({"v":-9999999999.5})", std::numeric_limits<std::int32_t>::min(), 0, -9999999999.5,
     "-9999999999.5", true},
    {"list", R"({"v":[1,2]})", 0, 0, 0, "[1,2]", true},
    {"empty object", R"({"v":{}})", 0, 0, 0, "{}", true},
};

TEST(row_reader, every_shape_of_value_converts_to_each_field_type_by_one_rule) {
    for (const shaped_row& shape : SHAPES) {
        const rt::json_value row = parse(shape.row);
        EXPECT_EQ(row_reader::read_int(row, "v"), shape.as_int) << shape.name;
        EXPECT_EQ(row_reader::read_uint(row, "v"), shape.as_uint) << shape.name << ": saturates, never wraps";
        EXPECT_EQ(row_reader::read_real(row, "v"), shape.as_real) << shape.name << ": never NaN";
        EXPECT_EQ(row_reader::read_text(row, "v"), shape.as_text) << shape.name;
        // The flag does not follow the numeric value: the text "0" is true although it reads as 0,
        // and so are lists and an empty object. Only absent, null, empty text, zero and false read
        // as false.
        EXPECT_EQ(row_reader::read_flag(row, "v"), shape.as_flag) << shape.name;
    }
}

TEST(row_reader, the_number_a_value_holds_tells_absent_and_non_numeric_apart_from_zero) {
    const rt::json_value row = parse(R"({"null":null,"empty":"","word":"x","n":"3"})");
    EXPECT_FALSE(row_reader::to_number(row_reader::find(row, "missing")));
    EXPECT_FALSE(row_reader::to_number(row_reader::find(row, "word")));
    // An empty result would not equal 0.0, so these two lines prove that null and empty text do
    // hold the number zero, unlike a missing key or a word.
    EXPECT_EQ(row_reader::to_number(row_reader::find(row, "null")), 0.0);
    EXPECT_EQ(row_reader::to_number(row_reader::find(row, "empty")), 0.0);
    EXPECT_EQ(row_reader::to_number(row_reader::find(row, "n")), 3.0);
    EXPECT_EQ(row_reader::find(parse("[1]"), "0"), nullptr) << "a row that is no object has no keys";
}

TEST(row_reader, number_lists_in_a_text_split_on_commas_and_convert_each_piece) {
    const rt::json_value row = parse(R"({"l":"3,-1,x,,7","one":5,"empty":""})");
    // Pieces that are no number, here "x" and the gap between two commas, become 0 instead of
    // being dropped, so 7 keeps its place as the fifth entry.
    EXPECT_EQ(row_reader::read_int_list(row, "l"), (std::vector<std::int32_t>{3, -1, 0, 0, 7}));
    EXPECT_EQ(row_reader::read_uint_list(row, "l"), (std::vector<std::uint32_t>{3, 0, 0, 0, 7}));
    EXPECT_EQ(row_reader::read_int_list(row, "one"), (std::vector<std::int32_t>{5}));
    // An empty or missing text still yields one entry, 0, so callers cannot take an empty list as
    // the sign of absence.
    EXPECT_EQ(row_reader::read_int_list(row, "empty"), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(row_reader::read_int_list(row, "missing"), (std::vector<std::int32_t>{0}));
}

TEST(row_reader, sub_rows_come_in_container_order_without_nulls) {
    const rt::json_value row = parse(R"({"a":[{"k":1},null,{"k":2}],"o":{"z":{"k":3},"a":{"k":4}},"t":"x"})");
    auto keys = [](const std::vector<const rt::json_value*>& in_rows) {
        std::vector<std::int32_t> out;
        // Each pointer is used without a null check, which relies on read_sub_rows leaving out
        // null entries.
        for (const rt::json_value* r : in_rows) out.push_back(row_reader::read_int(*r, "k"));
        return out;
    };
    // Dropping the null moves later rows up: the row with k 2 is third in the array but second in
    // the result.
    EXPECT_EQ(keys(row_reader::read_sub_rows(row, "a")), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(keys(row_reader::read_sub_rows(row, "o")), (std::vector<std::int32_t>{3, 4})) << "as written";
    EXPECT_TRUE(row_reader::read_sub_rows(row, "t").empty());
    EXPECT_TRUE(row_reader::read_sub_rows(row, "missing").empty());
}

TEST(row_reader, an_index_of_minus_one_takes_the_row_position) {
    const rt::json_value minus = parse(R"({"i":-1})");
    const rt::json_value minus_text = parse(R"({"i":"-1"})");
    const rt::json_value given = parse(R"({"i":7})");
    const rt::json_value none = parse(R"({})");
    EXPECT_EQ(row_reader::read_index(minus, "i", 4), 4);
    EXPECT_EQ(row_reader::read_index(minus_text, "i", 4), 4);
    EXPECT_EQ(row_reader::read_index(given, "i", 4), 7);
    // Only a written -1 asks read_index for the position. Rows lacking the key would all read as
    // 0, which is why read_index_or_position exists beside it and gives 4 here.
    EXPECT_EQ(row_reader::read_index(none, "i", 4), 0) << "an absent index reads 0";
    EXPECT_EQ(row_reader::read_index_or_position(none, "i", 4), 4);
    EXPECT_EQ(row_reader::read_index_or_position(given, "i", 4), 7);
}

TEST(row_reader, table_rows_are_the_values_of_an_array_or_object_nulls_included) {
    // Nulls count here, unlike in read_sub_rows, so a row's place in the result matches its place
    // in the table.
    EXPECT_EQ(row_reader::table_rows(parse(R"([{},null,{}])"))->size(), 3u);
    EXPECT_EQ(row_reader::table_rows(parse(R"({"0":{},"1":{}})"))->size(), 2u);
    // An empty array gives a result that is present but has no rows; a number or a text gives no
    // result at all.
    EXPECT_TRUE(row_reader::table_rows(parse("[]"))->empty());
    EXPECT_FALSE(row_reader::table_rows(parse("3")));
    EXPECT_FALSE(row_reader::table_rows(parse(R"("text")")));
}

}  // namespace
