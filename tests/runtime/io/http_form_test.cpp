/*
 * Builds a form from each table row with add() and compares the whole encode() text, so that
 * order, separators and escaping are checked together.
 */
#include "runtime/io/http_form.h"

#include <gtest/gtest.h>

namespace {

struct encode_case {
    const char* what;
    // A list rather than a map, so that a row can hold the same name twice and in unsorted order.
    std::vector<rt::http_form::field> fields;
    const char* expected;
};

TEST(http_form, encodes_fields_in_insertion_order_and_escapes_utf8) {
    const encode_case cases[] = {
        {"no fields, no body", {}, ""},
        {"order is the caller's", {{"z", "1"}, {"a", "2"}, {"m", "3"}}, "z=1&a=2&m=3"},
        {"korean text as UTF-8 bytes", {{"name", "한글"}}, "name=%ED%95%9C%EA%B8%80"},
        {"separators and space escaped", {{"k", "a b&c=d+e/%"}}, "k=a%20b%26c%3Dd%2Be%2F%25"},
        {"unreserved kept", {{"k", "AZaz09-._~"}}, "k=AZaz09-._~"},
        {"names escaped too, repeats kept", {{"a b", "1"}, {"a b", ""}}, "a%20b=1&a%20b="},
    };
    for (const auto& c : cases) {
        rt::http_form form;
        for (const auto& [name, value] : c.fields) form.add(name, value);
        EXPECT_EQ(form.encode(), c.expected) << c.what;
    }
}

}  // namespace
