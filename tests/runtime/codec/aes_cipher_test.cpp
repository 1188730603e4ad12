/*
 * Checks AES-128 in CBC mode with zero filling, in two forms: text, which is ciphered to base64
 * and must decipher to valid UTF-8, and raw bytes, which are handed back without that check. Known
 * answers fix the exact output, and round trips cover other lengths. Deciphering reports bad input
 * through an empty optional, while a key or IV of the wrong size throws from the constructor.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/codec/aes_cipher.h"
#include "runtime/codec/base64.h"

namespace {

const rt::aes_cipher& test_cipher() {
    // Built on the first call and shared by the tests, which works because the cipher is const and
    // keeps nothing from one message to the next.
    static const rt::aes_cipher cipher("0123456789abcdef", "fedcba9876543210");
    return cipher;
}

// Computed with: openssl enc -aes-128-cbc -K <key hex> -iv <iv hex> -nopad | base64 -w0
// on the text zero-filled to whole 16-byte blocks.
struct known_answer {
    std::string plain;
    std::string ciphered;
};

// Zero filling adds nothing to whole blocks: 15 and 16 bytes both give one block, or 24 base64
// characters, while 17 bytes give two blocks, or 44. An empty text stays empty.
const std::vector<known_answer> KNOWN_ANSWERS = {
    {"", ""},
    {"abcdefghijklmno", "GU59B2ATjNH6os2pM/0nKg=="},
    {"abcdefghijklmnop", "VwYMLG+ve4rDNUscv/f1og=="},
    {"abcdefghijklmnopq", "VwYMLG+ve4rDNUscv/f1oodLep2HLDwVeeq1Bt1cAmI="},
    {"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789",
     "PfV8dzqOHd0aGL44qbt4b9rcHmV27EKwGBphiHGDqcm6LTkISCRZWtlS+Kfp2fkKDOgXzVk0QWT/Vv/cIK863lqdwij+FohoC3dJCFipGdcoOzfxq2bffporPGXfPvpyB0VU83ruUfG3VcSB/z1tVw=="},
};

TEST(aes_cipher, matches_openssl_for_0_15_16_17_and_100_bytes) {
    for (const auto& answer : KNOWN_ANSWERS) {
        SCOPED_TRACE(answer.plain.size());
        // Encrypting twice proves the IV restarts for every message.
        EXPECT_EQ(answer.ciphered, test_cipher().encrypt(answer.plain));
        EXPECT_EQ(answer.ciphered, test_cipher().encrypt(answer.plain));
        EXPECT_EQ(answer.plain, test_cipher().decrypt(answer.ciphered));
    }
}

TEST(aes_cipher, round_trips_korean_text_of_any_length) {
    // 3-byte syllables give lengths on both sides of a block edge.
    const std::vector<std::string> texts = {"콜", "콜루", "가나다라마!", "가나다라마바", "{\"name\":\"달리는 콜루\",\"lv\":12}"};
    // The first four texts are 3, 6, 16 and 18 bytes long: five syllables and a "!" make 5 * 3 + 1
    // = 16, exactly one block, and six syllables need a second.
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const std::string ciphered = test_cipher().encrypt(text);
        EXPECT_EQ(0u, rt::base64::decode(ciphered)->size() % 16);
        EXPECT_EQ(text, test_cipher().decrypt(ciphered));
    }
}

TEST(aes_cipher, key_and_iv_as_bytes_equal_key_and_iv_as_text) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    const rt::aes_cipher from_bytes(std::vector<std::uint8_t>(key.begin(), key.end()),
                                    std::vector<std::uint8_t>(iv.begin(), iv.end()));
    EXPECT_EQ(KNOWN_ANSWERS[3].ciphered, from_bytes.encrypt(KNOWN_ANSWERS[3].plain));
}

TEST(aes_cipher, raw_bytes_are_zero_filled_and_end_at_the_first_zero) {
    // The zero inside the data looks just like filling, so deciphering stops there and "c" and "d"
    // are lost. Bytes that contain zeros do not survive the round trip.
    const std::vector<std::uint8_t> plain = {'a', 'b', 0, 'c', 'd'};
    const auto ciphered = test_cipher().encrypt_bytes(plain);
    ASSERT_EQ(16u, ciphered.size());
    EXPECT_EQ((std::vector<std::uint8_t>{'a', 'b'}), test_cipher().decrypt_bytes(ciphered));
    EXPECT_TRUE(test_cipher().encrypt_bytes({}).empty());
    // Equal only if the optional holds an empty vector; an empty optional, the sign of a refusal,
    // would fail.
    EXPECT_EQ(std::vector<std::uint8_t>{}, test_cipher().decrypt_bytes({}));
}

TEST(aes_cipher, refuses_what_does_not_decode_to_a_message) {
    // The bytes 0xFF and 0xFE never occur in valid UTF-8.
    const std::vector<std::uint8_t> not_utf8 = {'o', 'k', 0xFF, 0xFE};
    const std::vector<std::string> bad = {
        "not base64!",                                  // outside the alphabet
        "VwYMLG+ve4rDNUscv/f1og",                       // fill missing
        rt::base64::encode(std::string(15, 'x')),       // 15 bytes: not whole blocks
        rt::base64::encode(std::string(17, 'x')),       // 17 bytes
        rt::base64::encode(test_cipher().encrypt_bytes(not_utf8)),  // deciphers to broken UTF-8
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(test_cipher().decrypt(text).has_value());
    }
    // The raw form checks the length as well: 20 bytes leave 4 over after one block.
    EXPECT_FALSE(test_cipher().decrypt_bytes(std::vector<std::uint8_t>(20, 1)).has_value());
    // The raw form hands the bytes back unchecked.
    EXPECT_EQ(not_utf8, test_cipher().decrypt_bytes(test_cipher().encrypt_bytes(not_utf8)));
}

TEST(aes_cipher, key_and_iv_must_be_16_bytes) {
    EXPECT_THROW(rt::aes_cipher("short", "fedcba9876543210"), std::invalid_argument);
    // The key is right here and the IV has 17 characters, so the IV's length is checked on its
    // own.
    EXPECT_THROW(rt::aes_cipher("0123456789abcdef", "fedcba98765432100"), std::invalid_argument);
}

}  // namespace
