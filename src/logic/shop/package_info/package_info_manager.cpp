/*
 * Keeps the offers' counters in a map built from a constant rule table, and converts them to and
 * from JSON. The rules are never stored: building lays them down with zero counters, and load then
 * fills the counters in. Methods that save go through save_data, which calls back into save() here
 * and adds the last day seen, so counters and day are written together. Counters are changed here
 * without checking limits; package_manager does that before an offer is shown.
 */
#include "logic/shop/package_info/package_info_manager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/log/log.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/save_data.h"

namespace logic::shop::package_info {

namespace {
using e = package_enum;
// In a rule this switches a limit or a run count off, as the checks only heed values above 0;
// popup_type also answers it for an unknown offer.
constexpr std::int32_t NONE = -1;
constexpr const char* TAG = "package_info_manager";

// These keys are the stored format: after a rename, counters saved under the old key would read as
// 0.
constexpr const char* KEY_DID_SHOW = "d_s";
constexpr const char* KEY_SHOW_TODAY = "s_t";
constexpr const char* KEY_PURCHASE = "p_c";
constexpr const char* KEY_PURCHASE_TODAY = "p_t_c";

// The offers' rules, in offer-type order: popup kind, goods, stage runs
// this process and total runs at which it is due, shows a day, purchases
// for ever, purchases a day.
constexpr std::array<package_rules, 6> RULES{{
    {e::TYPE_FIRST, 52, shop_enum::TYPE_PACKAGE_FIRST, NONE, 20, NONE, 1, NONE},
    {e::TYPE_VIP, 53, shop_enum::TYPE_PACKAGE_VIP, NONE, 50, 3, 1, NONE},
    {e::TYPE_HEART, 95, shop_enum::TYPE_PACKAGE_HEART, 5, NONE, 3, 1, NONE},
    {e::TYPE_CARD_NORMAL, 93, shop_enum::TYPE_PACKAGE_CARD_NORMAL, 8, NONE, NONE, 1, NONE},
    {e::TYPE_CARD_PREMIUM, 94, shop_enum::TYPE_PACKAGE_CARD_PREMIUM, NONE, NONE, 3, 1, NONE},
    {e::TYPE_ITEM, 96, shop_enum::TYPE_PACKAGE_ITEM, 6, NONE, 2, NONE, 2},
}};

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }

// A stored counter: a missing or non-numeric one reads as 0, a stored one
// outside the counters' range stops at its ends.
std::int32_t read_count(const package_info_manager::json& in_member, const char* in_key) {
    const auto found = in_member.find(in_key);
    if (in_member.end() == found || !found->is_number()) return 0;
    // Read as a double so that fractions and oversized numbers can be handled: 3.9 becomes 3, and
    // 5000000000 becomes 2147483647.
    const double value = found->get<double>();
    // A NaN would pass through the clamp unchanged, and casting it to an integer is undefined.
    if (!std::isfinite(value)) return 0;
    // A double holds both ends exactly, so the cast after the clamp cannot leave the range.
    constexpr double LOW = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGH = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, LOW, HIGH)));
}

// The decimal text of an offer type; none for any other text.
std::optional<std::int32_t> type_of(const std::string& in_key) {
    std::int32_t value = 0;
    const char* end = in_key.data() + in_key.size();
    const auto [ptr, ec] = std::from_chars(in_key.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end check refuses "12x"; a
    // leading space or plus sign is refused as well.
    if (std::errc() != ec || end != ptr || in_key.empty()) return std::nullopt;
    return value;
}
}  // namespace

package_info_manager::package_info_manager(guard) { build(); }

package_info_manager& package_info_manager::getInstance() {
    return common_lib::owner::account().get<package_info_manager>(
        [] { return std::make_unique<package_info_manager>(guard{}); });
}

// Destroys the old entries, so a pointer got from get_info before this call must not be used after
// it.
void package_info_manager::build() {
    data_.clear();
    for (const package_rules& rules : RULES) data_.emplace(rules.type, package_info(rules));
}

package_info* package_info_manager::get_info(std::int32_t in_type) {
    const auto found = data_.find(in_type);
    return data_.end() == found ? nullptr : &found->second;
}

const package_info* package_info_manager::get_info(std::int32_t in_type) const {
    const auto found = data_.find(in_type);
    return data_.end() == found ? nullptr : &found->second;
}

package_info* package_info_manager::get_info_using_goods_type(goods_id in_goods_type) {
    // Each goods type stands in one rule only, so the first match is the sole one; a second offer
    // selling the same goods would never be found here.
    for (auto& [type, info] : data_)
        if (info.goods_type() == in_goods_type) return &info;
    return nullptr;
}

