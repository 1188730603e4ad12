#include "support/game_server/player_progress.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

constexpr std::array<std::string_view, 12> PACKETS = {
    // The login count and a help seen online.
    "login_count_get_req", "insert_help_state_req",
    // The basic-info batch's reads and the player record.
    "get_helps_req", "world_get_req", "get_stage_brief_info_req",
    "total_play_count_get_req", "total_survival_score_get_req", "get_my_info_req",
    // Hearts, and a run played online.
    "update_heart_req", "game_start_req", "game_end_req", "stage_play_count_get_req"};

// The stages whose clears give no heart.
bool is_tutorial_stage(std::int64_t in_level) { return 1 == in_level || 21 == in_level; }

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}

// A field as a whole number; anything else counts 0.
std::int64_t number(const game_server_request& in_request, const char* in_name) {
    const std::string text = field(in_request, in_name);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// A field as a number cut to a whole one (a score may come with a
// fraction); anything else counts 0.
std::int64_t whole(const game_server_request& in_request, const char* in_name) {
    const std::string text = field(in_request, in_name);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > -9.0e18 && value < 9.0e18)) return 0;
    return static_cast<std::int64_t>(value);
}

// A kept amount with a whole number added.
std::string added(const std::string& in_amount, std::int64_t in_more) {
    std::int64_t value = 0;
    std::from_chars(in_amount.data(), in_amount.data() + in_amount.size(), value);
    return std::to_string(value + in_more);
}

}  // namespace

bool player_progress::serves(std::string_view in_packet) {
    return std::find(PACKETS.begin(), PACKETS.end(), in_packet) != PACKETS.end();
}

std::string player_progress::answer(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    const std::string ok = "0|ok";
    if (packet == "login_count_get_req") return "0|" + std::to_string(login_count);
    if (packet == "insert_help_state_req") {
        const std::string state = field(in_request, "state");
        if (!state.empty() && std::find(helps.begin(), helps.end(), state) == helps.end()) helps.push_back(state);
        return ok;
    }
    if (packet == "get_helps_req") {
        std::string text = "0";
        for (const std::string& state : helps) text += "|" + state;
        return text;
    }
    if (packet == "world_get_req") {
        std::string text = "0";
        for (const auto& [level, world] : worlds)
            text += "|" + std::to_string(level) + "|" + std::to_string(world.star) + "|" + (world.did_unlock ? "1" : "0");
        return text;
    }
    if (packet == "get_stage_brief_info_req") {
        std::string text = "0";
        for (const auto& [level, stage] : stages)
            text += "|" + std::to_string(level) + "|0|" + std::to_string(stage.score) + "|" + std::to_string(stage.star);
        return text;
    }
    if (packet == "total_play_count_get_req") return "0|" + std::to_string(play_count);
    // No survival runs are kept.
    if (packet == "total_survival_score_get_req") return "0|0";
    if (packet == "get_my_info_req")
        return "0|" + shown(gold) + "|" + shown(ruby) + "|" + full_set + "|" + shown(full_set_exp) + "|" +
               field(in_request, "usage");
    if (std::optional<std::string> heart_text = hearts.answer(in_request)) return *heart_text;
    if (packet == "game_end_req") {
        book_run(in_request);
        return ok;
    }
    if (packet == "stage_play_count_get_req") {
        const std::int64_t level = number(in_request, "stage_lv");
        const auto plays = stage_plays.find(level);
        return "0|" + std::to_string(level) + "|" + std::to_string(number(in_request, "stage_depth")) + "|" +
               std::to_string(plays == stage_plays.end() ? 0 : plays->second);
    }
    return ok;
}

void player_progress::count_start(const game_server_request& in_request) {
    ++play_count;
    ++stage_plays[number(in_request, "stage_lv")];
}

// Once per run: a resent end is answered by the keyed bookings.
void player_progress::book_run(const game_server_request& in_request) {
    gold = added(gold, number(in_request, "gold"));
    full_set_exp = added(full_set_exp, number(in_request, "exp"));
    const std::int64_t star = number(in_request, "star");
    if (star < 1) return;
    const std::int64_t level = number(in_request, "stage_lv");
    stage_result& stage = stages[level];
    // The world gains what the stage gains over its best.
    if (star > stage.star) worlds[number(in_request, "world")].star += star - stage.star;
    if (3 == star && stage.star < 3 && !is_tutorial_stage(level)) ++hearts.heart;
    stage.star = std::max(stage.star, star);
    stage.score = std::max(stage.score, whole(in_request, "score"));
}

}  // namespace kolu_test
