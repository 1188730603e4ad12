/*
 * Lists, counts and pays out the messages of one player's box. A message enters through add, which
 * gives it the index the list shows, and leaves through a take that names this index and pays the
 * progress record. The box has no lock of its own.
 */
#include "support/game_server/player_mailbox.h"

#include <algorithm>
#include <array>

namespace kolu_test {

namespace {

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

std::int64_t number(const std::string& in_text) {
    // stoll throws on text that is empty, not numeric or out of range, and that counts as 0 here.
    // It accepts leading digits, so "12x" gives 12.
    try {
        return std::stoll(in_text);
    } catch (...) {
        return 0;
    }
}

// Works on amounts kept as text and keeps a debt's sign: "-30" with 50 added gives "20".
std::string added(const std::string& in_amount, std::int64_t in_count) {
    return std::to_string(number(in_amount) + in_count);
}

}  // namespace

bool player_mailbox::serves(std::string_view in_packet) {
    static constexpr std::array<std::string_view, 3> packets{"get_message_req", "get_message_count_req",
                                                             "take_message_req"};
    return std::find(packets.begin(), packets.end(), in_packet) != packets.end();
}

void player_mailbox::add(std::string in_sender, std::int64_t in_type, std::int64_t in_count, bool in_made_by_device) {
    // The index moves on with each message and is not given back by a take, so an old index does
    // not hit a newer message.
    messages.push_back({next_index++, std::move(in_sender), in_type, in_count, in_made_by_device});
}

std::string player_mailbox::answer(const game_server_request& in_request, player_progress& io_progress) {
    const std::string& packet = in_request.packet;
    if (packet == "get_message_req") {
        std::string text = "0";
        for (const message& m : messages)
            text += "|" + std::to_string(m.index) + "|" + m.sender + "|" + std::to_string(m.type) + "|" +
                    std::to_string(m.count) + "|0";
        return text;
    }
    if (packet == "get_message_count_req") {
        // Counts heart messages, not hearts: one message worth 5 hearts adds 1.
        const auto hearts = std::count_if(messages.begin(), messages.end(),
                                          [](const message& in_m) { return TYPE_HEART == in_m.type; });
        return "0|" + std::to_string(messages.size()) + "|" + std::to_string(hearts) + "|0";
    }
    // take_message_req
    const std::int64_t index = number(field(in_request, "index"));
    const auto found =
        std::find_if(messages.begin(), messages.end(), [index](const message& in_m) { return in_m.index == index; });
    // A message already taken is gone, so a second take of its index pays nothing.
    if (found == messages.end()) return "0|0";
    // Copied first, because erase ends the life of the element while the payment and the answer
    // still need it.
    const message taken = *found;
    messages.erase(found);
    if (TYPE_HEART == taken.type) io_progress.hearts.heart += taken.count;
    if (TYPE_GOLD == taken.type) io_progress.gold = added(io_progress.gold, taken.count);
    if (TYPE_RUBY == taken.type) io_progress.ruby = added(io_progress.ruby, taken.count);
    return "0|1|" + std::to_string(taken.type) + "|" + std::to_string(taken.count) + "|" +
           std::to_string(taken.index) + "|" + taken.sender;
}

}  // namespace kolu_test
