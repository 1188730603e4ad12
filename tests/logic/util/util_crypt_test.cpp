/*
 * Sends texts through encrypt and decrypt of the shared util_crypt and checks lengths, round trips
 * and refusals. encrypt gives base64 text of AES-CBC blocks; decrypt undoes it and returns an
 * optional, which holds nothing when the input is refused. CryptoCode takes its key and IV in the
 * constructor, which lets the tests compare the settings pair with a foreign one.
 */
#include "logic/util/util_crypt.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/codec/base64.h"
#include "support/game_settings.h"

namespace {

using logic::util::CryptoCode;
using logic::util::util_crypt;

struct util_crypt_test : ::testing::Test {
    // Members are built in order of declaration, so the settings are in place before the next
    // member asks for the shared instance.
    kolu_test::game_settings settings;  // the repository's key and IV
    const util_crypt& crypt = util_crypt::getInstance();
};

TEST_F(util_crypt_test, the_byte_count_decides_the_blocks) {
    struct row {
        std::string text;
        std::size_t base64_length;
        const char* ending;
    };
    // Blocks are 16 bytes and base64 turns 3 bytes into 4 characters: 15 bytes fill one block, so
    // 24 characters ending in two signs, while 17 bytes take two blocks, 32 bytes, so 44 ending in
    // one.
    const row rows[] = {
        {"", 0, ""},
        {std::string(15, 'a'), 24, "=="},
        {std::string(16, 'a'), 24, "=="},  // no pad block
        {std::string(17, 'a'), 44, "="},
        {"가나다라마바", 44, "="},  // six characters, 18 UTF-8 bytes: two blocks
    };
    for (const row& r : rows) {
        const std::string sealed = crypt.encrypt(r.text);
        EXPECT_EQ(sealed.size(), r.base64_length) << r.text;
        EXPECT_TRUE(sealed.ends_with(r.ending)) << r.text;
        EXPECT_EQ(crypt.decrypt(sealed), r.text);
    }
}

TEST_F(util_crypt_test, the_same_text_always_gives_the_same_cipher_text) {
    const std::string first = crypt.encrypt("{\"i\":1}");
    crypt.encrypt("something else in between");
    EXPECT_EQ(crypt.encrypt("{\"i\":1}"), first);
}

TEST_F(util_crypt_test, a_zero_character_ends_the_text) {
    // The explicit length keeps the characters after the zero; a bare literal would already end
    // there.
    const std::string with_zero("ab\0cd", 5);
    EXPECT_EQ(crypt.decrypt(crypt.encrypt(with_zero)), "ab");
}

TEST_F(util_crypt_test, the_cipher_is_the_settings_pair) {
    const CryptoCode same(conf::CRYPTO_KEY(), conf::CRYPTO_IV());
    EXPECT_EQ(same.encrypt("hello"), crypt.encrypt("hello"));
    const CryptoCode other("0123456789abcdef", "fedcba9876543210");
    EXPECT_NE(other.encrypt("hello"), crypt.encrypt("hello"));
    EXPECT_STREQ(CryptoCode::TYPE, "aes-cbc");
}

TEST_F(util_crypt_test, what_does_not_decipher_is_a_failure_never_garbage) {
    const std::string one_block = crypt.encrypt("0123456789abcdef");
    const std::string invalid_utf8 = [] {
        // Whatever bytes the other key gives, they rarely make UTF-8; find some that do not.
        const CryptoCode other("0123456789abcdef", "fedcba9876543210");
        // Stops at the first text that our key refuses. It is valid base64 of whole blocks, so
        // this row gets past the checks on form.
        for (int i = 0;; ++i) {
            const std::string sealed = other.encrypt("text " + std::to_string(i));
            auto under_ours = util_crypt::getInstance().decrypt(sealed);
            if (!under_ours) return sealed;
        }
    }();
    const std::string rows[] = {
        "not base64!",
        "QUJD",                          // 3 bytes: not whole blocks
        one_block.substr(0, 20) + "==",  // damaged fill
        rt::base64::encode(std::string_view("0123456789abcdefX")),
        invalid_utf8,
    };
    for (const std::string& text : rows) EXPECT_EQ(crypt.decrypt(text), std::nullopt) << text;
    // Empty input is a success with an empty text, distinct from nullopt.
    EXPECT_EQ(crypt.decrypt(""), "");
}

TEST(util_crypt_settings, a_pair_of_the_wrong_length_is_refused_with_a_reason) {
    // The IV has its full 16 characters, so the short key alone causes the throw.
    EXPECT_THROW(CryptoCode("short", "0123456789abcdef"), std::invalid_argument);
}

}  // namespace