std::int32_t package_info_manager::popup_type(std::int32_t in_type) const {
    const package_info* info = get_info(in_type);
    return info ? static_cast<std::int32_t>(info->popup_enum()) : NONE;
}

std::int32_t package_info_manager::purchase_count(std::int32_t in_type) const {
    const package_info* info = get_info(in_type);
    return info ? info->purchase_count() : 0;
}

bool package_info_manager::add_purchase_count_using_goods_type(goods_id in_goods_type) {
    package_info* info = get_info_using_goods_type(in_goods_type);
    if (!info) return false;
    // Both counts rise together because each offer may be limited by either: the item offer closes
    // after 2 purchases a day, the others after 1 for ever.
    info->set_purchase_count(info->purchase_count() + 1);
    info->set_purchase_today_count(info->purchase_today_count() + 1);
    trace("purchase of offer " + std::to_string(info->type()) + ": " + std::to_string(info->purchase_count()) +
          " for ever, " + std::to_string(info->purchase_today_count()) + " today");
    save_data::getInstance().save();
    return true;
}

// Replaces the lifetime count and leaves today's count as it was.
bool package_info_manager::set_purchase_count_using_goods_type(goods_id in_goods_type, std::int32_t in_count) {
    package_info* info = get_info_using_goods_type(in_goods_type);
    if (!info) return false;
    info->set_purchase_count(in_count);
    trace("purchases of offer " + std::to_string(info->type()) + " set to " + std::to_string(in_count));
    return true;
}

// Today's purchase counts stay, so a daily limit already reached still holds.
bool package_info_manager::reset_purchase_count() {
    for (auto& [type, info] : data_) info.set_purchase_count(0);
    return true;
}

// Lifetime purchases survive the day change: a VIP offer bought once stays closed, while an item
// offer bought twice yesterday opens again.
bool package_info_manager::reset_today() {
    for (auto& [type, info] : data_) {
        info.set_did_show_today_using_play_count(false);
        info.set_show_today_count(0);
        info.set_purchase_today_count(0);
    }
    return true;
}

bool package_info_manager::reset() {
    build();
    // The store also takes the last day seen, which this reset does not touch. Before the first
    // load the save is refused, and that result is not passed on.
    save_data::getInstance().save();
    return true;
}

bool package_info_manager::did_show_using_play_count(std::int32_t in_type) const {
    const package_info* info = get_info(in_type);
    return info && info->did_show_today_using_play_count();
}

// The flag stops further shows by run count until reset_today or a rebuild clears it; it does not
// touch the show count.
bool package_info_manager::set_show_using_play_count(std::int32_t in_type) {
    package_info* info = get_info(in_type);
    if (!info) return false;
    info->set_did_show_today_using_play_count(true);
    return true;
}

bool package_info_manager::add_show_today_count(std::int32_t in_type) {
    package_info* info = get_info(in_type);
    if (!info) return false;
    info->set_show_today_count(info->show_today_count() + 1);
    save_data::getInstance().save();
    return true;
}

package_info_manager::json package_info_manager::save() const {
    json object = json::object();
    for (const auto& [type, info] : data_) {
        json member = json::object();
        member[KEY_DID_SHOW] = info.did_show_today_using_play_count();
        member[KEY_SHOW_TODAY] = info.show_today_count();
        member[KEY_PURCHASE] = info.purchase_count();
        member[KEY_PURCHASE_TODAY] = info.purchase_today_count();
        // JSON member names are text, so offer 3 is stored under "3"; type_of turns it back on
        // load.
        object[std::to_string(type)] = std::move(member);
    }
    return object;
}

// Works in place: an offer with no member in the data keeps the counters it had, while a member
// that lacks a counter sets that one to 0.
bool package_info_manager::load(const json& in_data) {
    if (!in_data.is_object()) return false;
    for (auto it = in_data.begin(); it != in_data.end(); ++it) {
        const std::optional<std::int32_t> type = type_of(it.key());
        package_info* info = type ? get_info(*type) : nullptr;
        // Skips just this member, so one odd entry does not cost the other offers their counters.
        if (!info || !it.value().is_object()) continue;
        const json& member = it.value();
        const auto did_show = member.find(KEY_DID_SHOW);
        // Only a JSON true sets the flag; a number such as 1 reads as false.
        info->set_did_show_today_using_play_count(member.end() != did_show && did_show->is_boolean() &&
                                                  did_show->get<bool>());
        info->set_show_today_count(read_count(member, KEY_SHOW_TODAY));
        info->set_purchase_count(read_count(member, KEY_PURCHASE));
        info->set_purchase_today_count(read_count(member, KEY_PURCHASE_TODAY));
    }
    return true;
}

}  // namespace logic::shop::package_info
