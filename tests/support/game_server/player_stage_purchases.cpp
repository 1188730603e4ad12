/*
 * Sells a pass or a help for a stage out of the player's rubies. Both packets share the path of
 * reading the fields, finding a price in a shipped table and paying; the help then only answers,
 * while the pass also books the clear. Every refusal comes before the booking, and the payment is
 * the last check, so a refused request costs nothing.
 */
#include "support/game_server/player_stage_purchases.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "runtime/codec/json_codec.h"
#include "support/game_server/kept_figure.h"
#include "support/game_server/shipped_table.h"
#include "support/game_server/whole_number.h"

namespace kolu_test {

namespace {

constexpr const char* RESULT_OK = "1";
constexpr const char* REFUSED = "0|-1";
constexpr const char* RUBIES_SHORT = "0|-2";
constexpr const char* CLEARED_ALREADY = "0|-3";

std::optional<std::int64_t> field(const game_server_request& in_request, const char* in_name) {
    return whole_number(in_request.field(in_name).value_or(""));
}

// The price of the world's row with the largest fail count not above
// in_plays (of equal counts the later row); none without one.
std::optional<std::int64_t> price(const char* in_table, std::int64_t in_world, std::int64_t in_plays) {
    const rt::json_value rows = rt::json_value::parse(shipped_table(in_table), nullptr, false);
    // Text that doesn't parse ends here too, as a table without a price.
    if (!rows.is_array()) return std::nullopt;
    std::optional<std::int64_t> fail_count;
    std::optional<std::int64_t> cost;
    for (const rt::json_value& row : rows) {
        if (!row.is_object() || row.value("c", std::int64_t{-1}) != in_world) continue;
        const std::int64_t fails = row.value("f", std::int64_t{0});
        // Rows may come in any order. With rows at 0, 3 and 5 fails and 4 plays, the 5 is too high
        // and the 3 replaces the 0.
        if (fails > in_plays || (fail_count && fails < *fail_count)) continue;
        fail_count = fails;
        cost = row.value("v", std::int64_t{0});
    }
    return cost;
}

}  // namespace

std::string player_stage_purchases::answer(const game_server_request& in_request, player_progress* io_progress) {
    const auto world = field(in_request, "world");
    const auto level = field(in_request, "stage_lv");
    // A purse that cannot be read holds nothing to pay with.
    if (!world || !level || !io_progress || !whole_number(io_progress->ruby)) return REFUSED;
    const bool pass = "stage_buy_req" == in_request.packet;
    const auto score = field(in_request, "score");
    if (pass && (!score || 0 > *score)) return REFUSED;
    player_progress::stage_result& stage = io_progress->stages[*level];
    // Checked before paying, so a repeated pass is neither charged nor counted again in the
    // world's stars.
    if (pass && 0 < stage.star) return CLEARED_ALREADY;
    // The help's price counts no plays: its rows start at any count.
    const auto cost = pass ? price("stage_buy.json", *world, io_progress->stage_plays[*level])
                           : price("stage_help.json", *world, INT64_MAX);
    if (!cost) return REFUSED;
    if (!pay(io_progress->ruby, *cost)) return RUBIES_SHORT;
    const std::string level_text = std::to_string(*level);
    if (!pass) return std::string("0|") + RESULT_OK + "|" + level_text;
    stage.star = 1;
    // A better score already on the record survives, yet the answer below names the request's own
    // score.
    stage.score = std::max(stage.score, *score);
    ++io_progress->worlds[*world].star;
    // The next pass of this stage is priced from zero plays again.
    io_progress->stage_plays[*level] = 0;
    return std::string("0|") + RESULT_OK + "|" + level_text + "|0|" + std::to_string(*score);
}

}  // namespace kolu_test
