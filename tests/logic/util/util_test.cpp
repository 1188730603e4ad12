/*
 * Runs the static helpers of util: data paths and decoding, number and text forming, and box
 * geometry. The helpers read state shared by the whole process, namely the settings, the text
 * lookup, the loop's clock and the screen layout, so a test that depends on one of these sets it
 * first. Tables of rows hold an input beside its exact result, and many helpers are also given
 * null, empty or out-of-range input to pin down their quiet failure values.
 */
#include "logic/util/util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "logic/enums.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util_crypt.h"
#include "runtime/codec/base64.h"
#include "runtime/core/loop.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/render/texture_source.h"
#include "support/game_settings.h"

namespace {

using logic::util::position;
using logic::util::util;

// The unit words as the language table would give them.
struct unit_words {
    // The lookup is global; an id without a unit word gives an empty text.
    unit_words() {
        logic::util::text_lookup::set([](std::string_view in_id) -> std::string {
            if (in_id == "TXT_DIGIT_10X4") return "万";
            if (in_id == "TXT_DIGIT_10X8") return "亿";
            return "";
        });
    }
    // Takes the lookup out again, so that no later test sees these words or depends on the order
    // of running.
    ~unit_words() { logic::util::text_lookup::set(nullptr); }
};

// An image of that size at scale 1.
std::shared_ptr<rt::image> sized_image(int in_width, int in_height) {
    // Bitmap and texture area have the same size, so the image's width and height are the numbers
    // passed in.
    auto source = std::make_shared<rt::texture_source>(rt::bitmap(in_width, in_height));
    return std::make_shared<rt::image>(std::make_shared<rt::texture>(
        source, rt::rect{0, 0, static_cast<double>(in_width), static_cast<double>(in_height)}));
}

TEST(util_tables, the_path_depends_on_the_build) {
    struct row {
        const char* mode;
        int index;
        const char* path;
    };
    // The plain path appends the index unless it is -1, so 0 still gives kolly_stage0. The
    // enciphered path ends in _e and drops the index: dev with 3 names the same file as dev with
    // -1.
    const row rows[] = {
        {"local", -1, "cache/data/kolly_stage.json"},  // desktop debug: plain
        {"local", 0, "cache/data/kolly_stage0.json"},
        {"local", 3, "cache/data/kolly_stage3.json"},
        {"dev", -1, "cache/data/kolly_stage_e.json"},  // mobile debug
        {"dev", 3, "cache/data/kolly_stage_e.json"},
        {"release_mobile_android", 3, "cache/data/kolly_stage_e.json"},
        {"local_mobile", -1, "cache/data/kolly_stage_e.json"},
    };
    for (const row& r : rows) {
        // Made anew for each row, so one build mode has ended before the next begins. The base
        // address is set after it, since the expected paths start with it.
        kolu_test::game_settings settings(std::string("{\"build_mode\":\"") + r.mode + "\"}");
        conf::set_cdnurl("cache/");
        EXPECT_EQ(util::make_local_data_path("data/kolly_stage", r.index), r.path) << r.mode << " " << r.index;
    }
    // With the default settings, names that climb out of the folder, start at the root or carry a
    // scheme give an empty path.
    kolu_test::game_settings shipped;
    for (const char* name : {"../data/kolly_stage", "/etc/kolly_stage", "http://host/kolly_stage"})
        EXPECT_EQ(util::make_local_data_path(name), "") << name;
}

TEST(util_tables, shipped_builds_decipher_and_desktop_debug_builds_read_plain_unless_forced) {
    // Default settings stand for a shipped build here: decoding deciphers first and then parses.
    kolu_test::game_settings shipped;
    const std::string sealed = logic::util::util_crypt::getInstance().encrypt(R"({"stage":[1,2]})");
    auto decoded = util::decode_json_data(sealed);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.value["stage"][1], 2);

