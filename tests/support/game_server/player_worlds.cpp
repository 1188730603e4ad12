/*
 * Decides a world unlock in one pass: the level is read and matched to a row of the shipped table,
 * then the price is taken from the player's purse, and only then is the world marked open. The
 * object itself keeps nothing, as the result lives in the player's record.
 */
#include "support/game_server/player_worlds.h"

#include <cstdint>

#include "runtime/codec/json_codec.h"
#include "support/game_server/shipped_table.h"
#include "support/game_server/kept_figure.h"
#include "support/game_server/whole_number.h"

namespace kolu_test {

namespace {

constexpr const char* REFUSED = "0|fail";

// The world table's row of that level (the level after the row's index).
std::optional<rt::json_value> world_row(std::int64_t in_level) {
    const rt::json_value rows = rt::json_value::parse(shipped_table("world.json"), nullptr, false);
    if (!rows.is_array()) return std::nullopt;
    // Level 3 matches the row whose "i" is 2. A row without "i" counts as level 0, which answer()
    // refuses.
    for (const rt::json_value& row : rows)
        if (row.is_object() && row.value("i", std::int64_t{-1}) + 1 == in_level) return row;
    return std::nullopt;
}

}  // namespace

std::string player_worlds::answer(const game_server_request& in_request, player_progress* io_progress) {
    const auto level = whole_number(in_request.field("level").value_or(""));
    const auto row = level ? world_row(*level) : std::nullopt;
    if (!io_progress || !level || *level < 1 || !row) return REFUSED;
    const std::string accepted = "0|ok|" + std::to_string(*level);
    player_progress::world_result& world = io_progress->worlds[*level];
    // This must come before the payment, or a repeated request would be charged again.
    if (world.did_unlock) return accepted;
    const bool by_force = "1" == in_request.field("is_force").value_or("");
    std::string& purse = by_force ? io_progress->ruby : io_progress->gold;
    // A failed payment returns before the mark is set, so the world stays closed and can be asked
    // for again.
    if (!pay(purse, row->value(by_force ? "r" : "g", std::int64_t{0}))) return REFUSED;
    world.did_unlock = true;
    return accepted;
}

}  // namespace kolu_test
