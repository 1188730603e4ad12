#pragma once
// One entry of the message box: a reward (type and count) from a sender,
// identified in the box by its index.
#include <cstdint>
#include <string>

#include "logic/message/data/message_data_abstract.h"
#include "runtime/io/local_store.h"

namespace logic::message::data {

class message_data : public message_data_abstract {
public:
    using json = rt::local_store::value;

    message_data(std::uint32_t in_index, std::string in_sender, std::uint32_t in_type, std::uint32_t in_count,
                 std::int64_t in_remain_time)
        : message_data_abstract(in_type, in_remain_time),
          index_(in_index),
          sender_(std::move(in_sender)),
          count_(in_count) {}

    // {"t", "r", "i", "s", "c"}.
    json save() const;
    // False, changing nothing, for anything but an object; a number that is
    // missing or no whole number reads 0 (negative counts and indexes too).
    bool load(const json& in_object);

    std::uint32_t index() const { return index_; }
    const std::string& sender() const { return sender_; }
    std::uint32_t count() const { return count_; }

private:
    std::uint32_t index_;
    std::string sender_;
    std::uint32_t count_;
};

}  // namespace logic::message::data
