#include "logic/game/game_connect_manager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/EventIDManager.h"
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/save_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/kept_run_ends.h"
#include "logic/game/popup_queue.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_connect_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/message/connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "logic/reward/action_reward/action_reward_enum.h"
#include "logic/reward/connect_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/reward/reward_manager.h"
#include "logic/score/score_manager.h"
#include "logic/shop/purchase_in_flight.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/number_text.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/io/local_store.h"
#include "runtime/device/device_log.h"

namespace logic::game {

namespace {

using network::PacketIDManager;
using util::answer_reader;

bool send(const char* in_packet, rt::http_form in_fields, network::answer_callback in_callback = {}) {
    return network::http_connect::getInstance().send(in_packet, std::move(in_fields), std::move(in_callback), true);
}

// A run's start or end: the queue gives it up after a few failed tries.
bool send_run_request(const char* in_packet, rt::http_form in_fields, network::answer_callback in_callback,
                      network::give_up_callback in_on_give_up) {
    return network::http_connect::getInstance().send_bounded(in_packet, std::move(in_fields), std::move(in_callback),
                                                             std::move(in_on_give_up));
}

std::string db_idx_text() { return std::to_string(Session::getInstance().db_idx()); }

std::int32_t request_level(std::int32_t in_level) {
    return in_level < 0 ? game_connect_manager::STAGE_SURVIVAL_LV : in_level;
}

// The stage records keep whole scores: a settled total beyond them keeps the highest.
std::int32_t score_of(double in_total_score) {
    if (!(0 < in_total_score)) return 0;
    constexpr double MAX = std::numeric_limits<std::int32_t>::max();
    return in_total_score >= MAX ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(in_total_score);
}

}  // namespace

game_connect_manager& game_connect_manager::getInstance() {
    return common_lib::owner::account().get<game_connect_manager>(
        [] { return std::unique_ptr<game_connect_manager>(new game_connect_manager()); });
}

void game_connect_manager::raise(const std::string& in_name, rt::payload in_record) {
    common_lib::event::common_event event(in_name, std::move(in_record));
    dispatch(event);
}

rt::subscription game_connect_manager::listen(const std::string& in_name, std::function<void(const rt::payload&)> in_fn) {
    return add_listener(in_name, [fn = std::move(in_fn)](rt::event& in_event) { fn(in_event.data); });
}

namespace {
// Which feature sends what in each batch: the same for every player, so the
// application keeps it while the connect managers come and go with accounts.
struct batch_senders {
    std::array<game_connect_manager::batch_sender_fn, static_cast<std::size_t>(batch_family::count)> send;
};
batch_senders& senders() {
    return common_lib::owner::application().get<batch_senders>([] { return std::make_unique<batch_senders>(); });
}
}  // namespace

void game_connect_manager::set_batch_sender(batch_family in_family, batch_sender_fn in_send) {
    senders().send.at(static_cast<std::size_t>(in_family)) = std::move(in_send);
}

// A feature that is not part of this build yet has nothing to send.
void game_connect_manager::send_family(batch_family in_family) {
    if (const batch_sender_fn& send = senders().send.at(static_cast<std::size_t>(in_family))) send();
}

// --- Runs -----------------------------------------------------------------

bool game_connect_manager::send_game_start(const run_stage* in_stage) {
    if (!in_stage) return false;
    const std::int32_t level = request_level(in_stage->level);
    heart::heart_manager& hearts = heart::heart_manager::getInstance();
    // Without a heart no stage starts, the tutorial stages neither.
    if (0 == hearts.heart() && !hearts.is_heart_free_state(level, false)) return false;
    user::user_data& user = user::user_data::getInstance();
    save_data& settings = save_data::getInstance();
    settings.set_total_play_count(settings.total_play_count() + 1);
    if (level != STAGE_SURVIVAL_LV) user.set_play_stage_count_this_session(user.play_stage_count_this_session() + 1);
    // The day's goals count the start whatever the server answers to it.
    using achievement_daily::achievement_daily_enum;
    if (level == STAGE_SURVIVAL_LV)
        achievement_daily::achievement_daily_info_manager::getInstance().add_value(
            achievement_daily_enum::TYPE_PLAY_SURVIVAL, achievement_daily_enum::CONDITION_TYPE_PLAY_SURVIVAL, 1);
    else
        achievement_daily::achievement_daily_info_manager::getInstance().add_value(
            achievement_daily_enum::TYPE_PLAY_STAGE, achievement_daily_enum::CONDITION_TYPE_PLAY_STAGE, 1);
    if (!Session::getInstance().did_login()) return hearts.use_heart_local(level);
    rt::http_form fields;
    fields.add("uid", user.uid());
    fields.add("stage_lv", std::to_string(level));
    fields.add("stage_depth", std::to_string(in_stage->depth));
    fields.add("db_idx", db_idx_text());
    // The server spends the heart once, however often the start is resent;
    // its record is read back afterwards.
    fields.add("unique_str", util::util::make_unique_str());
    send_run_request(
        PacketIDManager::PACKET_GAME_START_REQ, std::move(fields),
        [](const std::vector<std::string>&) { heart::heart_connector_manager::getInstance().send_update_heart_req(); },
        [] { getInstance().on_game_start_given_up(); });
    return true;
}

// The run needs nothing from the start's answer: it goes on, and the
// player may leave it for the map.
void game_connect_manager::on_game_start_given_up() { tell_run_not_sent(true); }

void game_connect_manager::tell_run_not_sent(bool in_back_to_map) {
    Session::getInstance().show_error_popup(util::text_lookup::get("TXT_NETWORK_UNSTABLE"), [in_back_to_map] {
        if (!in_back_to_map) return;
        // A game screen still loading cannot be left: the run then goes on,
        // and its pause popup leads back to the map.
        using common_lib::stage::stage_enum;
        const auto& screens = common_lib::stage::stage_manager::getInstance();
        const auto field = screens->get_stage(stage_enum::ID_FIELD);
        if (stage_enum::ID_FIELD == screens->current_stage_id() && field &&
            common_lib::stage::stage_abstract::COMPLETE_LOAD == field->loading_state())
            game_bus::dispatch_event(EventIDManager::BACK);
    });
}

bool game_connect_manager::send_game_end(std::uint32_t in_world, std::int32_t in_stage_lv, std::uint32_t in_stage_depth,
                                         const logic::game::game_end_data* in_result, std::uint32_t in_is_arrived,
                                         const std::string& in_additional_info, std::int32_t in_duration) {
    if (!in_result) return false;
    const logic::game::game_end_data& result = *in_result;
    // Popups queued by an earlier result are stale; this run's own (a
    // costume level-up from the experience below) queue afresh.
    popup_queue::getInstance().reset();
    // Everything the run books on the device (the gold, a heart, the
    // tutorial's end, the world's and the stage's stars) reaches the disk in
    // one step: a kill can never keep the world's stars and lose the stage's.
    rt::local_store::group booking;
    const std::int32_t level = request_level(in_stage_lv);
    user::user_data& user = user::user_data::getInstance();
    const bool is_online = Session::getInstance().did_login();
    const std::uint32_t stars = result.star_count();
    if (!is_online) user.set_gold(user.gold() + result.total_gold());
    check_stage_clear_first(result.prev_star_count(), stars, level);
    const bool earns_heart = earns_first_three_stars_heart(level, result);
    if (!is_online && earns_heart) heart::heart_manager::getInstance().add_heart_local(1, true);
    add_exp_to_worn_set(result.exp());

    log::log& trace = log::log::getInstance();
    const std::string level_text = std::to_string(level);
    trace.custom_event("stage", "result", level_text, std::to_string(stars), 1, level);
    trace.custom_event("stage", "exp", level_text, "", result.exp(), level);
    trace.custom_event("stage", "gold", level_text, "", result.gold(), level);

    check_tutorial_complete(level, stars);
    // The world's gain is measured against the stage's best before the
    // stage's record is raised.
    if (0 < stars) {
        update_current_world_star(stars);
        update_current_stage_info(score_of(result.total_score()), stars);
    }

    // Sent offline too: the request layer drops it while server use is off.
    rt::http_form fields;
    fields.add("uid", user.uid());
    fields.add("world", std::to_string(in_world));
    fields.add("stage_lv", level_text);
    fields.add("stage_depth", std::to_string(in_stage_depth));
    fields.add("score", util::number_text(result.total_score()));
    fields.add("gold", std::to_string(result.total_gold()));
    fields.add("exp", std::to_string(result.exp()));
    fields.add("star", std::to_string(stars));
    fields.add("dist", std::to_string(result.dist()));
    fields.add("is_arrived", std::to_string(in_is_arrived));
    fields.add("unique_str", util::util::make_unique_str());
    fields.add("additional_info", in_additional_info);
    fields.add("duration", std::to_string(in_duration));
    fields.add("db_idx", db_idx_text());
    // Online, what only the server books (the gold, the heart) waits on the
    // device from the first send until the answer, and the end goes once
    // it is on disk; offline play has booked it all already.
    kept_run_ends& ends = kept_run_ends::getInstance();
    if (is_online)
        // The result form stays and leads back to the map itself.
        ends.keep_and_send(PacketIDManager::PACKET_GAME_END_REQ, std::move(fields),
                           {static_cast<double>(result.total_gold()), earns_heart ? std::int64_t{1} : std::int64_t{0}},
                           [] { tell_run_not_sent(false); });
    else
        ends.send(PacketIDManager::PACKET_GAME_END_REQ, std::move(fields), {});
    booking.commit();
    return true;
}

// The first three-star clear of a stage other than a tutorial stage gives
// a heart, beyond the slots if need be.
bool game_connect_manager::earns_first_three_stars_heart(std::int32_t in_stage_lv,
                                                         const logic::game::game_end_data& in_result) {
    if (heart::heart_manager::getInstance().is_heart_free_state(in_stage_lv, true)) return false;
    if (stage_data::stage_data_manager::getInstance().is_tutorial_stage(in_stage_lv)) return false;
    return 3 == in_result.star_count() && 3 > in_result.prev_star_count();
}

bool game_connect_manager::has_unsent_run_end() { return kept_run_ends::getInstance().any_end(); }

// Online and offline alike: the server keeps its own count. A level it
// gains queues the level-up and, offline, pays it (the set's record does).
void game_connect_manager::add_exp_to_worn_set(std::uint32_t in_exp) {
    if (in_exp < 1) return;
    const std::uint32_t set = dress_room::full_set::full_set_manager::getInstance().current_full_set_index();
    auto& sets = dress_room::full_set::info::full_set_info_manager::getInstance();
    const std::int64_t exp = sets.get_exp(set);
    if (exp < 0) return;
    sets.set_exp(set, exp + in_exp);
}

// Once: the server pays the action reward online, the device offline.
void game_connect_manager::check_tutorial_complete(std::int32_t in_stage_lv, std::uint32_t in_star) {
    if (1 != in_stage_lv || in_star < 1) return;
    help::help_manager& helps = help::help_manager::getInstance();
    if (helps.is_exist(help::help_enum::TYPE_TUTORIAL_COMPLETE)) return;
    helps.push_data(help::help_enum::TYPE_TUTORIAL_COMPLETE, true, true);
    using reward::action_reward::action_reward_enum;
    const auto* row =
        reward::action_reward::action_reward_data_manager::getInstance().get_data(action_reward_enum::TYPE_TUTORIAL_END);
    if (!row) return;
    // The notice waits until the result screens let the queue out.
    popup_queue::getInstance().push(
        popup_queue::TYPE_COMMON_POPUP,
        rt::payload(lang::lang_format::fill(lang::text_of(lang::lang_enum::TXT_TUTORIAL_COMPLETE),
                                            {reward::reward_info_manager::getInstance().get_name(row->reward_type()),
                                             std::to_string(row->reward_count())})));
    if (Session::getInstance().did_login()) {
        reward::connect_manager::getInstance().send_action_reward_take_req(action_reward_enum::TYPE_TUTORIAL_END, false);
        return;
    }
    reward::reward_manager::getInstance().take_reward(row->reward_type(), row->reward_count(), true);
}

bool game_connect_manager::update_current_world_star(std::uint32_t in_star) {
    const auto* stage = stage_data::stage_data_manager::getInstance().current_stage();
    if (!stage || 0 > stage->index()) return false;
    const std::uint32_t recorded =
        stage_data::info::stage_info_manager::getInstance().get_star(static_cast<std::uint32_t>(stage->index()));
    if (in_star <= recorded) return false;
    const auto* world = world::world_manager::getInstance().current_world();
    if (!world || 0 > world->index()) return false;
    world::info::world_info_manager& worlds = world::info::world_info_manager::getInstance();
    auto* record = worlds.get_data(static_cast<std::uint32_t>(world->index()));
    const std::uint32_t total_before = worlds.total_star();
    record->set_star(record->star() + (in_star - recorded));
    dress_room::full_set::full_set_manager::getInstance().check_complete_challenge_star(total_before,
                                                                                        worlds.total_star());
    return true;
}

bool game_connect_manager::update_current_stage_info(std::int32_t in_score, std::uint32_t in_star) {
    const auto* stage = stage_data::stage_data_manager::getInstance().current_stage();
    if (!stage || 0 > stage->index()) return false;
    auto* record = stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(stage->index()));
    record->set_info(in_score, in_star);
    stage_data::save_data::getInstance().save();
    // The friends' ranking of the stage takes the new score under the player.
    if (0 <= record->level())
        score::score_manager::getInstance().update_score(static_cast<std::uint32_t>(record->level()), record->depth(),
                                                         user::user_data::getInstance().uid(),
                                                         static_cast<std::uint32_t>(std::max(in_score, 0)));
    return true;
}