    // Comes into force while the first settings object still lives. The text sealed before it
    // deciphers all the same once forced, so build_mode decides whether to decipher, not which key
    // is used.
    kolu_test::game_settings desktop_debug(R"({"build_mode":"local"})");
    decoded = util::decode_json_data(R"([3])");
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value[0], 3);
    EXPECT_FALSE(util::decode_json_data(sealed).ok());  // not JSON as it stands
    decoded = util::decode_json_data(sealed, true);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value["stage"][0], 1);
}

TEST(util_tables, a_text_that_does_not_decipher_or_parse_is_an_error) {
    kolu_test::game_settings shipped;
    const auto& crypt = logic::util::util_crypt::getInstance();
    // The three texts fail at different steps: the first is not cipher text, the second deciphers
    // to JSON that breaks off, and the third deciphers to an empty text, which is no JSON value.
    for (const std::string& text : {std::string("{\"plain\":1}"), crypt.encrypt("{\"cut\":"), crypt.encrypt("")}) {
        const auto decoded = util::decode_json_data(text);
        EXPECT_FALSE(decoded.ok()) << text;
        EXPECT_FALSE(decoded.error.empty());
    }
}

TEST(util_numbers, convert_num_shows_ten_thousand_units_without_rounding) {
    unit_words words;
    struct row {
        double number;
        const char* text;
    };
    // Division starts at 10000 and changes unit at 100000000, with the decimals kept: 12345 /
    // 10000 gives 1.2345, and 99999999 stays at 9999.9999 instead of rounding up into the next
    // unit. There is no unit above that, so 1e16 shows as 100000000 of it. Negative numbers lie
    // below the first threshold and stay plain.
    const row rows[] = {
        {0, "0"},           {9999, "9999"},          {9999.5, "9999.5"},          {10000, "1万"},
        {12345, "1.2345万"}, {35000, "3.5万"},        {99999999, "9999.9999万"},   {100000000, "1亿"},
        {-50000, "-50000"},  {1e12, "10000亿"},       {1e16, "100000000亿"},
    };
    for (const row& r : rows) EXPECT_EQ(util::convert_num(r.number), r.text) << r.number;
}

