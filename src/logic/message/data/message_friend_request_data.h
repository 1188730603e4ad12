#pragma once
// A friend request waiting for an answer: who asks, and the costume set
// that gives their face. Held by the friends' list, never in the box.
#include <cstdint>
#include <string>

#include "logic/message/data/message_data_abstract.h"

namespace logic::message::data {

class message_friend_request_data : public message_data_abstract {
public:
    message_friend_request_data(std::string in_uid, std::string in_name, std::int32_t in_full_set_index)
        : message_data_abstract(TYPE_FRIEND_REQUEST, -1),
          uid_(std::move(in_uid)),
          name_(std::move(in_name)),
          full_set_index_(in_full_set_index) {}

    const std::string& uid() const { return uid_; }
    const std::string& name() const { return name_; }
    std::int32_t full_set_index() const { return full_set_index_; }

private:
    std::string uid_;
    std::string name_;
    std::int32_t full_set_index_;
};

}  // namespace logic::message::data
