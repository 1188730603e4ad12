/*
 * Decides which package offers are due at login and after a run, counts them as shown, and queues
 * them for display. Counters live in package_info_manager; this class holds the last day seen and
 * the queue, and only the day is stored. A check changes the counters, fills the queue, saves once
 * and opens the first popup; each further call of show_popup_using_ready_queue opens the next. The
 * stored data must be loaded before refresh_today compares the day.
 */
#include "logic/shop/package_manager.h"

#include <memory>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/log/log.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_info/save_data.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/user/user_data.h"
#include "runtime/core/clock.h"
#include "runtime/core/loop.h"

namespace logic::shop {

namespace {
using package_info::package_info_manager;
constexpr const char* TAG = "package_manager";
constexpr const char* KEY_YEAR = "y";
constexpr const char* KEY_MONTH = "m";
constexpr const char* KEY_DATE = "d";
// Consecutive failed runs of one stage from which the VIP offer is due.
constexpr std::uint32_t VIP_FAIL_COUNT = 5;

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }

double number_or_zero(const package_manager::json& in_obj, const char* in_key) {
    const auto found = in_obj.find(in_key);
    return in_obj.end() != found && found->is_number() ? found->get<double>() : 0;
}
}  // namespace

package_manager& package_manager::getInstance() {
    return common_lib::owner::account().get<package_manager>([] { return std::make_unique<package_manager>(guard{}); });
}

bool package_manager::refresh_today() {
    const rt::local_date today = rt::to_local(rt::loop::current().time().wall_ms());
    const double year = today.year;
    // The stored month is one above the clock's value; storing and comparing must use the same
    // form, or every start would count as a new day.
    const double month = today.month + 1;
    const double date = today.day;
    // Any difference counts, a clock set back included. Whole numbers this small are exact in a
    // double, so equality is reliable.
    if (year == today_year_ && month == today_month_ && date == today_date_) return true;
    today_year_ = year;
    today_month_ = month;
    today_date_ = date;
    package_info_manager::getInstance().reset_today();
    // The save reads the day back from the members set above, so they must hold the new date by
    // now; day and cleared counters then go out in one object.
    package_info::save_data::getInstance().save();
    return true;
}

// An offer whose price is real money is not made where the build cannot
// sell for it: its buy button could only fail.
bool package_manager::is_enable_purchase(std::int32_t in_type) const {
    const package_info::package_info* info = package_info_manager::getInstance().get_info(in_type);
    if (!info) return false;
    if (shop_manager::getInstance().is_unsellable(info->goods_type())) return false;
    // With a limit of 1, a count of 1 closes the offer for good; a limit of 0 or below skips the
    // check.
    if (0 < info->purchase_enable_count() && info->purchase_count() >= info->purchase_enable_count()) return false;
    if (0 < info->purchase_enable_today_count() && info->purchase_today_count() >= info->purchase_enable_today_count())
        return false;
    return true;
}

bool package_manager::is_enable_show(std::int32_t in_type) const {
    const package_info::package_info* info = package_info_manager::getInstance().get_info(in_type);
    if (!info) return false;
    // The VIP offer, with a limit of 3, passes at 0, 1 and 2 shows and fails at 3.
    return !(0 < info->show_enable_today_count() && info->show_today_count() >= info->show_enable_today_count());
}

// The order of the tests matters: limits bind every offer, the fail-count and no-heart cases come
// next and ignore the play-count flag, and the run counts come last. The premium card offer has
// neither a run count nor a special case, so it is never due here.
bool package_manager::qualifies_after_game(std::int32_t in_type, std::int64_t in_total_runs,
                                           std::int64_t in_stage_runs) const {
    const package_info::package_info* info = package_info_manager::getInstance().get_info(in_type);
    if (!info) return false;
    trace("offer " + std::to_string(in_type));
    if (!is_enable_purchase(in_type) || !is_enable_show(in_type)) {
        trace("offer " + std::to_string(in_type) + " cannot be bought or shown any more today");
        return false;
    }
    // Placed before the flag test, so the VIP offer can return on further failures the same day
    // until its 3 shows are used up.
    if (package_enum::TYPE_VIP == in_type &&
        VIP_FAIL_COUNT <= stage_data::info::fail_info_manager::getInstance().fail_count()) {
        trace("offer 1 for the fail count");
        return true;
    }
    if (package_enum::TYPE_HEART == in_type && 0 == heart::heart_manager::getInstance().heart()) {
        trace("offer 2 for no hearts");
        return true;
    }
    // Stage runs start again with the process, so without the flag a restart would make the heart
    // offer due at 5 runs a second time that day.
    if (info->did_show_today_using_play_count()) {
        trace("offer " + std::to_string(in_type) + " was shown today by play count");
        return false;
    }
    // Equality, not "at least": the first offer is due at run 20 exactly, and if it is blocked
    // then, run 21 does not make up for it.
    if (0 < info->total_play_count_to_show() && info->total_play_count_to_show() == in_total_runs) return true;
    return 0 < info->play_stage_count_to_show() && info->play_stage_count_to_show() == in_stage_runs;
}