TEST(util_numbers, convert_num_refuses_numbers_that_are_not_finite) {
    EXPECT_EQ(util::convert_num(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(util::convert_num(-std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(util::convert_num(std::nan("")), "");
}

// The default limit is 10 units and the two dots come on top of it. In the mixed row nine letters
// and the two-unit emoji make 11, so the cut falls back to nine letters rather than keep half a
// pair.
TEST(util_texts, set_reduce_str_counts_utf16_units) {
    EXPECT_EQ(util::set_reduce_str("abcdefghij"), "abcdefghij");
    EXPECT_EQ(util::set_reduce_str("abcdefghijk"), "abcdefghij..");
    EXPECT_EQ(util::set_reduce_str("가나다라마바사아자차카"), "가나다라마바사아자차..");
    // A character outside the basic plane is two units and never split.
    EXPECT_EQ(util::set_reduce_str("abcdefghi😀x"), "abcdefghi..");
    EXPECT_EQ(util::set_reduce_str("abc", 2), "ab..");
}

TEST(util_texts, make_unique_str_is_a_number_and_the_local_date_in_base64) {
    rt::loop::reset(rt::clock::mode::stepped);
    // Fixes the wall time, so that the date read below is the one the text was made with. Months
    // count from 0, so 11 is December.
    rt::loop::current().time().set_wall_ms(rt::from_local(2026, 11, 26, 9, 5, 1));
    const std::string first = util::make_unique_str();
    const auto bytes = rt::base64::decode(first);
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    const std::string date = rt::standard_date_text(rt::loop::current().time().wall_ms());
    ASSERT_TRUE(text.ends_with(date)) << text;
    // The number comes first without a separator, so it is found by cutting the known date off the
    // end.
    const std::string number = text.substr(0, text.size() - date.size());
    ASSERT_FALSE(number.empty());
    EXPECT_LT(std::stoul(number), 100000u);
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
}

TEST(util_texts, make_unique_str_draws_from_the_os_not_the_seeded_source) {
    // Two runs with the same seed and the same clock still differ.
    std::string texts[4];
    // Two draws may agree by chance, so the test fails only if all four texts are the same. The
    // reset with seed 7 before each draw would make a seeded source repeat itself.
    for (std::string& text : texts) {
        rt::loop::reset(rt::clock::mode::stepped, 7);
        text = util::make_unique_str();
    }
    EXPECT_FALSE(texts[0] == texts[1] && texts[1] == texts[2] && texts[2] == texts[3]);
}

TEST(util_texts, make_random_str_gives_that_many_digits) {
    rt::loop::reset(rt::clock::mode::stepped, 3);
    const std::string digits = util::make_random_str(12);
    EXPECT_EQ(digits.size(), 12u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    // A count of zero or below gives an empty text rather than an error.
    EXPECT_EQ(util::make_random_str(0), "");
    EXPECT_EQ(util::make_random_str(-2), "");
}

// Reads from the left: a character takes the next one with it if that is a number, otherwise it
// stands alone. A digit can lead as well, so 123 gives 12 and 3, and a space counts as a number,
// so it joins the a before it.
TEST(util_texts, parse_wall_col_joins_a_character_with_the_number_after_it) {
    using cells = std::vector<std::string>;
    EXPECT_EQ(util::parse_wall_col("a1bc2"), (cells{"a1", "b", "c2"}));
    EXPECT_EQ(util::parse_wall_col("123"), (cells{"12", "3"}));
    EXPECT_EQ(util::parse_wall_col("x"), (cells{"x"}));
    EXPECT_EQ(util::parse_wall_col("ab3"), (cells{"a", "b3"}));
    EXPECT_EQ(util::parse_wall_col("a b"), (cells{"a ", "b"}));
    EXPECT_EQ(util::parse_wall_col(""), cells{});
}

TEST(util_texts, the_helpers_without_callers) {
    // The day is read from 26T09 up to the first character that is no digit. The month stays as
    // written, 12, and does not count from 0 as in the runtime's dates. Fewer than three parts, or
    // a year without digits, give nothing.
    const auto date = util::date_convert_string_to_number("2026-12-26T09");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->year, 2026);
    EXPECT_EQ(date->mon, 12);
    EXPECT_EQ(date->day, 26);
    EXPECT_FALSE(util::date_convert_string_to_number("2026-12"));
    EXPECT_FALSE(util::date_convert_string_to_number("year-12-26"));

    // One entry per character, not per byte, with 0 for whatever is no digit: 1a9 gives 1, 0, 9.
    EXPECT_EQ(util::convert_string_to_array("1a9"), (std::vector<std::uint32_t>{1, 0, 9}));
    EXPECT_EQ(util::convert_string_to_array("가1"), (std::vector<std::uint32_t>{0, 1}));

    EXPECT_EQ(util::set_char_at("abc", "x", 1), "axc");
    EXPECT_EQ(util::set_char_at("abc", "x", 0), "xbc");
    // An index at or past the end appends, so 3 and 9 give the same text.
    EXPECT_EQ(util::set_char_at("abc", "x", 3), "abcx");
    EXPECT_EQ(util::set_char_at("abc", "x", 9), "abcx");
    EXPECT_EQ(util::set_char_at("가나다", "x", 1), "가x다");
}

TEST(util_geometry, boxes_that_only_touch_do_not_collide) {
    // The first box covers 0 to 10 and the second starts at 10, so a shared edge is no collision;
    // this differs from the point test below, where edges count as inside.
    const rt::rect a{0, 0, 10, 10};
    const rt::rect touching{10, 0, 10, 10};
    const rt::rect overlapping{9, 9, 10, 10};
    EXPECT_FALSE(util::is_collision_rect(&a, &touching));
    EXPECT_TRUE(util::is_collision_rect(&a, &overlapping));
    EXPECT_FALSE(util::is_collision_rect(&a, nullptr));

    auto left = sized_image(10, 10);
    auto right = sized_image(10, 10);
    right->set_position(10, 5);
    EXPECT_FALSE(util::is_collision(left.get(), right.get()));
    // Moves the right image half a unit over the left one's edge at 10.
    right->set_x(9.5);
    EXPECT_TRUE(util::is_collision(left.get(), right.get()));
    EXPECT_FALSE(util::is_collision(left.get(), nullptr));
}

TEST(util_geometry, edges_are_inside_and_the_callers_rectangle_is_left_alone) {
    // Gives a scale of 2 between screen pixels and design units, which the last argument of
    // is_inside applies: the pixel (50, 50) lies outside 10 to 30 as it stands and inside once the
    // scale counts.
    logic::enums::init_layout(1536, 2732, 1.0 / 60);  // twice the design width
    const rt::rect design{10, 10, 20, 20};
    rt::rect caller = design;
    // Lies on the left edge and on the bottom one, 10 + 20 = 30.
    const position edge(10, 30);
    EXPECT_TRUE(util::is_inside(&edge, &caller, false));
    const position pixel(50, 50);  // (25, 25) in design units
    EXPECT_FALSE(util::is_inside(&pixel, &caller, false));
    EXPECT_TRUE(util::is_inside(&pixel, &caller, true));
    EXPECT_TRUE(util::is_inside(&pixel, &caller, true));  // a second test sees the same rectangle
    EXPECT_EQ(caller.x, design.x);
    EXPECT_EQ(caller.width, design.width);
    EXPECT_FALSE(util::is_inside(nullptr, &caller, false));
}

TEST(util_geometry, a_zero_drag_has_no_direction) {
    // The length is 5, so the parts are 3 / 5 and 4 / 5. A zero vector stays zero, which avoids a
    // division by zero.
    const position unit = util::normalize(position(3, 4));
    EXPECT_DOUBLE_EQ(unit.x, 0.6);
    EXPECT_DOUBLE_EQ(unit.y, 0.8);
    const position none = util::normalize(position(0, 0));
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    // Both sides are normalized first, so the result is the cosine of the angle and not 10 * 5 =
    // 50.
    EXPECT_DOUBLE_EQ(util::dot(position(10, 0), position(5, 0)), 1);
    EXPECT_DOUBLE_EQ(util::dot(position(-3, 0), position(5, 0)), -1);
    EXPECT_NEAR(util::dot(position(0, 7), position(5, 0)), 0, 1e-12);
    EXPECT_EQ(util::dot(position(0, 0), position(5, 0)), 0);
}

TEST(util_geometry, set_center_keeps_the_box_centre_while_scaling) {
    auto button = sized_image(100, 40);
    // Half of the growth goes to either side: 20 more in width moves x back by 10 to 190, and 8
    // more in height moves y back by 4 to 296.
    EXPECT_TRUE(util::set_center_after_scale(button.get(), 200, 300, 1.2));
    EXPECT_DOUBLE_EQ(button->x(), 200 - 0.1 * 100);
    EXPECT_DOUBLE_EQ(button->y(), 300 - 0.1 * 40);
    EXPECT_DOUBLE_EQ(button->scale_x(), 1.2);
    button->set_scale(0.5);
    // At half scale the button is 50 by 20, so centring it in 100 by 40 leaves 25 on the left and
    // 10 above.
    EXPECT_TRUE(util::set_center(button.get(), 0, 0, 100, 40, 1, 1));
    EXPECT_DOUBLE_EQ(button->x(), 25);
    EXPECT_DOUBLE_EQ(button->y(), 10);
    EXPECT_FALSE(util::set_center(nullptr, 0, 0, 1, 1, 1, 1));
    EXPECT_FALSE(util::set_center_after_scale(nullptr, 0, 0, 1));
}

TEST(util_geometry, heights_follow_the_screen_bottom) {
    // The result depends on the stored layout, so it is set here and not taken over from an
    // earlier test. At this height 900 moves by 341 to 1241.
    logic::enums::init_layout(768, 1365, 1.0 / 60);
    EXPECT_DOUBLE_EQ(util::convert_pos_y_using_enum_height(900), 1241);
}

}  // namespace
