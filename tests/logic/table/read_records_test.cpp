/*
 * Runs small JSON tables through read_records and compares what comes out with fixed expectations.
 * The first callback fills a record and may refuse the row by returning a text; the second takes
 * over each accepted record along with its position. The read helper turns both into plain
 * strings, so a case checks one error and one list.
 */
#include "logic/table/read_records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using logic::table::null_row;
using logic::table::read_records;
using logic::table::row_reader;

rt::json_value parse(const std::string& in_text) { return rt::json_codec::parse(in_text).value; }

// A record that refuses a row whose "v" is negative.
struct record {
    // Shows through when a record is delivered unfilled: under keep_empty the null row arrives as
    // "1:-1".
    std::int32_t value = -1;
};

struct outcome {
    std::string error;
    // Each record as "position:value".
    std::vector<std::string> records;
};

outcome read(const std::string& in_table, null_row in_rule) {
    outcome out;
    out.error = read_records<std::unique_ptr<record>>(
        parse(in_table), in_rule,
        [](std::unique_ptr<record>& out_record, const rt::json_value& in_row) {
            out_record->value = row_reader::read_int(in_row, "v");
            // An empty text accepts the row; any other text ends the reading and comes back
            // prefixed with the row, as in "row 1: v is negative".
            return 0 > out_record->value ? std::string("v is negative") : std::string();
        },
        [&](std::unique_ptr<record>&& in_record, std::size_t in_position) {
            // The position counts skipped nulls too, so under skip the row after the null arrives
            // as "2:2".
            out.records.push_back(std::to_string(in_position) + ":" + std::to_string(in_record->value));
        });
    return out;
}

TEST(read_records, each_table_names_what_a_null_row_does) {
    const std::string table = R"([{"v":1}, null, {"v":2}])";
    struct rule_case {
        const char* name;
        null_row rule;
        outcome expected;
    } cases[] = {
        {"skip closes up", null_row::skip, {"", {"0:1", "2:2"}}},
        {"keep_empty keeps the place", null_row::keep_empty, {"", {"0:1", "1:-1", "2:2"}}},
        {"fail breaks the table, keeping what came before", null_row::fail, {"row 1 is null", {"0:1"}}},
    };
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.name);
        const outcome got = read(table, c.rule);
        EXPECT_EQ(c.expected.error, got.error);
        EXPECT_EQ(c.expected.records, got.records);
    }
}

TEST(read_records, a_row_that_cannot_be_read_breaks_the_table_under_every_rule) {
    for (null_row rule : {null_row::skip, null_row::keep_empty, null_row::fail}) {
        // Rows of an object are numbered as written, so "b" is row 1; "a" was already delivered
        // and stays, while "c" is not reached.
        const outcome got = read(R"({"a":{"v":4}, "b":{"v":-3}, "c":{"v":5}})", rule);
        EXPECT_EQ("row 1: v is negative", got.error);
        EXPECT_EQ(std::vector<std::string>{"0:4"}, got.records);
    }
    const outcome none = read("7", null_row::skip);
    EXPECT_EQ("the table holds no rows", none.error);
    EXPECT_TRUE(none.records.empty());
    EXPECT_EQ("", read("[]", null_row::fail).error) << "an empty table is a table";
}

}  // namespace