bool package_manager::check_show_popup_when_game() {
    const std::int64_t total_runs = logic::game::save_data::getInstance().total_play_count();
    const std::int64_t stage_runs = user::user_data::getInstance().play_stage_count_this_session();
    package_info_manager& offers = package_info_manager::getInstance();
    bool any = false;
    for (std::int32_t type = package_enum::TYPE_START; type < package_enum::TYPE_END; ++type) {
        if (!qualifies_after_game(type, total_runs, stage_runs)) continue;
        package_info::package_info* info = offers.get_info(type);
        // Counted when queued, not when its popup opens. The setter is used because
        // add_show_today_count would save for each offer; here one save after the loop covers them
        // all.
        info->set_show_today_count(info->show_today_count() + 1);
        // Set whatever made the offer due, so a VIP offer shown for failures is not shown again
        // that day for reaching 50 runs.
        info->set_did_show_today_using_play_count(true);
        push_show_ready_queue(type);
        any = true;
    }
    if (!any) return false;
    // Saved before the popup opens, so the show still counts if the game ends while it is up.
    package_info::save_data::getInstance().save();
    show_popup_using_ready_queue();
    return true;
}

// Leaves the play-count flag alone, so the item offer can still come up after 6 stage runs the
// same day; both ways share its limit of 2 shows. A false answer touches neither the queue nor the
// event.
bool package_manager::check_show_popup_when_login() {
    package_info::package_info* info = package_info_manager::getInstance().get_info(package_enum::TYPE_ITEM);
    if (!info) return false;
    if (!is_enable_purchase(package_enum::TYPE_ITEM) || !is_enable_show(package_enum::TYPE_ITEM)) return false;
    info->set_show_today_count(info->show_today_count() + 1);
    push_show_ready_queue(package_enum::TYPE_ITEM);
    package_info::save_data::getInstance().save();
    show_popup_using_ready_queue();
    return true;
}

bool package_manager::push_show_ready_queue(std::int32_t in_type) {
    trace("queued offer " + std::to_string(in_type));
    show_ready_queue_.push_back(in_type);
    return true;
}

// Opens at most one popup per call, so it must be called again for the next offer: with two
// queued, the calls answer true, true, then false with the event.
bool package_manager::show_popup_using_ready_queue() {
    logic::game::game_manager& game = logic::game::game_manager::getInstance();
    while (!show_ready_queue_.empty()) {
        const std::int32_t type = show_ready_queue_.front();
        // Taken off before the popup opens, so a call made from within show_popup would go on with
        // the next offer.
        show_ready_queue_.pop_front();
        const std::int32_t kind = package_info_manager::getInstance().popup_type(type);
        // push_show_ready_queue accepts any number; a type that is no offer has no popup and is
        // dropped here, so it cannot block those behind it.
        if (kind < 0) continue;
        game.show_popup(static_cast<unsigned>(kind));
        return true;
    }
    game.dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    return false;
}

package_manager::json package_manager::save() const {
    json object = json::object();
    object[KEY_YEAR] = today_year_;
    object[KEY_MONTH] = today_month_;
    object[KEY_DATE] = today_date_;
    return object;
}

// Data that is no object leaves the day as it was; otherwise all three parts are replaced, even if
// some are missing.
bool package_manager::load(const json& in_obj) {
    if (!in_obj.is_object()) return false;
    today_year_ = number_or_zero(in_obj, KEY_YEAR);
    today_month_ = number_or_zero(in_obj, KEY_MONTH);
    today_date_ = number_or_zero(in_obj, KEY_DATE);
    return true;
}

}  // namespace logic::shop
