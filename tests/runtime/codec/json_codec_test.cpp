/*
 * Checks JSON reading and writing against each other and against fixed text. Parsing gives a
 * result that carries a value or an error, while writing gives an optional string that is empty on
 * failure. Key order has to survive the trip in both directions, so most expectations compare
 * exact text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/json_codec.h"

namespace {

TEST(json_codec, parse_accepts_one_value_with_white_space_and_a_leading_mark) {
    const std::vector<std::string> good = {
        "{\"a\":1}", " \t\r\n{\"a\":1}\n ", "\xEF\xBB\xBF{\"a\":1}", "\xEF\xBB\xBF  {\"a\":1}  ",
    };
    for (const auto& text : good) {
        const auto result = rt::json_codec::parse(text);
        ASSERT_TRUE(result.ok()) << text << ": " << result.error;
        EXPECT_EQ(1, result.value.at("a").get<int>());
    }
    EXPECT_EQ("하늘", rt::json_codec::parse("\"하늘\"").value.get<std::string>());
}

TEST(json_codec, parse_refuses_anything_else_with_a_reason) {
    // Among the less obvious cases are a doubled or trailing byte order mark, a surrogate encoded
    // as UTF-8, a number with a leading zero, and a form feed, which JSON does not count as white
    // space.
    const std::vector<std::string> bad = {
        "",  "   ", "{\"a\":1} x", "{\"a\":1}{}", "1 2", "{\"a\":1,}", "{a:1}", "// note\n{}",
        "{} /* note */", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "{}\xEF\xBB\xBF", "\"\xFF\"", "\"\xED\xA0\x80\"",
        "NaN", "{\"a\":01}", "\x0C{}",
    };
    for (const auto& text : bad) {
        const auto result = rt::json_codec::parse(text);
        EXPECT_FALSE(result.ok()) << text;
        // A failed parse must leave null rather than the part read before the error, such as the
        // object in front of the stray x.
        EXPECT_TRUE(result.value.is_null()) << text;
    }
}

TEST(json_codec, objects_keep_their_key_order_through_parse_and_write) {
    const std::string text = "{\"zeta\":1,\"alpha\":{\"y\":[1,2],\"b\":null},\"mid\":\"\"}";
    const auto result = rt::json_codec::parse(text);
    ASSERT_TRUE(result.ok());
    std::vector<std::string> keys;
    for (const auto& item : result.value.items()) keys.push_back(item.key());
    // The extra parentheses keep the commas in the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{"zeta", "alpha", "mid"}), keys);
    EXPECT_EQ(text, rt::json_codec::write(result.value));

    rt::json_value built;
    built["z"] = 1;
    built["a"] = 2;
    EXPECT_EQ("{\"z\":1,\"a\":2}", rt::json_codec::write(built));
}

TEST(json_codec, write_is_compact_utf8_without_a_mark) {
    rt::json_value value;
    value["name"] = "달리는 콜루";
    value["list"] = {1, 2.5, true, nullptr};
    const auto text = rt::json_codec::write(value);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ("{\"name\":\"달리는 콜루\",\"list\":[1,2.5,true,null]}", *text);
}

TEST(json_codec, write_fails_on_text_that_is_not_utf8) {
    rt::json_value value;
    // The byte FF never occurs in UTF-8, so the writer has to report failure instead of passing it
    // through or replacing it.
    value["name"] = std::string("ab\xFF");
    EXPECT_FALSE(rt::json_codec::write(value).has_value());
}

}  // namespace
