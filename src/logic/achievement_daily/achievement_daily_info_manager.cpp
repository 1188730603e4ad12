/*
 * Owns the account's daily entries and ties each change to the store and the server. Counting goes
 * through add_value, which updates the entry, saves, then reports the increment; the server's
 * total comes back through set_value. Loading from the store or the server builds a whole new map
 * and swaps it in, so entry pointers from get_info do not outlive a load or a reset.
 */
#include "logic/achievement_daily/achievement_daily_info_manager.h"

#include <memory>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/connect_manager.h"
#include "logic/achievement_daily/save_data.h"
#include "logic/util/decimal_key.h"
#include "runtime/io/local_store.h"

namespace logic::achievement_daily {

achievement_daily_info_manager& achievement_daily_info_manager::getInstance() {
    return common_lib::owner::account().get<achievement_daily_info_manager>(
        [] { return std::make_unique<achievement_daily_info_manager>(guard{}); });
}

achievement_daily_info& achievement_daily_info_manager::take_or_create(std::int32_t in_index) {
    // Constructs an entry, with its table lookup, only when the index is new; otherwise the
    // existing one is returned untouched.
    return data_.try_emplace(in_index, in_index).first->second;
}

bool achievement_daily_info_manager::add_value(std::int32_t in_index, std::int32_t in_condition_index,
                                               std::int32_t in_value) {
    if (in_index < 0 || in_condition_index < 0 || in_value < 1) return false;
    // An event of another kind stops here, so it is neither saved nor reported.
    if (!take_or_create(in_index).add_value(in_condition_index, in_value)) return false;
    save_data::getInstance().save();
    // Sends the increment, not the total: going from 2 to 3 reports 1.
    connect_manager::getInstance().send_update_req(in_index, in_value);
    return true;
}

// Sets a total and sends nothing. The answer to an update request ends here, so a report from this
// method would start an endless exchange.
bool achievement_daily_info_manager::set_value(std::int32_t in_index, std::int32_t in_value) {
    if (in_index < 0 || in_value < 1) return false;
    take_or_create(in_index).set_value(in_value);
    save_data::getInstance().save();
    return true;
}

bool achievement_daily_info_manager::take_reward(std::int32_t in_index) {
    achievement_daily_info* info = get_info(in_index);
    if (!info || achievement_daily_enum::STATE_COMPLETE != info->state()) return false;
    // True here means that the request went out, not that the reward was taken; the entry stays
    // complete until the answer.
    if (Session::getInstance().did_login()) return connect_manager::getInstance().send_take_req(in_index);
    // The gift and the goal marked taken reach the disk in one step.
    rt::local_store::group together;
    // The group must be open before this call, since delivering the gift may write other stores,
    // and it must be committed after the save below.
    const bool taken = info->take_reward();
    save_data::getInstance().save();
    together.commit();
    return taken;
}

achievement_daily_info* achievement_daily_info_manager::get_info(std::int32_t in_index) {
    const auto it = data_.find(in_index);
    return it == data_.end() ? nullptr : &it->second;
}

std::int32_t achievement_daily_info_manager::get_current_value(std::int32_t in_index) const {
    const auto it = data_.find(in_index);
    return it == data_.end() ? 0 : it->second.current_value();
}

std::uint32_t achievement_daily_info_manager::complete_and_not_receive_reward_count() const {
    std::uint32_t count = 0;
    for (const auto& [index, info] : data_)
        if (achievement_daily_enum::STATE_COMPLETE == info.state()) ++count;
    return count;
}

// A value that is not an object leaves the current progress alone. Keys that are not decimal
// numbers are skipped, and a record that is not an object leaves a fresh entry at zero.
bool achievement_daily_info_manager::load(const json& in_object) {
    if (!in_object.is_object()) return false;
    std::map<std::int32_t, achievement_daily_info> loaded;
    for (const auto& [key, record] : in_object.items())
        if (const auto index = util::decimal_key<std::int32_t>(key))
            loaded.try_emplace(*index, *index).first->second.load(record);
    data_ = std::move(loaded);
    return true;
}

achievement_daily_info_manager::json achievement_daily_info_manager::save() const {
    json object = json::object();
    for (const auto& [index, info] : data_) object[std::to_string(index)] = info.save();
    return object;
}

bool achievement_daily_info_manager::load_from_server(const std::vector<std::array<std::int64_t, 3>>& in_triples) {
    std::map<std::int32_t, achievement_daily_info> loaded;
    for (const auto& [index, value, received] : in_triples) {
        const auto key = static_cast<std::int32_t>(index);
        // Built from the index first, because load_from_server compares the value with the target
        // read from the table.
        achievement_daily_info entry(key);
        entry.load_from_server(static_cast<std::int32_t>(value), 1 == received);
        // Should an index come twice, the later triple wins.
        loaded.insert_or_assign(key, entry);
    }
    data_ = std::move(loaded);
    save_data::getInstance().save();
    return true;
}

bool achievement_daily_info_manager::reset() {
    data_.clear();
    save_data::getInstance().save();
    return true;
}

}  // namespace logic::achievement_daily
