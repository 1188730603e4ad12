/*
 * Sends the stage requests to the game server and turns their answers into local records and bus
 * events. Each answer comes back through a lambda to its on_ method; those that read it by
 * position check its length first. Buying a stage has two ways in, the server's yes and the
 * offline call, which meet in apply_stage_buy. The brief info request is also counted in the
 * player's-data batch, and it is the one stage request that does not ask for a login here. The
 * only state kept is the flag that its answer has come.
 */
#include "logic/stage_data/connect_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/io/local_store.h"

namespace logic::stage_data {

namespace {

using network::PacketIDManager;
using util::answer_reader;

game::game_connect_manager& batches() { return game::game_connect_manager::getInstance(); }

using user::player_request;

// An element read past the end of the answer, or not a number, counts 0.
std::int64_t element_or_zero(const answer_reader& in_answer, std::size_t in_index) {
    return in_answer.to_int(in_index).value_or(0);
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a bare cast would give
// -1294967296.
std::int32_t to_int32(std::int64_t in_value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(in_value, INT32_MIN, INT32_MAX));
}

}  // namespace

// The answer lambdas hold no this and ask here again on arrival, so a late answer reaches the
// instance of that moment.
connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>(
        [] { return std::unique_ptr<connect_manager>(new connect_manager()); });
}


void connect_manager::send_get_stage_brief_info_req(std::function<void()> in_then) {
    // The ticket is given back after the answer is handled, so the batch cannot count this request
    // as done while its results are still unwritten. in_then comes last and finds both settled.
    const auto ticket = batches().add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_GET_STAGE_BRIEF_INFO_REQ, player_request::fields(),
                         [ticket, then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             getInstance().on_stage_brief_info_ans(in_answer);
                             batches().sub_send_basic_packet_count(ticket);
                             if (then) then();
                         });
}

void connect_manager::on_stage_brief_info_ans(const std::vector<std::string>& in_answer) {
    is_received_stage_brief_info_packet_ = true;
    // The worlds' stars are worked out from the stage records, so these must be in place first;
    // the refresh goes out after both.
    info::stage_info_manager::getInstance().load_by_server(in_answer);
    // The read-back never lowers a stage's stars; the worlds' stars follow
    // the stages' as at every store load.
    world::info::world_info_manager::getInstance().repair_stars_from_stages();
    stage_data_manager::getInstance().dispatch_refresh_stage();
}

void connect_manager::send_get_play_count_req(std::int32_t in_stage_lv, std::int32_t in_stage_depth) {
    if (!Session::getInstance().did_login()) return;
    rt::http_form fields = player_request::fields();
    fields.add("stage_lv", std::to_string(in_stage_lv));
    fields.add("stage_depth", std::to_string(in_stage_depth));
    player_request::send(PacketIDManager::PACKET_STAGE_PLAY_COUNT_GET_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_play_count_ans(in_answer); });
}

void connect_manager::on_play_count_ans(const std::vector<std::string>& in_answer) {
    stage_data_manager& stages = stage_data_manager::getInstance();
    // Zeroed before any check, so an answer that is short, unreadable or for another stage leaves
    // 0 and not an earlier count.
    stages.set_current_stage_play_count(0);
    const answer_reader answer(in_answer);
    if (4 > answer.size()) return;
    const auto level = answer.to_int(1);
    const auto depth = answer.to_int(2);
    const auto count = answer.to_int_in(3, 0, util::server_bounds::MAX_COUNT);
    const data::stage_data* stage = stages.current_stage();
    if (!level || !depth || !count || !stage || 0 > stage->index()) return;
    const info::stage_info_data* record =
        info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(stage->index()));
    // The current stage may have changed while the request was under way: an answer for level 12
    // is dropped when the current record says level 13. Level and depth must both match.
    if (*level != record->level() || *depth != record->depth()) return;
    stages.set_current_stage_play_count(static_cast<std::int32_t>(*count));
}