bool game_connect_manager::check_stage_clear_first(std::uint32_t in_prev_star, std::uint32_t in_current_star,
                                                   std::int32_t in_stage_lv) {
    if (in_current_star == 0 || in_prev_star != 0) return false;
    log::log::getInstance().stage_clear(in_stage_lv);
    return true;
}

bool game_connect_manager::send_revival_req(std::uint32_t in_goods_type, bool in_buy_thunder, bool in_buy_bridge,
                                            bool in_buy_firework, std::int32_t in_revival_only_cost) {
    if (!Session::getInstance().did_login()) {
        apply_revival(in_buy_thunder, in_buy_bridge, in_buy_firework);
        return true;
    }
    revival_circle_ = loading::loading_manager::getInstance().show_circle();
    rt::http_form fields;
    fields.add("uid", user::user_data::getInstance().uid());
    fields.add("goods_type", std::to_string(in_goods_type));
    fields.add("need_thunder", in_buy_thunder ? "1" : "0");
    fields.add("need_bridge", in_buy_bridge ? "1" : "0");
    fields.add("need_firework", in_buy_firework ? "1" : "0");
    fields.add("db_idx", db_idx_text());
    fields.add("revival_only_cost", std::to_string(in_revival_only_cost));
    // Kept on every resend, so that the server charges one revival once.
    fields.add("unique_str", util::util::make_unique_str());
    send(PacketIDManager::PACKET_REVIVAL_REQ, std::move(fields),
         [](const std::vector<std::string>& in_answer) { getInstance().on_revival_ans(in_answer); });
    return true;
}

