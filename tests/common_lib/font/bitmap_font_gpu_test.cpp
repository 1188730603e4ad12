/*
 * Checks that the number font is built once and shared, has its glyphs, and is registered under a
 * face name different from the general font's.
 */
#include "common_lib/font/bitmap_font_gpu.h"

#include <gtest/gtest.h>

#include <string_view>

#include "runtime/text/fonts.h"

namespace {

using common_lib::font::bitmap_font_gpu;

TEST(bitmap_font_gpu, the_number_font_is_made_once_holds_the_digits_and_g_and_is_registered_by_its_face) {
    bitmap_font_gpu& fonts = bitmap_font_gpu::getInstance();
    std::shared_ptr<rt::bitmap_font> number = fonts.get_number_font();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(fonts.get_number_font(), number);
    EXPECT_FALSE(number->face().empty());
    // All eleven characters are ASCII, so the cast to char in the message loses nothing.
    for (char32_t c : std::u32string_view(U"0123456789G")) EXPECT_NE(number->find(c), nullptr) << static_cast<char>(c);
    EXPECT_TRUE(rt::fonts::current().has(number->face()));

    std::shared_ptr<rt::bitmap_font> general = fonts.get_font();
    ASSERT_NE(general, nullptr);
    // With equal faces, a lookup by name could not tell the two fonts apart.
    EXPECT_NE(general->face(), number->face());
    EXPECT_TRUE(rt::fonts::current().has(general->face()));
}

}  // namespace
