/*
 * Turns game happenings into records on the bus and, for money and custom events, a matching trace
 * line. The public methods check or adjust their input and then go through raise, the one place
 * that touches the bus. Gold and ruby share check_money, which compares the balance before and
 * after and reports the difference as either an acquisition or a consumption, with a positive
 * amount in both cases.
 */
#include "logic/log/log.h"

#include <cmath>
#include <limits>
#include <memory>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/log/log_enum.h"
#include "logic/util/number_text.h"
#include "runtime/device/device_log.h"

namespace logic::log {
namespace {

using logic::game::game_enum;

// Levels below 1 stand for survival mode: 0 becomes 9999, while 5 stays 5.
std::int32_t record_level(std::int32_t in_level) { return 1 > in_level ? log::SURVIVAL_LEVEL : in_level; }

// The amount cut to a 32-bit whole number; amounts beyond its range stop
// at its ends instead of wrapping.
std::int32_t cut_amount(double in_amount) {
    constexpr double MAX = std::numeric_limits<std::int32_t>::max();
    // The bound is applied before the cast, since converting a double outside the target's range
    // is undefined. An amount of 2.9 gives 2, and 3000000000 gives 2147483647.
    return static_cast<std::int32_t>(std::trunc(std::fmin(in_amount, MAX)));
}

}  // namespace

log& log::getInstance() {
    return common_lib::owner::application().get<log>([] { return std::unique_ptr<log>(new log()); });
}

void log::print_trace(const std::string& in_tag, const std::string& in_text) const {
    if (!conf::is_debug()) return;
    rt::device_log::write("[" + in_tag + "]" + in_text);
}

void log::raise(const char* in_event_name, rt::payload_record in_record) {
    // Callers do not learn of this exit: their true means the input was accepted, not that a
    // record went out.
    if (!bus_) return;
    // The record is nested one level down, so a listener finds the fields under "data" and not at
    // the top of the payload.
    common_lib::event::common_event record(in_event_name, rt::payload_record{{"data", std::move(in_record)}});
    bus_->dispatch(record);
}

bool log::tracker(const std::string& in_category, const std::string& in_action, const std::string& in_label,
                  std::int32_t in_value) {
    // The label may be empty and the value is not checked; the default of -1 is recorded as it
    // stands.
    if (in_category.empty() || in_action.empty()) return false;
    raise(game_enum::EVENT_TRACKER,
          {{"category", in_category}, {"action", in_action}, {"label", in_label}, {"value", in_value}});
    return true;
}

bool log::stage_clear(std::int32_t in_level) {
    // Here a level below 1 is refused, whereas the money and custom events turn it into the
    // survival level.
    if (1 > in_level) return false;
    raise(game_enum::EVENT_TRACKER_STAGE_CLEAR, {{"level", in_level}});
    return true;
}

bool log::check_gold(const std::string& in_usage, double in_prev, double in_current, std::int32_t in_level) {
    return check_money(log_enum::MONEY_TYPE_GOLD, in_usage, in_prev, in_current, in_level);
}

bool log::check_ruby(const std::string& in_usage, double in_prev, double in_current, std::int32_t in_level) {
    return check_money(log_enum::MONEY_TYPE_RUBY, in_usage, in_prev, in_current, in_level);
}

bool log::check_money(const char* in_money_type, const std::string& in_usage, double in_prev, double in_current,
                      std::int32_t in_level) {
    // The "undefined" usage is a plain refresh, so a changed balance is not recorded for it.
    if (in_usage.empty() || in_usage == log_enum::MONEY_USAGE_NONE) return false;
    const double difference = in_current - in_prev;
    // NaN needs its own test because it compares unequal to 0. It would otherwise reach the
    // consumption branch, where fmin drops the NaN and the amount would become 2147483647.
    if (0 == difference || std::isnan(difference)) return false;
    // Gold going from 1000 to 700 at level 0 gives a difference of -300 and is raised as a
    // consumption of 300 at level 9999. The sign is carried by the choice of event alone.
    if (0 < difference)
        money_acquisition(in_usage, in_money_type, cut_amount(difference), record_level(in_level));
    else
        money_consumption(in_usage, in_money_type, cut_amount(-difference), record_level(in_level));
    return true;
}

void log::money_acquisition(const std::string& in_usage, const char* in_money_type, std::int32_t in_amount,
                            std::int32_t in_level) {
    raise(game_enum::EVENT_TRACKER_MONEY_ACQUISITION,
          {{"usage", in_usage}, {"type", in_money_type}, {"amount", in_amount}, {"level", in_level}});
    print_trace("log", "money acq : " + in_usage + ", type : " + in_money_type +
                           ", amount : " + std::to_string(in_amount) + ", lv : " + std::to_string(in_level));
}

void log::money_consumption(const std::string& in_usage, const char* in_money_type, std::int32_t in_amount,
                            std::int32_t in_level) {
    raise(game_enum::EVENT_TRACKER_MONEY_CONSUMPTION,
          {{"usage", in_usage}, {"type", in_money_type}, {"amount", in_amount}, {"level", in_level}});
    print_trace("log", "money con : " + in_usage + ", type : " + in_money_type +
                           ", amount : " + std::to_string(in_amount) + ", lv : " + std::to_string(in_level));
}

bool log::custom_event(const std::string& in_type, const std::string& in_code, const std::string& in_param1,
                       const std::string& in_param2, double in_value, std::int32_t in_level) {
    // Converted once, so the record and the trace line show the same level.
    const std::int32_t level = record_level(in_level);
    raise(game_enum::EVENT_TRACKER_CUSTOM_EVENT, {{"type", in_type},
                                                  {"code", in_code},
                                                  {"param1", in_param1},
                                                  {"param2", in_param2},
                                                  {"value", in_value},
                                                  {"level", level}});
    // Unlike a money amount, the value is not cut to a whole number; the record carries the double
    // itself.
    print_trace("log event", "type : " + in_type + ", code : " + in_code + ", param1 : " + in_param1 +
                                 ", param2 : " + in_param2 + ", value : " + util::number_text(in_value) +
                                 ", lv : " + std::to_string(level));
    return true;
}

}  // namespace logic::log
