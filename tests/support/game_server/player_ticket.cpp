/*
 * Answers the ticket and attendance packets of a test game server as text whose fields are joined
 * by "|". answer() sorts a request by packet name: the two table listings need no player, while
 * the others read or change the player's record, mailbox or entry in players, which is keyed by
 * uid. Paid and free picks both draw through next_prize(), so they use up the same scripted list.
 * The object keeps its state between requests, so their order decides what later ones get.
 */
#include "support/game_server/player_ticket.h"

#include <fstream>

#include "runtime/codec/json_codec.h"
#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

constexpr std::int64_t PRICE = 10;
// The pick answers' codes: 1 drawn, 2 refused, 3 not enough to pay.
constexpr const char* PICK_REFUSED = "0|2";
constexpr const char* PICK_UNPAID = "0|3";

// Reads the whole number a text begins with, so "12abc" gives 12. Text without a number, or with
// one too large for 64 bits, gives 0 instead of an exception.
std::int64_t number(const std::string& in_text) {
    try {
        return std::stoll(in_text);
    } catch (...) {
        return 0;
    }
}

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

std::vector<player_ticket::prize> shipped_prizes() {
    std::vector<player_ticket::prize> prizes;
    std::ifstream file(std::string(KOLU_SOURCE_DIR) + "/assets/data/ticket_shop.json");
    const auto table = rt::json_value::parse(file, nullptr, false);
    // With exceptions turned off in parse, a missing or broken file gives a value that is not an
    // array. The prize list then stays empty and picks are refused.
    if (!table.is_array()) return prizes;
    for (const auto& row : table)
        prizes.push_back({row.value("i", std::int64_t{0}), row.value("g", std::int64_t{0}),
                          row.value("c", std::int64_t{0}),
                          static_cast<std::int64_t>(row.value("p", 0.0) * 100)});
    return prizes;
}

}  // namespace

player_ticket::player_ticket() : prizes(shipped_prizes()) {
    // The position in this array is the day number that is sent and stamped, so the order matters.
    days = {{{0, 100}, {2, 1}, {0, 200}, {4, 1}, {0, 300}, {1, 3}, {3, 1}}};
}

bool player_ticket::serves(std::string_view in_packet) {
    return in_packet == "ticket_goods_info_req" || in_packet == "ticket_add_req" || in_packet == "ticket_shop_pick_req" ||
           in_packet == "ticket_shop_pick_free_req" || in_packet == "ticket_shop_pick_free_enable_req" ||
           in_packet == "attendance_get_req" || in_packet == "attendance_goods_get_req";
}

std::string player_ticket::answer(const game_server_request& in_request, player_progress* in_progress,
                                  player_mailbox* in_mailbox) {
    const std::string& packet = in_request.packet;
    const std::string uid = field(in_request, "uid");
    if (packet == "ticket_goods_info_req") {
        std::string text = "0";
        // Each prize adds four fields in this fixed order: {1, 0, 50, 250} becomes "|1|0|50|250".
        for (const prize& row : prizes)
            for (std::int64_t value : {row.index, row.type, row.count, row.hundredths}) text += "|" + std::to_string(value);
        return text;
    }
    if (packet == "attendance_goods_get_req") {
        std::string text = "0";
        for (std::size_t day = 0; day < days.size(); ++day)
            text += "|" + std::to_string(day) + "|" + std::to_string(days[day].type) + "|" + std::to_string(days[day].count);
        return text;
    }
    // The null test comes first so that an unknown player gets no entry in players, which
    // operator[] would create.
    if (packet == "ticket_shop_pick_free_enable_req") return !in_progress || players[uid].free_pick_used ? "0|0" : "0|1";
    // The branches below dereference these pointers, so this line must stay above them.
    if (!in_progress || !in_mailbox) return packet == "ticket_add_req" ? "0|0" : PICK_REFUSED;
    if (packet == "ticket_add_req") {
        in_progress->ticket = std::to_string(number(in_progress->ticket) + number(field(in_request, "ticket")));
        return "0|" + shown(in_progress->ticket);
    }
    if (packet == "ticket_shop_pick_req") return on_pick(in_request, *in_progress, *in_mailbox);
    if (packet == "ticket_shop_pick_free_req") return on_pick_free(uid, *in_mailbox);
    // Of the packets serves() accepts, only attendance_get_req gets this far. A name added there
    // without a branch here would stamp the book.
    return on_attendance(uid, *in_mailbox);
}

// The front index is used up even when no prize carries it and the result is null. With draws {3,
// 5}, three picks look for 3, 5 and then 0. The pointer leads into prizes, so it holds only until
// that vector changes.
const player_ticket::prize* player_ticket::next_prize() {
    std::int64_t index = 0;
    if (!draws.empty()) {
        index = draws.front();
        draws.erase(draws.begin());
    }
    for (const prize& row : prizes)
        if (row.index == index) return &row;
    return nullptr;
}

// Money is left unchanged by a ticket pick, so its answer's flag is 1.
std::string player_ticket::on_pick(const game_server_request& in_request, player_progress& io_progress,
                                   player_mailbox& io_mailbox) {
    const bool use_ticket = "1" == field(in_request, "use_ticket");
    std::string& purse = use_ticket ? io_progress.ticket : io_progress.ruby;
    // Tested before the draw, so a pick that cannot be paid uses up no scripted index.
    if (shown(number(purse)) < PRICE) return PICK_UNPAID;
    const prize* won = next_prize();
    if (!won) return PICK_REFUSED;
    // The price is taken only once a prize is found: a purse of "25" becomes "15", and a refused
    // pick leaves it as it was.
    purse = std::to_string(number(purse) - PRICE);
    io_mailbox.add("a_gift", won->type, won->count);
    return "0|1|" + std::to_string(won->index) + "|" + (use_ticket ? "1" : "0");
}

std::string player_ticket::on_pick_free(const std::string& in_uid, player_mailbox& io_mailbox) {
    player_state& state = players[in_uid];
    if (state.free_pick_used) return PICK_REFUSED;
    const prize* won = next_prize();
    if (!won) return PICK_REFUSED;
    state.free_pick_used = true;
    io_mailbox.add("a_gift", won->type, won->count);
    return "0|1|" + std::to_string(won->index);
}

// Each visit stamps the next day (a full book starts again) and answers
// every stamped day, today last.
std::string player_ticket::on_attendance(const std::string& in_uid, player_mailbox& io_mailbox) {
    if (no_book) return "0|-1";
    player_state& state = players[in_uid];
    // The count of stamps is also the next day's index, so a full book must be emptied first. The
    // third visit finds 2 stamps, pays days[2] and answers "0|0|1|2"; the eighth finds 7, clears
    // them and pays days[0].
    if (state.stamped.size() == days.size()) state.stamped.clear();
    const auto today = static_cast<std::int64_t>(state.stamped.size());
    state.stamped.push_back(today);
    io_mailbox.add("a_atten", days[static_cast<std::size_t>(today)].type, days[static_cast<std::size_t>(today)].count);
    std::string text = "0";
    for (std::int64_t day : state.stamped) text += "|" + std::to_string(day);
    return text;
}

}  // namespace kolu_test
