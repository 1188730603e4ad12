/*
 * Prices a revival from the request, charges it to the player's rubies and books the day on the
 * record. The malformed and unknown cases are refused first, then a second free claim, then a
 * short purse. The day is written only after pay succeeds, so a refused request leaves the booking
 * as it was.
 */
#include "support/game_server/player_revival.h"

#include <chrono>

#include "runtime/core/clock.h"
#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

// The whole text must be a number: "12x", an empty field and an overflow all give -1, which answer
// refuses together with real negatives.
std::int64_t whole(const std::string& in_text) {
    try {
        std::size_t used = 0;
        const std::int64_t value = std::stoll(in_text, &used);
        return used == in_text.size() ? value : -1;
    } catch (...) {
        return -1;
    }
}

}  // namespace

std::string player_revival::today() {
    // The server's clock is the machine's, whatever the device's says.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const rt::local_date day = rt::to_local(static_cast<double>(ms.count()));
    // Month and day are unpadded. The record's day is compared as text, so both must keep this one
    // format.
    return std::to_string(day.year) + "-" + std::to_string(day.month + 1) + "-" + std::to_string(day.day);
}

std::string player_revival::answer(const game_server_request& in_request, player_progress* io_progress) {
    const std::string unique = field(in_request, "unique_str");
    const std::int64_t own_cost = whole(field(in_request, "revival_only_cost"));
    const std::int64_t goods = whole(field(in_request, "goods_type"));
    if (!io_progress || unique.empty() || own_cost < 0 || goods < 0) return "0|fail";
    std::int64_t price = own_cost;
    std::string flags;
    for (const char* item : {"need_thunder", "need_bridge", "need_firework"}) {
        const bool bought = "1" == field(in_request, item);
        // An offer at 0 with a thunder and a firework costs 20 rubies and gives the flags
        // "|1|0|1".
        if (bought) price += ITEM_PRICE;
        flags += bought ? "|1" : "|0";
    }
    const std::string accepted = "0|ok" + flags + "|" + std::to_string(goods);
    const std::string day = today();
    if (0 == own_cost && day == io_progress->free_revival_day) return "0|free_used";
    if (!pay(io_progress->ruby, price)) return "0|fail";
    io_progress->free_revival_day = day;
    return accepted;
}

}  // namespace kolu_test
