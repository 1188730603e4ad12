/*
 * Checks that base64 encoding matches known vectors, and that decoding is strict: it accepts what
 * the encoder writes and gives an empty optional for other spellings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/base64.h"

namespace {

std::string as_text(const std::vector<std::uint8_t>& in_bytes) { return {in_bytes.begin(), in_bytes.end()}; }

TEST(base64, encodes_and_decodes_the_standard_vectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(encoded, rt::base64::encode(plain));
        const auto decoded = rt::base64::decode(encoded);
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(plain, as_text(*decoded));
    }
}

TEST(base64, round_trips_every_byte_value_on_one_line) {
    std::vector<std::uint8_t> all(256);
    // Counting down from 255 starts with FF FE FD, which encodes to "//79".
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    const std::string encoded = rt::base64::encode(all);
    // The 256 bytes become 344 characters, long enough for an encoder that wraps its lines to show
    // a break.
    EXPECT_EQ(std::string::npos, encoded.find('\n'));
    EXPECT_NE(std::string::npos, encoded.find('+'));
    EXPECT_NE(std::string::npos, encoded.find('/'));
    EXPECT_EQ(all, rt::base64::decode(encoded));
}

TEST(base64, decoding_refuses_anything_an_encoder_would_not_write) {
    // In "Zh==" the low four bits of "h" are 0001. Dropping them would give "f", the same as
    // "Zg==", so two texts would stand for one value.
    const std::vector<std::string> bad = {
        "Zg", "Zg=", "Zm9vY",      // length not a multiple of 4
        "Z===", "====",            // too much fill
        "Zg=A", "Zm8=Zm8=",        // fill before the end
        "Zm9v\n", "Zm 9v", "Zm9-", "Zm9_", "Zm9\xC3\xA9",  // outside the alphabet
        "Zh==", "Zm9=",            // bits under the fill not zero
    };
    for (const auto& text : bad) EXPECT_FALSE(rt::base64::decode(text).has_value()) << text;
}

}  // namespace
