/*
 * Keeps the player's chosen and highest opened survival level and handles what depends on them:
 * opening, buying, run bonuses and entry into the survival stage. Progress is tested against the
 * level table; a level earned offline opens at once, while online it goes out as a request through
 * connect_manager. Opening a level also chooses it, saves both numbers through save_data and
 * raises refresh_event. The table must be loaded first, since without rows no level opens by
 * progress and every bonus is 0. Entering online first waits for the season's end time.
 */
#include "logic/survival/survival_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/save_data.h"
#include "logic/survival/survival_my_info.h"
#include "logic/user/user_data.h"
#include "runtime/io/local_store.h"

namespace logic::survival {

namespace {

// Level 1 is open from the start, so levels from 2 up are the ones to be gained.
constexpr std::uint32_t FIRST_BOUGHT_LEVEL = 2;

bool is_stage_cleared(std::uint32_t in_stage_level) {
    return stage_data::info::stage_info_manager::getInstance().is_clear_stage(in_stage_level, 0);
}

std::string level_picture(const char* in_folder, std::uint32_t in_level, const char* in_extension) {
    // Numbers outside 2 to 8 fall back to the picture of level 1, so 0 and 9 both give lv1.
    const std::uint32_t level =
        FIRST_BOUGHT_LEVEL <= in_level && in_level <= survival_enum::MAX_LEVEL ? in_level : 1;
    return enums::IMG_BASE_PATH + in_folder + "lv" + std::to_string(level) + in_extension;
}

}  // namespace

survival_manager& survival_manager::getInstance() {
    return common_lib::owner::application().get<survival_manager>(
        [] { return std::unique_ptr<survival_manager>(new survival_manager(guard{})); });
}

void survival_manager::set_current_level(std::uint32_t in_level) {
    // Must be set before the save, which reads it back through current_level(). The level is not
    // checked against enable_level_ here.
    current_level_ = in_level;
    save_data::getInstance().save();
    raise(refresh_event{});
}

void survival_manager::set_did_send_get_packet(bool in_value) {
    if (did_send_get_packet_ == in_value) return;
    did_send_get_packet_ = in_value;
    // Runs only on the change from false to true, picking up a check that check_open_level held
    // back while the flag was unset.
    if (did_send_get_packet_) check_open_level();
}

bool survival_manager::load_level_info(std::uint32_t in_current, std::uint32_t in_enable) {
    current_level_ = in_current;
    enable_level_ = in_enable;
    return true;
}

bool survival_manager::reset() {
    current_level_ = enable_level_ = 1;
    remain_time_ = survival_enum::NOT_INIT_REMAIN_TIME;
    current_session_play_count_ = 0;
    // Without this, an end-time answer still under way could enter the stage after the reset.
    stop_enter_wait();
    save_data::getInstance().save();
    return true;
}

bool survival_manager::can_open_level(std::uint32_t in_level) const {
    const survival_data* row = local_data::getInstance().get_data_using_level(in_level);
    // A level without a row cannot open, which also ends the search in check_open_level after the
    // table's last level.
    return row && survival_my_info::getInstance().best_score() >= row->unlock_survival_score() &&
           is_stage_cleared(row->unlock_stage());
}

bool survival_manager::check_open_level() {
    const bool online = Session::getInstance().did_login();
    if (online && !did_send_get_packet_) return false;
    // Climbs one level at a time and stops at the first unmet one. With 2 opened, 3 and 4 met and
    // 5 unmet, the result is 4, even if 6 is met.
    std::uint32_t highest = enable_level_;
    while (can_open_level(highest + 1)) ++highest;
    if (highest == enable_level_) return false;
    if (!online) return open_level(highest);
    // Online nothing changes here yet; true only says that a level was found and the request was
    // handed over.
    connect_manager::getInstance().send_open_level_req(highest);
    return true;
}

bool survival_manager::open_level(std::uint32_t in_level) {
    // Only a lower level is refused. The level already opened passes, is chosen again and shows
    // its popup again.
    if (in_level < enable_level_) return false;
    // Raised before set_current_level, whose save writes both numbers; the other order would store
    // a chosen level above the opened one.
    enable_level_ = in_level;
    set_current_level(in_level);
    show_set_level_popup(in_level, true);
    raise(refresh_event{});
    return true;
}

bool survival_manager::show_set_level_popup(std::uint32_t in_level, bool in_is_open) {
    game::game_manager::getInstance().show_popup(
        POPUP_SURVIVAL_NEW_LEVEL, rt::payload(rt::payload_record{{"level", in_level}, {"is_open", in_is_open}}));
    return true;
}

// Null when the table has no row for the chosen level; the calc_current_level functions below turn
// that into 0, the same as no effect.
const survival_data* survival_manager::current_row() const {
    return local_data::getInstance().get_data_using_level(current_level_);
}

std::uint32_t survival_manager::calc_current_level_score_add() const {
    const survival_data* row = current_row();
    return row ? row->effect_score() : 0;
}

std::uint32_t survival_manager::calc_current_level_gold_add() const {
    const survival_data* row = current_row();
    return row ? row->effect_gold() : 0;
}

std::uint32_t survival_manager::calc_current_level_dash_distance() const {
    const survival_data* row = current_row();
    return row ? row->effect_dash_distance() : 0;
}

std::uint32_t survival_manager::calc_current_level_fever_time() const {
    const survival_data* row = current_row();
    return row ? row->effect_fever_time() : 0;
}

// Texts come in a fixed order of score, fever time, start dash and gold, with zero effects left
// out. A row with score 10 and gold 5 gives two texts, and a null row gives none.
std::vector<std::string> survival_manager::make_effect_str_vec(const survival_data* in_row) {
    std::vector<std::string> texts;
    if (!in_row) return texts;
    using lang::lang_enum;
    const std::pair<std::int32_t, std::uint32_t> effects[] = {
        {lang_enum::TXT_SURVIVAL_EFFECT_SCORE, in_row->effect_score()},
        {lang_enum::TXT_SURVIVAL_EFFECT_FEVER_TIME, in_row->effect_fever_time()},
        {lang_enum::TXT_SURVIVAL_EFFECT_START_DASH, in_row->effect_dash_distance()},
        {lang_enum::TXT_SURVIVAL_EFFECT_GOLD, in_row->effect_gold()},
    };
    for (const auto& [text, value] : effects)
        if (0 != value) texts.push_back(lang::lang_format::fill(lang::text_of(text), {std::to_string(value)}));
    return texts;
}

shop::cost_data survival_manager::calc_buy_level_cost(std::uint32_t in_level) const {
    double cost = 0;
    double paid = 0;
    const shop::shop_manager& shop = shop::shop_manager::getInstance();
    // Sums each level still closed up to the wanted one: with 3 opened, buying 5 adds the prices
    // of 4 and 5. A level already opened costs 0.
    for (std::uint32_t level = enable_level_ + 1; level <= in_level; ++level) {
        const shop::goods_id goods = shop::shop_enum::convert_shop_survival_lv_index(level);
        if (shop::shop_enum::TYPE_NONE == goods) continue;
        const std::optional<shop::cost_data> price = shop.calc_product_cost_info(goods);
        // Levels without goods or without a price add nothing to either sum.
        if (!price) continue;
        cost += price->cost();
        paid += price->price();
    }
    // A sale percent only when something is off, so price() is what is paid.
    const std::uint32_t sale_offset =
        paid < cost ? std::clamp<std::uint32_t>(static_cast<std::uint32_t>((cost - paid) * 100 / cost), 1, 100) : 0;
    return shop::cost_data(shop::shop_enum::PAY_TYPE_RUBY, 0, 0, 0, 0, cost, paid, sale_offset);
}

bool survival_manager::buy_level_local(std::uint32_t in_level) {
    // Taken before open_level raises enable_level_, because the sum starts from that level.
    const double price = calc_buy_level_cost(in_level).price();
    user::user_data& user = user::user_data::getInstance();
    if (user.ruby() < price) {
        // Too few rubies change nothing; the failure is announced through connect_manager's event.
        connect_manager::getInstance().dispatch_fail_buy_level();
        return false;
    }
    {
        // The rubies and the level reach the disk together or not at all.
        rt::local_store::group both;
        user.set_ruby(user.ruby() - price);
        open_level(in_level);
    }
    game::game_manager::getInstance().hide_popup(POPUP_SURVIVAL_LEVEL_DETAIL);
    return true;
}

// The wait for the season's end time shows the loading circle, which keeps
// the map's touches off. A stage started meanwhile all the same (by a
// story, or a screen above the circle) ends the wait: the answer then has
// no entry to make, and must not make the survival stage current under it.
bool survival_manager::check_enter() {
    // Offline there is no season end to ask for, so the stage starts directly.
    if (!Session::getInstance().did_login()) return enter();
    connect_manager& link = connect_manager::getInstance();
    // The listeners are set up before the request goes out, so even an immediate answer finds
    // them.
    enter_wait_ = link.on<connect_manager::refresh_remain_time_event>(
        [this](const connect_manager::refresh_remain_time_event&) {
            stop_enter_wait();
            // Less than one minute left counts as a season being reset, and so does the start
            // value of -9999.
            if (remain_time_ < 1) {
                show_reset_league_popup({});
            } else {
                enter();
            }
        });
    enter_refused_ = link.on<connect_manager::fail_end_time_event>(
        [this](const connect_manager::fail_end_time_event&) { stop_enter_wait(); });
    enter_overtaken_ = game::game_bus::getInstance().add_listener(game::game_enum::EVENT_START,
                                                                 [this](rt::event&) { stop_enter_wait(); });
    // A second call during a wait keeps the circle already shown.
    if (!enter_circle_.active()) enter_circle_ = loading::loading_manager::getInstance().show_circle();
    // When the request is not sent, no answer would end the wait and the circle would stay up.
    if (!link.send_get_end_time_req()) stop_enter_wait();
    return true;
}

// Ends the wait in all its parts at once: the three listeners and the circle. Every way out of
// check_enter's wait comes through here, and so does reset.
void survival_manager::stop_enter_wait() {
    enter_wait_.reset();
    enter_refused_.reset();
    enter_overtaken_.reset();
    enter_circle_.release();
}

bool survival_manager::enter() {
    const std::int32_t index = stage_data::local_data::getInstance().survival_mode_index();
    // A negative index means there is no survival stage. It is tested before the cast, which would
    // turn -1 into 4294967295.
    stage_data::data::stage_data* stage =
        0 > index ? nullptr : stage_data::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(index));
    if (!stage) return false;
    // Set before the start event, so that listeners to it find the survival stage already current.
    stage_data::stage_data_manager::getInstance().set_current_stage(stage);
    game::game_bus::dispatch_event(game::game_enum::EVENT_START);
    return true;
}