void game_connect_manager::on_revival_ans(const std::vector<std::string>& in_answer) {
    loading::loading_manager::getInstance().hide_circle(revival_circle_);
    // Money and items are fetched again whatever the server said.
    user::user_connect_manager::getInstance().send_my_info_req("revival");
    const answer_reader answer(in_answer);
    const auto thunder = answer.to_int(2);
    const auto bridge = answer.to_int(3);
    const auto firework = answer.to_int(4);
    if (answer.text(1) != "ok" || !thunder || !bridge || !firework) {
        // The server's day decides a free revival: one asked for free on a
        // day whose free revival the server has booked is refused so, and
        // the offer shows its price from then on.
        const bool free_used = answer.text(1) == REVIVAL_FREE_USED;
        if (free_used)
            Session::getInstance().show_error_popup(lang::text_of(lang::lang_enum::TXT_REVIVAL_FREE_USED));
        else
            Session::getInstance().show_error_popup();
        rt::payload refused;
        refused.set("result", false);
        refused.set(KEY_REVIVAL_FREE_USED, free_used);
        raise(EVENT_REVIVAL, std::move(refused));
        return;
    }
    const bool buy_thunder = 1 == *thunder, buy_bridge = 1 == *bridge, buy_firework = 1 == *firework;
    const std::int32_t level = stage_data::stage_data_manager::getInstance().current_stage_lv();
    log::log& trace = log::log::getInstance();
    auto& items = logic::item::item_info_manager::getInstance();
    for (const auto& [bought, item] : {std::pair{buy_thunder, logic::item::item_enum::ITEM_THUNDER},
                                       std::pair{buy_bridge, logic::item::item_enum::ITEM_BRIDGE},
                                       std::pair{buy_firework, logic::item::item_enum::ITEM_FIREWORK}})
        if (bought) trace.custom_event("revival", "buy", items.get_name(item), "", 1, level);
    apply_revival(buy_thunder, buy_bridge, buy_firework);
    if (const auto goods = answer.to_int(5); goods && 0 <= *goods)
        trace.custom_event("revival", "buy",
                           shop::shop_item_data_manager::getInstance().get_name(
                               shop::goods_id{static_cast<std::uint32_t>(*goods)}),
                           "", 1, level);
}

