#pragma once
// What one row of the message box holds: a message of the box or a friend
// request waiting for an answer, never both.
#include <optional>

#include "logic/message/data/message_data.h"
#include "logic/message/data/message_friend_request_data.h"

namespace ui::popups::message {

struct row_record {
    std::optional<logic::message::data::message_data> message;
    std::optional<logic::message::data::message_friend_request_data> request;
};

}  // namespace ui::popups::message
