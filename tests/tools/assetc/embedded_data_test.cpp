// The blobs the asset build compiled into kolu_embedded from the project's
// own assets and build settings, as the program will read them.
#include "embedded/embedded_data.h"

#include "file_io.h"

#include "runtime/codec/aes_cipher.h"
#include "runtime/codec/json_codec.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/bitmap_font.h"

#include <gtest/gtest.h>

namespace {

// Takes the length from the span, so zero bytes inside a blob are kept. The enciphered blob needs
// this, as it may hold any byte.
std::string text_of(std::span<const std::uint8_t> in_bytes) { return {in_bytes.begin(), in_bytes.end()}; }

TEST(embedded_data, language_file_is_embedded_plain_with_a_mark_and_enciphered_with_the_build_settings) {
    const std::string plain = text_of(rt::embedded::lookup("kolly_lang_chn"));
    // The three bytes are the UTF-8 byte order mark. The parse below gets the text with the mark
    // still in front, so the JSON parser has to accept it.
    ASSERT_TRUE(plain.starts_with("\xEF\xBB\xBF"));
    const rt::json_parse_result table = rt::json_codec::parse(plain);
    ASSERT_TRUE(table.ok()) << table.error;
    EXPECT_TRUE(table.value.is_object());

    const rt::json_parse_result settings =
        rt::json_codec::parse(*assetc::read_text_file(KOLU_SOURCE_DIR "/config/build_settings.json"));
    ASSERT_TRUE(settings.ok()) << settings.error;
    // Key and IV are read from the source tree when the test runs, while the blob was enciphered
    // during the asset build. The two agree only if the blobs were built from the current
    // settings.
    const rt::aes_cipher cipher(settings.value["crypto_key"].get<std::string>(),
                                settings.value["crypto_iv"].get<std::string>());
    // The enciphered copy holds the text without its mark, so the three mark bytes are dropped
    // from the plain one before comparing.
    EXPECT_EQ(cipher.decrypt(text_of(rt::embedded::lookup("kolly_lang_chn_e"))), plain.substr(3));
}

TEST(embedded_data, white_picture_is_a_white_png_and_unknown_names_are_empty) {
    const std::span<const std::uint8_t> png = rt::embedded::lookup("bg_white");
    const rt::bitmap white = rt::bitmap::decode(png.data(), png.size());
    ASSERT_FALSE(white.empty());
    EXPECT_EQ(white.pixel(0, 0), 0xFFFFFFFFu);
    // Only two opposite corners are sampled, and the full value also demands that they are opaque.
    EXPECT_EQ(white.pixel(white.width() - 1, white.height() - 1), 0xFFFFFFFFu);
    EXPECT_TRUE(rt::embedded::lookup("no_such_blob").empty());
}

TEST(embedded_data, both_bitmap_fonts_parse_and_draw_every_listed_glyph_on_one_baseline) {
    struct font_case {
        const char* blob;
        const char* face;
        std::string glyphs;
        bool plain_white;  // so a text field's colour tints it
    };
    // Together with the letters added below, this makes the 95 printable ASCII characters from
    // space to tilde.
    std::string latin = "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    // Adds each letter in both cases, so 'C' appends "Cc".
    for (char c = 'A'; c <= 'Z'; ++c) latin += {c, static_cast<char>(c - 'A' + 'a')};
    for (const font_case& font : {font_case{"texture_font_number", "number_font", "0123456789Gx+,%/", false},
                                  font_case{"texture_font_arial", "arial", latin, true}}) {
        SCOPED_TRACE(font.blob);
        const std::span<const std::uint8_t> png = rt::embedded::lookup(font.blob);
        const rt::bitmap sheet = rt::bitmap::decode(png.data(), png.size());
        ASSERT_FALSE(sheet.empty());
        std::string error;
        // The metrics of a font lie in a second blob named after the picture's, as in
        // "texture_font_number_xml".
        const std::shared_ptr<rt::bitmap_font> parsed = rt::bitmap_font::parse(
            rt::texture::from_bitmap(sheet), text_of(rt::embedded::lookup(std::string(font.blob) + "_xml")), error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->face(), font.face);

        for (char c : font.glyphs) {
            // The cast keeps a char with its top bit set from turning into a huge code point where
            // char is signed.
            const rt::bitmap_font::glyph* glyph = parsed->find(static_cast<unsigned char>(c));
            ASSERT_NE(glyph, nullptr) << "'" << c << "'";
            EXPECT_GT(glyph->x_advance, 0) << "'" << c << "'";
            // A space needs an advance but has no picture, so the checks on region and ink do not
            // apply to it.
            if (c == ' ') continue;
            const rt::rect& r = glyph->region;
            ASSERT_GT(r.width, 0) << "'" << c << "'";
            // The region must lie on the sheet before the loop below reads its pixels, hence an
            // assert that ends the test.
            ASSERT_LE(r.x + r.width, sheet.width());
            ASSERT_LE(r.y + r.height, sheet.height());
            EXPECT_GE(glyph->y_offset, 0) << "'" << c << "'";
            EXPECT_LE(glyph->y_offset + r.height, parsed->line_height()) << "'" << c << "'";
            int opaque = 0;
            for (int y = int(r.y); y < int(r.y + r.height); ++y)
                for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                    const std::uint32_t px = sheet.pixel(x, y);
                    // The low byte is alpha. Partly transparent pixels, such as smoothed edges,
                    // are skipped and count neither as ink nor against the white rule.
                    if ((px & 0xFF) < 255) continue;
                    ++opaque;
                    if (font.plain_white) {
                        EXPECT_EQ(px, 0xFFFFFFFFu) << "'" << c << "' at " << x << "," << y;
                    }
                }
            // Catches a region that has a size but points at an empty or only faint part of the
            // sheet.
            EXPECT_GT(opaque, 0) << "'" << c << "' has no ink";
        }
        // Digits rest on the font's baseline, so a number reads as one line.
        for (char c : std::string("0123456789")) {
            // The lookup needs no null check here, because both glyph lists contain the digits and
            // the loop above has already asserted each one. Other characters are left out, since a
            // comma, for example, may hang below the line.
            const rt::bitmap_font::glyph* glyph = parsed->find(static_cast<unsigned char>(c));
            EXPECT_NEAR(glyph->y_offset + glyph->region.height, parsed->base(), 2) << "'" << c << "'";
        }
    }
}

}  // namespace
