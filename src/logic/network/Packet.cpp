/*
 * Builds an outgoing frame in one byte vector, bringing the total length in its first word up to
 * date after every added text, and reads the texts back by walking the same items.
 */
#include "logic/network/Packet.h"

#include "logic/network/frame_input.h"

namespace logic::network {

Packet::Packet(const std::string& in_name, std::initializer_list<std::string> in_params) {
    // A placeholder: the add() of the name below already overwrites it.
    append_u32(static_cast<std::uint32_t>(HEAD_SIZE));
    append_u32(0);
    append_u32(HEAD_MARK);
    append_u32(0);
    add(in_name);
    for (const std::string& param : in_params) add(param);
}

void Packet::add(const std::string& in_text) {
    // For "abc" the item takes 12 bytes: length 4, a zero word, three letters and the zero byte. A
    // frame holding only that name is 28 bytes long.
    append_u32(static_cast<std::uint32_t>(in_text.size() + 1));
    append_u32(0);
    data_.insert(data_.end(), in_text.begin(), in_text.end());
    data_.push_back(0);
    write_u32(0, static_cast<std::uint32_t>(data_.size()));
    write_u32(4, 0);
}

void Packet::addMulti(const std::vector<std::string>& in_texts) {
    for (const std::string& text : in_texts) add(text);
}

std::vector<std::string> Packet::texts() const {
    frame_input items(bytes(data_.begin() + HEAD_SIZE, data_.end()));
    std::vector<std::string> result;
    while (items.available() > 0) {
        const auto length = items.read_u32();
        if (!length || !items.skip(4)) break;
        auto text = items.read_text(*length);
        if (!text) break;
        result.push_back(std::move(*text));
    }
    return result;
}

void Packet::append_u32(std::uint32_t in_value) {
    // Shifting out the low byte first gives little-endian order on any host.
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<std::uint8_t>(in_value >> (8 * i)));
}

void Packet::write_u32(std::size_t in_offset, std::uint32_t in_value) {
    for (std::size_t i = 0; i < 4; ++i) data_[in_offset + i] = static_cast<std::uint8_t>(in_value >> (8 * i));
}

}  // namespace logic::network
