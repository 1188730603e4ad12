#pragma once
// What every entry of the message box and of the friend requests carries:
// its reward type (99 for a friend request) and a remaining time from the
// server that nothing shows.
#include <cstdint>

namespace logic::message::data {

class message_data_abstract {
public:
    static constexpr std::uint32_t TYPE_FRIEND_REQUEST = 99;

    message_data_abstract(std::uint32_t in_type, std::int64_t in_remain_time)
        : type_(in_type), remain_time_(in_remain_time) {}
    virtual ~message_data_abstract() = default;

    std::uint32_t type() const { return type_; }
    std::int64_t remain_time() const { return remain_time_; }

protected:
    std::uint32_t type_;
    std::int64_t remain_time_;
};

}  // namespace logic::message::data
