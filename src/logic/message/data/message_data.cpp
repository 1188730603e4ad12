/*
 * Turns one message into its stored form and back, reading leniently so that a damaged field costs
 * only that field and not the message.
 */
#include "logic/message/data/message_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace logic::message::data {

namespace {

// Fractions are cut, so 2.9 reads 2. The clamp to 9.0e18 either way keeps the double inside the
// 64-bit range, where the cast is defined.
std::int64_t read_int(const message_data::json& in_object, const char* in_key) {
    const auto found = in_object.find(in_key);
    if (found == in_object.end() || !found->is_number()) return 0;
    const double value = found->get<double>();
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -9.0e18, 9.0e18)));
}

// Out of range goes to the nearest end: -5 reads 0 and 5000000000 reads 4294967295.
std::uint32_t read_uint(const message_data::json& in_object, const char* in_key) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(read_int(in_object, in_key), 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

message_data::json message_data::save() const {
    return json{{"t", type_}, {"r", remain_time_}, {"i", index_}, {"s", sender_}, {"c", count_}};
}

// Once in_object is an object the result is true whatever its fields hold, and every member is
// overwritten; a missing or non-text sender becomes empty.
bool message_data::load(const json& in_object) {
    if (!in_object.is_object()) return false;
    type_ = read_uint(in_object, "t");
    remain_time_ = read_int(in_object, "r");
    index_ = read_uint(in_object, "i");
    const auto sender = in_object.find("s");
    sender_ = sender != in_object.end() && sender->is_string() ? sender->get<std::string>() : std::string();
    count_ = read_uint(in_object, "c");
    return true;
}

}  // namespace logic::message::data