// Online nothing is booked until on_stage_buy_ans sees the yes. Offline the world level and depth
// go unused, as the booking works on the current world and stage.
void connect_manager::send_stage_buy_req(std::int32_t in_world_lv, std::int32_t in_stage_lv,
                                         std::int32_t in_stage_depth, std::int32_t in_score) {
    if (!Session::getInstance().did_login()) {
        // Client mode: the bought clear is booked on the device, as the
        // server's yes would book it.
        apply_stage_buy(in_stage_lv, in_score);
        return;
    }
    rt::http_form fields = player_request::fields();
    fields.add("world", std::to_string(in_world_lv));
    fields.add("stage_lv", std::to_string(in_stage_lv));
    fields.add("stage_depth", std::to_string(in_stage_depth));
    fields.add("score", std::to_string(in_score));
    // Kept on every resend: the server books one pass per key.
    fields.add("unique_str", util::util::make_unique_str());
    player_request::send(PacketIDManager::PACKET_STAGE_BUY_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_stage_buy_ans(in_answer); });
}

void connect_manager::on_stage_buy_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    // An answer too short to read is a refusal too: the run still ends on
    // the fail form.
    if (5 > answer.size() || RESULT_SUCCESS != answer.to_int(1)) {
        Session::getInstance().show_error_popup();
        game::game_manager::getInstance().dispatch_event(EventIDManager::SHOW_FAIL_POPUP);
        return;
    }
    const std::int32_t stage_lv = to_int32(element_or_zero(answer, 2));
    const std::int32_t score = to_int32(element_or_zero(answer, 4));
    user::user_connect_manager::getInstance().send_my_info_req("buy_stage");
    apply_stage_buy(stage_lv, score);
}

// The event goes last, so its listeners find the world's stars and the stage's record already
// booked.
void connect_manager::apply_stage_buy(std::int32_t in_stage_lv, std::int32_t in_score) {
    batches().check_stage_clear_first(0, 1, in_stage_lv);
    book_bought_stage(in_score);
    log::log::getInstance().custom_event("stage", "pass", "", "", 1, in_stage_lv);
    rt::payload data;
    data.set(KEY_SCORE, in_score);
    game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_STAGE_BUY, std::move(data));
}

// The world's gain is measured against the stage's record before it rises;
// the world's stars and the stage's record reach the disk together.
void connect_manager::book_bought_stage(std::int32_t in_score) {
    rt::local_store::group together;
    // The 1 is the star a pass is worth. A stage with no star yet gives its world one; with the
    // two calls swapped the stage would already hold that star and the world would gain nothing.
    batches().update_current_world_star(1);
    batches().update_current_stage_info(in_score, 1);
}

void connect_manager::send_stage_help_req(std::int32_t in_world_lv, std::int32_t in_stage_lv,
                                          std::int32_t in_stage_depth) {
    if (!Session::getInstance().did_login()) return;
    rt::http_form fields = player_request::fields();
    fields.add("world", std::to_string(in_world_lv));
    fields.add("stage_lv", std::to_string(in_stage_lv));
    fields.add("stage_depth", std::to_string(in_stage_depth));
    // Kept on every resend: the server books one help per key.
    fields.add("unique_str", util::util::make_unique_str());
    player_request::send(PacketIDManager::PACKET_STAGE_HELP_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_stage_help_ans(in_answer); });
}

// Each path raises EVENT_STAGE_HELP exactly once, true for a yes and false otherwise. Three
// elements are needed because the log call reads index 2.
void connect_manager::on_stage_help_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    game::game_manager& bus = game::game_manager::getInstance();
    // A short answer settles nothing, but the offer that asked must not wait for ever.
    if (3 > answer.size()) {
        bus.dispatch_event(game::game_enum::EVENT_STAGE_HELP, false);
        return;
    }
    if (RESULT_SUCCESS != answer.to_int(1)) {
        Session::getInstance().show_error_popup();
        bus.dispatch_event(game::game_enum::EVENT_STAGE_HELP, false);
        return;
    }
    user::user_connect_manager::getInstance().send_my_info_req("help_stage");
    bus.dispatch_event(game::game_enum::EVENT_STAGE_HELP, true);
    log::log::getInstance().custom_event("stage", "help", "", "", 1, to_int32(element_or_zero(answer, 2)));
}

// Forgets only that the brief info came; the stage records live in stage_info_manager and are not
// touched here.
bool connect_manager::reset() {
    is_received_stage_brief_info_packet_ = false;
    return true;
}

}  // namespace logic::stage_data