void game_connect_manager::apply_revival(bool in_thunder, bool in_bridge, bool in_firework) {
    // The items bought along are the player's at once, for the run revived.
    auto& shop = shop::shop_connect_manager::getInstance();
    if (in_thunder) shop.buy_ahead_of_time(shop::shop_enum::TYPE_REVIVAL_ITEM_THUNDER, 1);
    if (in_bridge) shop.buy_ahead_of_time(shop::shop_enum::TYPE_REVIVAL_ITEM_BRIDGE, 1);
    if (in_firework) shop.buy_ahead_of_time(shop::shop_enum::TYPE_REVIVAL_ITEM_FIREWORK, 1);
    using achievement::achievement_enum;
    achievement::achievement_manager::getInstance().reserve_value_in_game(achievement_enum::TYPE_USE_REVIVAL,
                                                                          achievement_enum::CONDITION_USE_REVIVAL, 1);
    rt::payload applied;
    applied.set("result", true);
    raise(EVENT_REVIVAL, std::move(applied));
}

// --- Batches --------------------------------------------------------------

void game_connect_manager::reset() {
    // An upload cut off here never closes by itself: its cover goes with it.
    if (sync_.is_open()) hide_data_transfer();
    basic_ = batch_state{};
    sync_ = batch_state{};
}

