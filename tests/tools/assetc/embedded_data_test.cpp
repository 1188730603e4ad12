// The blobs the asset build compiled into kolu_embedded from the project's
// own assets and build settings, as the program will read them.
#include "embedded/embedded_data.h"

#include "file_io.h"

#include "runtime/codec/aes_cipher.h"
#include "runtime/codec/json_codec.h"
#include "runtime/render/bitmap.h"

#include <gtest/gtest.h>

namespace {

std::string text_of(std::span<const std::uint8_t> in_bytes) { return {in_bytes.begin(), in_bytes.end()}; }

TEST(embedded_data, language_file_is_embedded_plain_with_a_mark_and_enciphered_with_the_build_settings) {
    const std::string plain = text_of(rt::embedded::lookup("kolly_lang_chn"));
    ASSERT_TRUE(plain.starts_with("\xEF\xBB\xBF"));
    const rt::json_parse_result table = rt::json_codec::parse(plain);
    ASSERT_TRUE(table.ok()) << table.error;
    EXPECT_TRUE(table.value.is_object());

    const rt::json_parse_result settings =
        rt::json_codec::parse(*assetc::read_text_file(KOLU_SOURCE_DIR "/config/build_settings.json"));
    ASSERT_TRUE(settings.ok()) << settings.error;
    const rt::aes_cipher cipher(settings.value["crypto_key"].get<std::string>(),
                                settings.value["crypto_iv"].get<std::string>());
    EXPECT_EQ(cipher.decrypt(text_of(rt::embedded::lookup("kolly_lang_chn_e"))), plain.substr(3));
}

TEST(embedded_data, white_picture_is_a_white_png_and_unknown_names_are_empty) {
    const std::span<const std::uint8_t> png = rt::embedded::lookup("bg_white");
    const rt::bitmap white = rt::bitmap::decode(png.data(), png.size());
    ASSERT_FALSE(white.empty());
    EXPECT_EQ(white.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(white.pixel(white.width() - 1, white.height() - 1), 0xFFFFFFFFu);
    EXPECT_TRUE(rt::embedded::lookup("no_such_blob").empty());
}

}  // namespace
