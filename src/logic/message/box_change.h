#pragma once
// The message box as the login's sync merges it (offline_changes). The box
// holds the server's messages, by the indexes of the last fetch, and the
// messages made on the device. Without the server the device can take one
// of the server's (paid on the device) or make its own (a reward the
// device gives as a gift). The change keeps both: the messages taken and
// those made, each by what it holds (sender, type, count), since the
// server numbers its box anew whenever a device uploads one. At the login
// the server's box as it stands loses one message for each the device
// took and gains the device's own; what arrived meanwhile, and what
// another device took, stays as the server has it.
#include <optional>
#include <set>
#include <vector>

#include "logic/message/data/message_data.h"
#include "runtime/io/local_store.h"

namespace logic::message::box_change {

using json = rt::local_store::value;

// {"server": [[sender, type, count], ...], "own": [[sender, type, count,
// remaining time], ...]}; with the server's indexes unknown, every message
// counts as the device's own.
json record_of(const std::vector<data::message_data>& in_box,
               const std::optional<std::set<std::uint32_t>>& in_server_indexes);
// {"taken": the server's messages gone since the baseline, "made": own
// messages new since, "dropped": own messages gone since} (null: none).
json diff(const json& in_now, const json& in_baseline);
// Two changes one after the other as one: an own message made and then
// taken or dropped is no longer made.
json combine(const json& in_earlier, const json& in_later);

// The server's box with the change laid on: its messages less one of each
// the device took, and the device's own messages to add.
struct merged_box {
    std::vector<data::message_data> server;
    std::vector<data::message_data> own;
};
merged_box merge(const std::vector<data::message_data>& in_server, const json& in_change);

}  // namespace logic::message::box_change
