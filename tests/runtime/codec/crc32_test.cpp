/*
 * Pins the CRC-32 result to known values for empty text, ordinary text and a single zero byte,
 * through string and byte-vector input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/codec/crc32.h"

namespace {

TEST(crc32, gives_known_checksums) {
    EXPECT_EQ(0u, rt::crc32_of(""));
    EXPECT_EQ(0xCBF43926u, rt::crc32_of("123456789"));
    EXPECT_EQ(0x414FA339u, rt::crc32_of("The quick brown fox jumps over the lazy dog"));
    EXPECT_EQ(0xD202EF8Du, rt::crc32_of(std::vector<std::uint8_t>{0}));
}

}  // namespace
