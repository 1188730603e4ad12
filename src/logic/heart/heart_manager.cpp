#include "logic/heart/heart_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util.h"
#include "logic/util/util_time.h"

namespace logic::heart {

namespace {

std::uint32_t clamp_count(std::int64_t in_count) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(in_count, 0, std::numeric_limits<std::uint32_t>::max()));
}

// Differences of the device clock count in whole seconds, cut toward zero.
std::int64_t whole_seconds(double in_seconds) { return static_cast<std::int64_t>(std::trunc(in_seconds)); }

}  // namespace

heart_manager::heart_manager(guard) {
    timer_.set_handler([this] { on_tick(); });
}

heart_manager& heart_manager::getInstance() {
    return common_lib::owner::account().get<heart_manager>(
        [] { return std::unique_ptr<heart_manager>(new heart_manager(guard{})); });
}

double heart_manager::now() { return game::game_manager::getInstance().current_date_sec(); }

rt::subscription heart_manager::listen_refresh(std::function<void(const rt::payload&)> in_fn) {
    return add_listener(EVENT_REFRESH, [fn = std::move(in_fn)](rt::event& in_event) { fn(in_event.data); });
}

std::string heart_manager::time_text(std::int64_t in_seconds) {
    const std::optional<util::time_data> split = util::util_time::time_to_str(static_cast<double>(in_seconds));
    if (!split) return "";
    const std::int64_t hours = static_cast<std::int64_t>(split->day()) * 24 + split->hour();
    std::string text = util::util_time::num_to_str(static_cast<double>(split->min())) + ":" +
                       util::util_time::num_to_str(static_cast<double>(split->sec()));
    if (0 < hours) text = util::util_time::num_to_str(static_cast<double>(hours)) + ":" + text;
    return text;
}

void heart_manager::dispatch_heart_info() {
    rt::payload record(rt::payload_record{
        {"heart", heart_},
        {"max_heart", max_heart_},
        {"time", time_text(remain_time_)},
        {"unlimited_time", is_using_unlimited_ ? time_text(remain_unlimited_time_) : std::string()}});
    common_lib::event::common_event event(EVENT_REFRESH, std::move(record));
    dispatch(event);
}

void heart_manager::dispatch_heart_noti_cancel() {
    game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_PHONE_NOTI_CANCEL);
}

bool heart_manager::set_info(std::uint32_t in_count, std::uint32_t in_max_count, std::int64_t in_time,
                             std::int64_t in_unlimited_time) {
    heart_ = in_count;
    max_heart_ = in_max_count;
    remain_unlimited_time_ = in_unlimited_time;
    if (0 < in_unlimited_time) {
        // The period is the server's: nothing of it is stored.
        is_using_unlimited_ = true;
        dispatch_heart_info();
        timer_.start();
        dispatch_heart_noti_cancel();
        return true;
    }
    is_using_unlimited_ = false;
    if (in_count >= max_heart_) {
        timer_.stop();
        dispatch_heart_info();
        last_updated_ = -1;
        save_data::getInstance().save();
        dispatch_heart_noti_cancel();
        return false;
    }
    if (MAX_TIME < in_time) {
        // The regeneration point is more than one heart old: the record is
        // worked out again (offline at once) before anything shows it.
        heart_connector_manager::getInstance().send_update_heart_req();
        return false;
    }
    remain_time_ = MAX_TIME - in_time;
    dispatch_heart_info();
    timer_.start();
    save_data::getInstance().save();
    dispatch_heart_refill_noti();
    return true;
}

void heart_manager::on_tick() {
    if (!is_using_unlimited_) follow_clock_back(now(), true);
    std::int64_t& remain = is_using_unlimited_ ? remain_unlimited_time_ : remain_time_;
    --remain;
    if (0 > remain) {
        remain = 0;
        is_using_unlimited_ = false;
        timer_.stop();
        heart_connector_manager::getInstance().send_update_heart_req();
    }
    dispatch_heart_info();
}

bool heart_manager::update_heart_local() {
    if (heart_ >= max_heart_) {
        set_info(heart_, max_heart_, 0, -1);
        return true;
    }
    const double current = now();
    // A record that was full, or never had a point, regenerates from now,
    // as a stored one does: counting from the -1 of "full" would fill the
    // hearts at once.
    if (1 > last_updated_) last_updated_ = current;
    follow_clock_back(current, false);
    const std::int64_t elapsed = whole_seconds(current - last_updated_);
    const std::int64_t gained = elapsed / MAX_TIME;
    if (0 < gained) {
        heart_ = clamp_count(std::min<std::int64_t>(static_cast<std::int64_t>(heart_) + gained, max_heart_));
        // The rest of the period is dropped: the next heart is a whole
        // period from now.
        last_updated_ = current;
    }
    set_info(heart_, max_heart_, elapsed, -1);
    return true;
}