void game_connect_manager::hide_data_transfer() {
    game_manager::getInstance().hide_popup(POPUP_DATA_TRANSFER);
}

std::optional<game_connect_manager::batch_ticket> game_connect_manager::add_ticket(batch_state& io_batch) {
    if (!io_batch.is_open()) return std::nullopt;
    const batch_ticket ticket = ++next_ticket_;
    io_batch.outstanding.insert(ticket);
    return ticket;
}

std::optional<game_connect_manager::batch_ticket> game_connect_manager::add_send_basic_packet_count() {
    return add_ticket(basic_);
}

bool game_connect_manager::sub_send_basic_packet_count(std::optional<batch_ticket> in_ticket) {
    if (!basic_.is_open()) return false;
    if (!in_ticket || basic_.outstanding.erase(*in_ticket) == 0) return false;
    if (basic_.outstanding.empty()) {
        basic_.is_received = true;
        raise(EVENT_RECEIVED_BASIC_INFO_PACKET);
    }
    return true;
}

bool game_connect_manager::send_sync_req() {
    if (sync_.did_send) return false;
    sync_.did_send = true;
    sync_.is_received = false;
    const Session& session = Session::getInstance();
    if (!session.did_login()) {
        sync_.is_received = true;
        return false;
    }
    drop_other_accounts_records();
    // A first login with nothing played or kept on the device has nothing
    // to send.
    const std::string& uid = user::user_data::getInstance().uid();
    if (session.is_login_first_time() && user::user_data::getInstance().login_count() < 1 && !has_kept_records() &&
        offline_changes::kept_for(uid).empty()) {
        sync_.is_received = true;
        return false;
    }
    settle_kept_records([] { getInstance().decide_sync(); });
    return true;
}

void game_connect_manager::drop_other_accounts_records() {
    // Whenever the account change is found, what a kill kept for a later
    // send names its account, and another account's login settles none of
    // it: its runs, its purchase or card action (the new player would pay
    // for them) are dropped here. What an account played without the
    // server stays kept for that account's own login (offline_changes).
    const std::string& uid = user::user_data::getInstance().uid();
    kept_run_ends::getInstance().drop_other_accounts();
    shop::purchase_in_flight::getInstance().drop_unless_for(uid);
    card::save_data::getInstance().drop_pending_unless_for(uid);
}

bool game_connect_manager::has_kept_records() {
    return kept_run_ends::getInstance().any() || shop::purchase_in_flight::getInstance().kept() ||
           card::save_data::getInstance().pending();
}

void game_connect_manager::settle_kept_records(std::function<void()> in_then) {
    // What a kill kept for a later send goes first, before anything reads
    // the server's record: the runs' ends (each given up after a few tries,
    // so the login goes on), then a purchase, a card reinforce or compose
    // the server may have charged.
    kept_run_ends::getInstance().send_all([then = std::move(in_then)]() mutable {
        shop::shop_connect_manager::settle_in_flight(
            [then = std::move(then)]() mutable { card::card_connect_manager::settle_pending(std::move(then)); });
    });
}