bool survival_manager::show_reset_league_popup(std::function<void()> in_callback) {
    rt::payload callback;
    // The function is wrapped because popup data travels as a payload; without a function the
    // payload stays empty.
    if (in_callback) callback = rt::payload(rt::payload_callable([fn = std::move(in_callback)](const rt::payload&) {
        fn();
        return rt::payload();
    }));
    game::game_manager::getInstance().show_popup(
        POPUP_SURVIVAL_COMMON,
        rt::payload(rt::payload_record{{"str", lang::text_of(lang::lang_enum::TXT_SURVIVAL_RESETTING_LEAGUE)},
                                       {"callback", std::move(callback)}}));
    return true;
}

bool survival_manager::check_show_first_open() {
    help::help_manager& helps = help::help_manager::getInstance();
    // Either help entry being present means the opening was already shown or is no longer needed.
    if (helps.is_exist(help::help_enum::TYPE_CLICK_SURVIVAL_ICON) || helps.is_exist(help::help_enum::TYPE_OPEN_SURVIVAL_MODE))
        return false;
    const reward::reward_data* opening =
        reward::local_data::getInstance().get_data_using_type(reward::reward_enum::TYPE_OPEN_SURVIVAL_MODE);
    if (!opening || !is_stage_cleared(opening->stage_lv())) return false;
    // Recorded before the popup, so the next call finds the entry and does not announce the mode
    // twice.
    helps.push_data(help::help_enum::TYPE_OPEN_SURVIVAL_MODE, true, true);
    game::game_manager::getInstance().show_popup(
        POPUP_SURVIVAL_COMMON, rt::payload(rt::payload_record{{"str", lang::text_of(lang::lang_enum::TXT_SURVIVAL_MODE_OPEN)},
                                                              {"callback", rt::payload()}}));
    return true;
}

// In whole numbers: rank x 100 / users, so 29 of 100 is the top 29 %.
std::uint32_t survival_manager::calc_percent(std::uint32_t in_rank, std::uint32_t in_users) {
    // 0 stands for no rank or no users, apart from real ranks, which give at least 1. Passed to
    // calc_league, that 0 would count as league S.
    if (0 == in_rank || 0 == in_users) return 0;
    // Widened to 64 bits because rank x 100 leaves 32 bits from a rank of about 43 million.
    const std::uint64_t percent = static_cast<std::uint64_t>(in_rank) * 100 / in_users;
    // Rank 1 of 1000 divides to 0 and is lifted to 1; a rank above the user count is held at 100.
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(percent, 1, 100));
}

std::string survival_manager::get_icon_filename(std::uint32_t in_level) {
    return level_picture("popups/survival_level/img/", in_level, ".png");
}

std::string survival_manager::get_filename(std::uint32_t in_level) {
    return level_picture("popups/survival_level_detail/img/", in_level, ".jpg");
}

}  // namespace logic::survival