// A device clock set back behind the regeneration point would make the
// next heart wait as long as the clock went back (a day back: 24:10:00 on
// the timer): the point follows the clock instead, keeping the countdown
// that shows while it ticks, and a whole period from now otherwise. Going
// back brings no heart, and a refill never waits longer than its period.
void heart_manager::follow_clock_back(double in_now, bool in_ticking) {
    if (last_updated_ <= in_now) return;
    const std::int64_t shown = std::clamp<std::int64_t>(remain_time_, 0, MAX_TIME);
    last_updated_ = in_ticking ? in_now - static_cast<double>(MAX_TIME - shown) : in_now;
}

bool heart_manager::use_heart_local(std::int32_t in_stage_lv) {
    if (is_heart_free_state(in_stage_lv, false)) return true;
    if (stage_data::stage_data_manager::getInstance().is_tutorial_stage(in_stage_lv)) return true;
    if (0 == heart_) return false;
    const double current = now();
    // Regeneration starts when the record leaves the full state.
    if (heart_ >= max_heart_) last_updated_ = current;
    follow_clock_back(current, false);
    set_info(heart_ - 1, max_heart_, whole_seconds(current - last_updated_), -1);
    return true;
}

bool heart_manager::add_heart_local(std::uint32_t in_count, bool in_enable_surpass_max) {
    std::int64_t sum = static_cast<std::int64_t>(heart_) + in_count;
    if (!in_enable_surpass_max) sum = std::min<std::int64_t>(sum, max_heart_);
    set_info(clamp_count(sum), max_heart_, 0, -1);
    update_heart_local();
    return true;
}

bool heart_manager::set_heart_full_local() {
    if (heart_ > max_heart_) return false;
    add_heart_local(max_heart_, false);
    return true;
}

bool heart_manager::show_send_heart_to_friend_popup(const std::string& in_name, std::function<void()> in_on_confirm) {
    if (!in_on_confirm) return false;
    rt::payload_callable callback = [fn = std::move(in_on_confirm)](const rt::payload&) {
        fn();
        return rt::payload();
    };
    const std::string desc =
        lang::lang_format::fill(lang::text_of(lang::lang_enum::TXT_HEART_SEND), {util::util::set_reduce_str(in_name)});
    game::game_manager::getInstance().show_popup(
        POPUP_COMMON_CONFIRM, rt::payload(rt::payload_record{{"btn_str", lang::text_of(lang::lang_enum::TXT_CONFIRM)},
                                                             {"desc", desc},
                                                             {"callback", std::move(callback)}}));
    return true;
}

bool heart_manager::add_slot_local() {
    if (MAX_SLOT <= max_heart_) return false;
    ++max_heart_;
    set_heart_full_local();
    return true;
}

bool heart_manager::set_info_by_save_data(std::uint32_t in_count, std::uint32_t in_max_count, std::int64_t in_time) {
    heart_ = in_count;
    max_heart_ = in_max_count;
    last_updated_ = in_time;
    return true;
}

bool heart_manager::reset() {
    heart_ = START_HEART;
    max_heart_ = START_HEART;
    last_updated_ = now();
    return true;
}

void heart_manager::dispatch_heart_refill_noti() {
    if (!user::user_data::getInstance().is_enable_push()) {
        dispatch_heart_noti_cancel();
        return;
    }
    // Until every slot is full again, and twenty minutes more.
    const std::int64_t hearts_to_come = static_cast<std::int64_t>(max_heart_) - (static_cast<std::int64_t>(heart_) + 1);
    const std::int64_t sec = std::max<std::int64_t>(0, hearts_to_come * MAX_TIME + remain_time_ + NOTI_DELAY_SEC);
    const bool is_ios = enums::is_ios();
    const std::string full = util::text_lookup::get("TXT_MSG_HEART_FULL");
    rt::payload notice(rt::payload_record{{"title", is_ios ? full : util::text_lookup::get("TXT_MSG_TITLE")},
                                          {"msg", is_ios ? std::string() : full},
                                          {"sec", static_cast<std::uint64_t>(sec)}});
    game::game_manager::getInstance().dispatch_event(game::game_enum::EVENT_PHONE_NOTI, std::move(notice));
}

}  // namespace logic::heart