void game_connect_manager::decide_sync() {
    // A logout while the kept records were settled ended this batch.
    if (!sync_.is_open()) return;
    if (Session::getInstance().is_login_first_time()) {
        user::user_data& user = user::user_data::getInstance();
        if (1 <= user.login_count()) user.set_login_count(1);
        run_sync();
        return;
    }
    ask_login_count();
}

void game_connect_manager::ask_login_count() {
    if (!sync_.is_open()) return;
    rt::http_form fields;
    fields.add("uid", user::user_data::getInstance().uid());
    fields.add("db_idx", db_idx_text());
    send(PacketIDManager::PACKET_LOGIN_COUNT_GET_REQ, std::move(fields),
         [](const std::vector<std::string>& in_answer) { getInstance().on_login_count_ans(in_answer); });
}

void game_connect_manager::on_login_count_ans(const std::vector<std::string>& in_answer) {
    if (!sync_.is_open()) return;
    const answer_reader answer(in_answer);
    const std::optional<std::int64_t> server_count =
        answer.to_int_in(1, 0, std::numeric_limits<std::int32_t>::max());
    // A count that cannot be read decides nothing: nothing is sent or
    // taken, the device keeps its record, and the count is asked again
    // once the player has been told.
    if (!server_count) {
        answer_reader::trace_refused(PacketIDManager::PACKET_LOGIN_COUNT_GET_REQ);
        Session::getInstance().show_error_popup(util::text_lookup::get("TXT_NETWORK_UNSTABLE"),
                                                [] { getInstance().ask_login_count(); });
        return;
    }
    // The device counts the server's logins from here on. Whether the
    // device's play goes up is no longer the counts' to say: another device
    // of the player may have logged in fewer times and still have played
    // since. What the device did without the server goes up as its change,
    // whichever count is ahead.
    user::user_data::getInstance().set_login_count(static_cast<std::int32_t>(*server_count));
    run_sync();
}

void game_connect_manager::close_without_upload() {
    sync_.is_received = true;
    raise(EVENT_RECEIVED_SYNC_ANS_PACKET);
}

void game_connect_manager::run_sync() {
    changes_to_send_ = offline_changes::kept_for(user::user_data::getInstance().uid());
    change_refusals_ = 0;
    change_held_back_ = false;
    touched_.clear();
    read_refusals_.clear();
    read_held_back_ = false;
    shortfalls_.clear();
    if (changes_to_send_.empty()) {
        close_without_upload();
        return;
    }
    game_manager::getInstance().show_popup(POPUP_DATA_TRANSFER);
    send_next_change();
}

void game_connect_manager::send_next_change() {
    // A logout while the sync ran ended this batch.
    if (!sync_.is_open()) return;
    if (changes_to_send_.empty()) {
        read_back();
        return;
    }
    const offline_changes::kept& next = changes_to_send_.front();
    rt::http_form fields;
    fields.add("uid", user::user_data::getInstance().uid());
    fields.add("db_idx", db_idx_text());
    // The same key on every send of this change: the server lays it on once.
    fields.add("unique_str", next.key);
    // A text the store kept that is no well-formed UTF-8 goes with its bad
    // bytes replaced rather than not at all.
    fields.add("changes", next.change.dump(-1, ' ', false, offline_changes::json::error_handler_t::replace));
    send(PacketIDManager::PACKET_SYNC_CHANGES_REQ, std::move(fields),
         [key = next.key](const std::vector<std::string>& in_answer) { getInstance().on_change_ans(key, in_answer); });
}

