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

// What a message holds; two messages that hold the same are one the same.
struct held {
    std::string sender;
    std::int64_t type = 0;
    std::int64_t count = 0;
    std::int64_t remain_time = 0;
    bool same(const held& in_other) const {
        return sender == in_other.sender && type == in_other.type && count == in_other.count;
    }
};
using held_list = std::vector<held>;

json to_json(const held_list& in_list, bool in_with_time) {
    json list = json::array();
    for (const held& each : in_list) {
        json row = json::array({each.sender, each.type, each.count});
        if (in_with_time) row.push_back(each.remain_time);
        list.push_back(std::move(row));
    }
    return list;
}

// Rows that are not a sender and whole numbers are left out.
held_list list_of(const json& in_object, const char* in_key) {
    held_list list;
    if (!in_object.is_object()) return list;
    const auto found = in_object.find(in_key);
    if (found == in_object.end() || !found->is_array()) return list;
    for (const json& row : *found) {
        if (!row.is_array() || row.size() < 3 || !row[0].is_string() || !row[1].is_number_integer() ||
            !row[2].is_number_integer())
            continue;
        held each{row[0].get<std::string>(), row[1].get<std::int64_t>(), row[2].get<std::int64_t>(), 0};
        if (4 <= row.size() && row[3].is_number_integer()) each.remain_time = row[3].get<std::int64_t>();
        list.push_back(std::move(each));
    }
    return list;
}

// in_from less one message for each of in_less.
held_list less(held_list in_from, const held_list& in_less) {
    for (const held& each : in_less) {
        const auto found =
            std::find_if(in_from.begin(), in_from.end(), [&](const held& in_message) { return in_message.same(each); });
        if (found != in_from.end()) in_from.erase(found);
    }
    return in_from;
}

held_list joined(held_list in_first, const held_list& in_second) {
    in_first.insert(in_first.end(), in_second.begin(), in_second.end());
    return in_first;
}

json change_of(const held_list& in_taken, const held_list& in_made, const held_list& in_dropped) {
    if (in_taken.empty() && in_made.empty() && in_dropped.empty()) return nullptr;
    return {{KEY_TAKEN, to_json(in_taken, false)}, {KEY_MADE, to_json(in_made, true)},
            {KEY_DROPPED, to_json(in_dropped, false)}};
}

}  // namespace

json record_of(const std::vector<data::message_data>& in_box,
               const std::optional<std::set<std::uint32_t>>& in_server_indexes) {
    held_list server;
    held_list own;
    for (const data::message_data& message : in_box) {
        held each{message.sender(), message.type(), message.count(), message.remain_time()};
        if (in_server_indexes && in_server_indexes->count(message.index())) server.push_back(std::move(each));
        else own.push_back(std::move(each));
    }
    return {{KEY_SERVER, to_json(server, false)}, {KEY_OWN, to_json(own, true)}};
}

json diff(const json& in_now, const json& in_baseline) {
    const held_list own_now = list_of(in_now, KEY_OWN);
    const held_list own_before = list_of(in_baseline, KEY_OWN);
    return change_of(less(list_of(in_baseline, KEY_SERVER), list_of(in_now, KEY_SERVER)), less(own_now, own_before),
                     less(own_before, own_now));
}

json combine(const json& in_earlier, const json& in_later) {
    const held_list made_before = list_of(in_earlier, KEY_MADE);
    const held_list dropped_later = list_of(in_later, KEY_DROPPED);
    // An own message of the earlier change gone later was never the server's.
    return change_of(joined(list_of(in_earlier, KEY_TAKEN), list_of(in_later, KEY_TAKEN)),
                     joined(less(made_before, dropped_later), list_of(in_later, KEY_MADE)),
                     joined(list_of(in_earlier, KEY_DROPPED), less(dropped_later, made_before)));
}

merged_box merge(const std::vector<data::message_data>& in_server, const json& in_change) {
    merged_box merged;
    held_list taken = list_of(in_change, KEY_TAKEN);
    for (const data::message_data& message : in_server) {
        const held each{message.sender(), message.type(), message.count(), message.remain_time()};
        const auto found = std::find_if(taken.begin(), taken.end(), [&](const held& in_taken) { return in_taken.same(each); });
        if (found != taken.end()) {
            taken.erase(found);
            continue;
        }
        merged.server.push_back(message);
    }
    for (const held& each : list_of(in_change, KEY_MADE)) {
        if (each.type < 0 || each.type > UINT32_MAX || each.count < 0 || each.count > UINT32_MAX) continue;
        // Numbered where it joins the box.
        merged.own.emplace_back(0, each.sender, static_cast<std::uint32_t>(each.type),
                                static_cast<std::uint32_t>(each.count), each.remain_time);
    }
    return merged;
}

}  // namespace logic::message::box_change
