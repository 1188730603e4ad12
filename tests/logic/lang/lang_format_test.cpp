/*
 * Runs lang_format::fill over a table of texts, values and expected results, including texts whose
 * placeholders cannot all be filled.
 */
#include "logic/lang/lang_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using logic::lang::lang_format;

TEST(lang_format, fills_each_placeholder_once_at_its_first_place) {
    struct fill_case {
        std::string text;
        std::vector<std::string> values;
        std::string expected;
    };
    // Only {0} to {3} are filled, so a fifth value is ignored and {4} stays. A repeated, unclosed
    // or unmatched placeholder also stays as written, without an error.
    const fill_case cases[] = {
        {"{0} gold", {"300"}, "300 gold"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0} and {0}", {"x"}, "x and {0}"},
        {"{0}{1}{2}{3}{4}", {"a", "b", "c", "d", "e"}, "abcd{4}"},
        // A value is never read again for placeholders.
        {"{0} meets {1}", {"{1}", "Kolu"}, "{1} meets Kolu"},
        {"{0} {1}", {"only"}, "only {1}"},
        {"no placeholder", {"x"}, "no placeholder"},
        {"{0", {"x"}, "{0"},
        {"", {"x"}, ""},
        {"\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80 {0}", {"12"}, "\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80 12"},
    };
    for (const fill_case& c : cases) EXPECT_EQ(c.expected, lang_format::fill(c.text, c.values)) << c.text;
}

}  // namespace