void game_connect_manager::on_change_ans(const std::string& in_key, const std::vector<std::string>& in_answer) {
    if (!sync_.is_open() || changes_to_send_.empty() || changes_to_send_.front().key != in_key) return;
    const answer_reader answer(in_answer);
    if (answer.text(1) != "ok") {
        answer_reader::trace_refused(PacketIDManager::PACKET_SYNC_CHANGES_REQ);
        // Sent again with its key; one the server keeps refusing waits for a
        // later login, and so do the changes after it, in their order.
        if (++change_refusals_ < SYNC_TRIES) {
            send_next_change();
            return;
        }
        change_held_back_ = true;
        changes_to_send_.clear();
        read_back();
        return;
    }
    game_bus::dispatch_event(game_enum::EVENT_DATA_TRANSFER_RECEIVED_PART);
    change_refusals_ = 0;
    for (sync_shortfall& each : sync_shortfall::read(answer, 2)) shortfalls_.push_back(std::move(each));
    for (const record_family family : offline_changes::families_of(changes_to_send_.front().change))
        if (std::find(touched_.begin(), touched_.end(), family) == touched_.end()) touched_.push_back(family);
    // Read back in the families' own order.
    std::sort(touched_.begin(), touched_.end());
    offline_changes::drop(in_key);
    changes_to_send_.erase(changes_to_send_.begin());
    send_next_change();
}

void game_connect_manager::read_back() {
    if (!sync_.is_open()) return;
    offline_changes::begin_reads();
    // One more than the reads, taken back below: answers that come at once
    // cannot finish the reading before every read went out.
    reads_left_ = 1;
    const auto one_read = [] {
        game_connect_manager& batches = getInstance();
        if (0 < batches.reads_left_ && 0 == --batches.reads_left_) batches.on_read_back();
    };
    for (const record_family family : touched_) {
        if (!offline_changes::has_read(family)) continue;
        ++reads_left_;
        offline_changes::read(family, one_read);
    }
    one_read();
}

void game_connect_manager::on_read_back() {
    if (!sync_.is_open()) return;
    game_bus::dispatch_event(game_enum::EVENT_DATA_TRANSFER_RECEIVED_PART);
    // A family whose answer the device refused is asked again; one refused
    // every time keeps the device's own record for now (the server has the
    // change all the same), and the login goes on.
    std::vector<record_family> again;
    for (const record_family family : touched_) {
        if (!offline_changes::has_read(family) || offline_changes::was_taken(family)) continue;
        if (++read_refusals_[family] < SYNC_TRIES) again.push_back(family);
        else read_held_back_ = true;
    }
    if (!again.empty()) {
        touched_ = std::move(again);
        read_back();
        return;
    }
    close_sync();
}

void game_connect_manager::close_sync() {
    // A cover still building hides as soon as it is built.
    hide_data_transfer();
    sync_.is_received = true;
    tell_sync_outcome();
    raise(EVENT_RECEIVED_SYNC_ANS_PACKET);
}

void game_connect_manager::tell_sync_outcome() {
    std::string lines;
    const auto add = [&lines](const std::string& in_line) { lines += (lines.empty() ? "" : "\n") + in_line; };
    if (const std::string named = sync_shortfall::named(shortfalls_); !named.empty())
        add(lang::lang_format::fill(util::text_lookup::get("TXT_SYNC_SHORTFALL"), {named}));
    if (change_held_back_ || read_held_back_) add(util::text_lookup::get("TXT_SYNC_HELD_BACK"));
    if (!lines.empty()) Session::getInstance().show_error_popup(lines);
}

bool game_connect_manager::send_basic_info_req() {
    if (basic_.did_send) return false;
    basic_.did_send = true;
    basic_.is_received = false;
    if (!Session::getInstance().did_login()) {
        send_family(batch_family::basic_friends);
        basic_.is_received = true;
        return false;
    }
    user::user_connect_manager& user_requests = user::user_connect_manager::getInstance();
    send_family(batch_family::basic_heart);
    send_family(batch_family::basic_item);
    send_family(batch_family::basic_friends);
    send_family(batch_family::basic_dress);
    send_family(batch_family::basic_help);
    send_family(batch_family::basic_card);
    user_requests.send_get_did_purchase_req();
    send_family(batch_family::basic_world);
    send_family(batch_family::basic_stage);
    user_requests.send_get_my_name_req();
    user_requests.send_get_total_play_count_req();
    user_requests.send_get_total_survival_score_req();
    user_requests.send_get_option_info_req();
    send_family(batch_family::basic_achievement_daily);
    send_family(batch_family::basic_achievement);
    send_family(batch_family::basic_share_img);
    return true;
}

bool game_connect_manager::send_overall_info_req() {
    send_family(batch_family::overall_goods);
    send_family(batch_family::overall_event);
    send_family(batch_family::overall_action_reward);
    send_family(batch_family::overall_stage_reward);
    send_family(batch_family::overall_invite);
    return true;
}

}  // namespace logic::game
