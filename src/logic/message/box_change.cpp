/*
 * Describes a message box as a JSON record and works out what changed between two such records.
 * record_of splits the box into messages the server knows, identified by index, and the device's
 * own, identified by content. diff reads both records back through servers_of and owns_of, which
 * skip malformed rows, and reports server messages that went away and own messages that were added
 * or removed.
 */
#include "logic/message/box_change.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace logic::message::box_change {

namespace {

constexpr const char* KEY_SERVER = "server";
constexpr const char* KEY_OWN = "own";
constexpr const char* KEY_TAKEN = "taken";
constexpr const char* KEY_MADE = "made";
constexpr const char* KEY_DROPPED = "dropped";

// One of the server's messages, by its index.
struct servers {
    std::int64_t index = 0;
    std::int64_t type = 0;
    std::int64_t count = 0;
};

// One of the device's own messages: two that hold the same are one the same.
struct own {
    // The remaining time is left out of the comparison, so a message whose time merely runs down
    // does not count as a change.
    std::string sender;
    std::int64_t type = 0;
    std::int64_t count = 0;
    std::int64_t remain_time = 0;
    bool same(const own& in_other) const {
        return sender == in_other.sender && type == in_other.type && count == in_other.count;
    }
};

// The pointer leads into in_object and is valid only while that object lives unchanged. A null
// value, a missing key and a member that is not a list all give null, which the readers treat as
// an empty list.
const json* list_in(const json& in_object, const char* in_key) {
    if (!in_object.is_object()) return nullptr;
    const auto found = in_object.find(in_key);
    return found != in_object.end() && found->is_array() ? &*found : nullptr;
}

// Checks the columns from in_from up to but not including in_to. The row must be at least in_to
// long, so callers test its size first.
bool whole_numbers(const json& in_row, std::size_t in_from, std::size_t in_to) {
    for (std::size_t column = in_from; column < in_to; ++column)
        if (!in_row[column].is_number_integer()) return false;
    return true;
}

// Rows that are not whole numbers are left out.
std::vector<servers> servers_of(const json& in_object) {
    std::vector<servers> list;
    if (const json* rows = list_in(in_object, KEY_SERVER))
        for (const json& row : *rows)
            if (row.is_array() && 3 <= row.size() && whole_numbers(row, 0, 3))
                list.push_back({row[0].get<std::int64_t>(), row[1].get<std::int64_t>(), row[2].get<std::int64_t>()});
    return list;
}

// Rows that are not a sender and whole numbers are left out.
std::vector<own> owns_of(const json& in_object) {
    std::vector<own> list;
    if (const json* rows = list_in(in_object, KEY_OWN))
        for (const json& row : *rows) {
            if (!row.is_array() || row.size() < 3 || !row[0].is_string() || !whole_numbers(row, 1, 3)) continue;
            own each{row[0].get<std::string>(), row[1].get<std::int64_t>(), row[2].get<std::int64_t>(), 0};
            // The time is optional: a row of three columns, or one whose fourth is not a whole
            // number, keeps 0.
            if (4 <= row.size() && row[3].is_number_integer()) each.remain_time = row[3].get<std::int64_t>();
            list.push_back(std::move(each));
        }
    return list;
}

// in_from less one message for each of in_less.
std::vector<own> less(std::vector<own> in_from, const std::vector<own>& in_less) {
    // Each entry removes at most one match, so duplicates are counted: A, A, B less A leaves A, B.
    // in_from is a copy, so the caller's list stays whole.
    for (const own& each : in_less) {
        const auto found = std::find_if(in_from.begin(), in_from.end(), [&](const own& in_message) { return in_message.same(each); });
        if (found != in_from.end()) in_from.erase(found);
    }
    return in_from;
}

json rows_of(const std::vector<own>& in_list, bool in_with_time) {
    // Starts as an empty array because a default json is null, and a list without messages should
    // still be written as a list.
    json rows = json::array();
    for (const own& each : in_list) {
        json row = json::array({each.sender, each.type, each.count});
        if (in_with_time) row.push_back(each.remain_time);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Without a set of server indexes, every message counts as the device's own. Own rows carry no
// index, since they are matched by content.
json record_of(const std::vector<data::message_data>& in_box,
               const std::optional<std::set<std::uint32_t>>& in_server_indexes) {
    json server = json::array();
    std::vector<own> owned;
    for (const data::message_data& message : in_box) {
        if (in_server_indexes && in_server_indexes->count(message.index()))
            server.push_back(json::array({message.index(), message.type(), message.count()}));
        else
            owned.push_back({message.sender(), message.type(), message.count(), message.remain_time()});
    }
    return {{KEY_SERVER, std::move(server)}, {KEY_OWN, rows_of(owned, true)}};
}

// Compares one way for server messages: an index only in in_now, or one whose type or count
// changed, is not reported. With a null baseline, every own message of in_now counts as made.
json diff(const json& in_now, const json& in_baseline) {
    std::set<std::int64_t> still;
    for (const servers& each : servers_of(in_now)) still.insert(each.index);
    json taken = json::array();
    for (const servers& each : servers_of(in_baseline))
        if (!still.count(each.index)) taken.push_back(json::array({each.index, each.type, each.count}));
    const std::vector<own> own_now = owns_of(in_now);
    const std::vector<own> own_before = owns_of(in_baseline);
    // If the baseline holds A, A, B and the box now holds A, C, then made is C and dropped is A,
    // B.
    const std::vector<own> made = less(own_now, own_before);
    const std::vector<own> dropped = less(own_before, own_now);
    // No change gives a JSON null and not an object with three empty lists, so callers can test
    // for it directly.
    if (taken.empty() && made.empty() && dropped.empty()) return nullptr;
    // Made messages keep their remaining time, while dropped ones go without it, as sender, type
    // and count are enough to match them.
    return {{KEY_TAKEN, std::move(taken)}, {KEY_MADE, rows_of(made, true)}, {KEY_DROPPED, rows_of(dropped, false)}};
}

}  // namespace logic::message::box_change
