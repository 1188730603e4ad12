#pragma once
// The message box as an offline change names it (offline_changes). The box
// holds the server's messages, by the indexes of the last fetch, and the
// messages made on the device. Without the server the device can take one
// of the server's (paid on the device) or make its own (a reward the
// device gives as a gift). The change keeps both: the server's messages
// taken, by the server's index (with what they held, which the server
// takes back off the change when another device took the message first),
// and the device's own messages made or taken again, by what they hold.
// The server lays it onto the box as it stands: what arrived meanwhile,
// and what another device took, stays as the server has it.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "logic/message/data/message_data.h"
#include "runtime/io/local_store.h"

namespace logic::message::box_change {

using json = rt::local_store::value;

// {"server": [[index, type, count], ...], "own": [[sender, type, count,
// remaining time], ...]}; with the server's indexes unknown, every message
// counts as the device's own.
json record_of(const std::vector<data::message_data>& in_box,
               const std::optional<std::set<std::uint32_t>>& in_server_indexes);
// {"taken": [[index, type, count], ...] the server's messages gone since the
// baseline, "made": [[sender, type, count, remaining time], ...] own
// messages new since, "dropped": [[sender, type, count], ...] own messages
// gone since} (null: none).
json diff(const json& in_now, const json& in_baseline);

}  // namespace logic::message::box_change
