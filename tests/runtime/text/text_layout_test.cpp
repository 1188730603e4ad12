#include <gtest/gtest.h>

#include "runtime/text/code_points.h"
#include "runtime/text/text_layout.h"
#include "text_fixture.h"

namespace {

std::u32string u32(const std::string& in_utf8) { return rt::code_points::decode(in_utf8); }

std::string line_text(const rt::text_layout::line& in_line) {
    std::string out;
    for (auto& g : in_line.glyphs) rt::code_points::append_utf8(out, g.code_point);
    return out;
}

std::vector<std::string> lines_of(const std::string& in_text, double in_width, int in_px = 20) {
    auto chain = rt::fonts::current().resolve("nanumgothic", in_px, false);
    auto layout = rt::text_layout::lay_out(u32(in_text), chain, in_width);
    std::vector<std::string> out;
    for (auto& l : layout.lines()) out.push_back(line_text(l));
    return out;
}

class text_layout_test : public ::testing::Test {
protected:
    void SetUp() override { text_test::register_debian_fonts(); }
};

TEST_F(text_layout_test, latin_wraps_at_spaces_and_a_word_without_a_break_stays_whole) {
    auto chain = rt::fonts::current().resolve("nanumgothic", 20, false);
    double word = rt::text_layout::lay_out(u32("gold"), chain, 0).width();
    // Room for one word per line: the spaces at each break are dropped.
    EXPECT_EQ((std::vector<std::string>{"gold", "gold", "gold"}), lines_of("gold gold gold", word * 1.5));
    EXPECT_EQ((std::vector<std::string>{"gold gold", "gold"}), lines_of("gold gold gold", word * 2.8));
    // A word longer than the box cannot break: it overflows and the field shrinks it.
    auto long_word = rt::text_layout::lay_out(u32("goldgoldgold"), chain, word);
    ASSERT_EQ(1u, long_word.lines().size());
    EXPECT_FALSE(long_word.fits(word, 1000));
    // "\n" always starts a line, and an empty paragraph is a line of its own.
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), lines_of("a\n\nb", 0));
}

TEST_F(text_layout_test, chinese_wraps_between_any_two_characters_and_korean_at_its_spaces) {
    auto chain = rt::fonts::current().resolve("nanumgothic", 20, false);
    double one = rt::text_layout::lay_out(u32("가"), chain, 0).width();
    EXPECT_EQ((std::vector<std::string>{"我们", "的"}), lines_of("我们的", one * 2.5));
    // Latin next to CJK breaks before the CJK character rather than inside the word.
    EXPECT_EQ((std::vector<std::string>{"ab", "我"}), lines_of("ab我", one * 1.2));
    // A Korean word stays whole on the next line instead of leaving its
    // ending behind ("언덕이" / "에요").
    EXPECT_EQ((std::vector<std::string>{"구름", "언덕이에요."}), lines_of("구름 언덕이에요.", one * 5.5));
    EXPECT_EQ((std::vector<std::string>{"신나게 달려", "보세요!"}), lines_of("신나게 달려 보세요!", one * 6));
    // Only a word longer than the line breaks between its syllables.
    EXPECT_EQ((std::vector<std::string>{"가나", "다라", "마"}), lines_of("가나다라마", one * 2.5));
    EXPECT_EQ((std::vector<std::string>{"가", "나다", "라"}), lines_of("가 나다라", one * 2.5));
}

TEST_F(text_layout_test, the_caret_stands_before_its_character_or_at_the_end_of_its_line) {
    auto chain = rt::fonts::current().resolve("nanumgothic", 20, false);
    auto layout = rt::text_layout::lay_out(u32("ab\ncd"), chain, 0);
    double a = rt::text_layout::lay_out(u32("a"), chain, 0).width();
    double ab = rt::text_layout::lay_out(u32("ab"), chain, 0).width();
    double line = layout.lines()[0].height;
    struct row { std::size_t index; double x, y; } rows[] = {
        {0, 0, 0}, {1, a, 0}, {2, ab, 0}, {3, 0, line}, {5, layout.lines()[1].width, line}, {99, layout.lines()[1].width, line}};
    for (auto& r : rows) {
        rt::rect at = layout.caret_at(r.index, 500, 100, rt::h_align::left, rt::v_align::top);
        EXPECT_DOUBLE_EQ(r.x, at.x) << r.index;
        EXPECT_DOUBLE_EQ(r.y, at.y) << r.index;
        EXPECT_GT(at.height, 0);
    }
    // Right alignment moves the caret with the line.
    rt::rect right = layout.caret_at(0, 500, 100, rt::h_align::right, rt::v_align::top);
    EXPECT_DOUBLE_EQ(std::floor(500 - ab), right.x);
}

TEST(code_points, decode_and_drop_last_handle_multibyte_and_broken_text) {
    EXPECT_EQ(U"a\uD55C\U0001F600", rt::code_points::decode("a한😀"));
    EXPECT_EQ(U"a\uFFFDb", rt::code_points::decode("a\xC3" "b"));       // cut-off sequence
    EXPECT_EQ(U"\uFFFD\uFFFD\uFFFD", rt::code_points::decode("\xED\xA0\x80"));  // an encoded surrogate
    struct row { std::string in, out; } rows[] = {
        {"a한", "a"}, {"a😀", "a"}, {"ab", "a"}, {"", ""}, {"a\x80", "a"}, {"\xE0\x80\x80\x80", "\xE0\x80\x80"}};
    for (auto& r : rows) EXPECT_EQ(r.out, rt::code_points::drop_last(r.in)) << r.in;
}

}  // namespace
