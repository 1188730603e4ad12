/*
 * Checks the byte layout of packets the client sends: sixteen bytes, then per text a length, a
 * word, the bytes and a closing zero, with the total size in the first word.
 */
#include "logic/network/Packet.h"

#include <gtest/gtest.h>

#include "logic/network/frame_input.h"

namespace {

using logic::network::frame_input;
using logic::network::Packet;

// Dereferences each read unchecked, so in_bytes must hold at least four times in_count bytes.
std::vector<std::uint32_t> words(const Packet::bytes& in_bytes, std::size_t in_count) {
    frame_input input(in_bytes);
    std::vector<std::uint32_t> result;
    for (std::size_t i = 0; i < in_count; ++i) result.push_back(*input.read_u32());
    return result;
}

TEST(Packet, a_one_letter_name_alone_is_26_bytes) {
    const Packet packet("a");
    const auto& data = packet.getData();
    ASSERT_EQ(data.size(), 26u);
    EXPECT_EQ(words(data, 6), (std::vector<std::uint32_t>{26, 0, 2, 0, 2, 0}));
    EXPECT_EQ(data[24], 'a');
    EXPECT_EQ(data[25], 0);
}

TEST(Packet, every_added_text_is_an_item_and_the_head_keeps_the_total) {
    Packet packet("login", {"유저"});  // six UTF-8 bytes
    packet.addMulti({"x", ""});
    const auto& data = packet.getData();
    // Each text costs 8 bytes plus its UTF-8 bytes plus the zero, so the empty one still takes 9;
    // the sum is 64.
    const std::size_t expected = 16 + (8 + 6) + (8 + 7) + (8 + 2) + (8 + 1);
    ASSERT_EQ(data.size(), expected);
    EXPECT_EQ(words(data, 2), (std::vector<std::uint32_t>{static_cast<std::uint32_t>(expected), 0}));
    EXPECT_EQ(packet.texts(), (std::vector<std::string>{"login", "유저", "x", ""}));
}

}  // namespace
