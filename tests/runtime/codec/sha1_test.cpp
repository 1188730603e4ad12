/*
 * Pins SHA-1 to known digests, including a 56-byte message whose padding needs a second block, and
 * checks that string and byte input agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/sha1.h"

namespace {

TEST(sha1, gives_known_digests_in_upper_case_hex) {
    EXPECT_EQ("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709", rt::sha1::hex(""));
    EXPECT_EQ("A9993E364706816ABA3E25717850C26C9CD0D89D", rt::sha1::hex("abc"));
    EXPECT_EQ("84983E441C3BD26EBAAE4AA1F95129E5E54670F1",
              rt::sha1::hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"));
    const std::string abc = "abc";
    EXPECT_EQ(rt::sha1::hex(abc), rt::sha1::hex(std::vector<std::uint8_t>(abc.begin(), abc.end())));
}

}  // namespace
