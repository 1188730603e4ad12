/*
 * Keeps one progress entry per achievement index in an ordered map and follows each change to it
 * with a write through save_data. An accepted count is also handed to connect_manager, and the
 * server's own total later comes back through set_value. A claim takes one of two routes: logged
 * out it is paid here at once, logged in it becomes a request and the entry moves on when the
 * answer arrives. The two load methods build a new map aside and move it in whole.
 */
#include "logic/achievement/achievement_info_manager.h"

#include <memory>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/connect_manager.h"
#include "logic/achievement/save_data.h"
#include "logic/util/decimal_key.h"
#include "runtime/io/local_store.h"

namespace logic::achievement {

achievement_info_manager& achievement_info_manager::getInstance() {
    return common_lib::owner::account().get<achievement_info_manager>(
        [] { return std::make_unique<achievement_info_manager>(guard{}); });
}

achievement_info_data& achievement_info_manager::take_or_create(std::int32_t in_index) {
    // The index is passed twice, first as the map key and then as the constructor argument. An
    // entry that exists already is returned with its progress untouched.
    return data_.try_emplace(in_index, in_index).first->second;
}

bool achievement_info_manager::add_value(std::int32_t in_index, std::int32_t in_condition_index, double in_value) {
    if (in_index < 0 || in_condition_index < 0 || in_value < 1) return false;
    // Saving and reporting wait until the entry has accepted the count, so a condition other than
    // the current level's costs neither a disk write nor a request.
    if (!take_or_create(in_index).add_value(in_condition_index, in_value)) return false;
    save_data::getInstance().save();
    // Sends the increment and not the new total: 3 added to 5 goes out as 3.
    connect_manager::getInstance().send_update_req(in_index, in_value);
    return true;
}

bool achievement_info_manager::set_value(std::int32_t in_index, double in_value, bool in_check_alarm) {
    if (in_index < 0 || in_value < 1) return false;
    // The entry's own result is not passed on; true from here means that the index and the value
    // were accepted.
    take_or_create(in_index).set_value(in_value, in_check_alarm);
    save_data::getInstance().save();
    return true;
}

bool achievement_info_manager::take_reward(std::int32_t in_index) {
    achievement_info_data* info = get_info(in_index);
    if (!info || achievement_enum::LEVEL_COMPLETE_ALL == info->level() || !info->is_complete()) return false;
    // Logged in, true means only that the request went out. The level stays as it is until
    // on_take_ans.
    if (Session::getInstance().did_login()) return connect_manager::getInstance().send_take_req(in_index);
    // The gifts and the level taken reach the disk in one step: a kill in
    // between can neither pay twice nor take the level for nothing.
    rt::local_store::group together;
    const bool taken = info->take_reward();
    save_data::getInstance().save();
    together.commit();
    return taken;
}

achievement_info_data* achievement_info_manager::get_info(std::int32_t in_index) {
    const auto it = data_.find(in_index);
    return it == data_.end() ? nullptr : &it->second;
}

double achievement_info_manager::get_current_value(std::int32_t in_index) const {
    const auto it = data_.find(in_index);
    return it == data_.end() ? 0 : it->second.current_value();
}

std::int32_t achievement_info_manager::get_level(std::int32_t in_index) const {
    const auto it = data_.find(in_index);
    return it == data_.end() ? 0 : it->second.level();
}

std::vector<achievement_info_data*> achievement_info_manager::get_need_show_alarm_data_vec() {
    // The pointers lead into the map's nodes: adding entries leaves them valid, while a load or a
    // reset ends them.
    std::vector<achievement_info_data*> marked;
    for (auto& [index, info] : data_)
        if (info.need_show_alarm()) marked.push_back(&info);
    return marked;
}

std::uint32_t achievement_info_manager::complete_and_not_receive_reward_count() const {
    std::uint32_t count = 0;
    for (const auto& [index, info] : data_)
        if (info.is_complete() && achievement_enum::LEVEL_COMPLETE_ALL != info.level()) ++count;
    return count;
}

bool achievement_info_manager::load(const json& in_object) {
    if (!in_object.is_object()) return false;
    std::map<std::int32_t, achievement_info_data> loaded;
    for (const auto& [key, record] : in_object.items())
        if (const auto index = util::decimal_key<std::int32_t>(key))
            loaded.try_emplace(*index, *index).first->second.load(record);
    data_ = std::move(loaded);
    return true;
}

achievement_info_manager::json achievement_info_manager::save() const {
    // Starts as an object so that empty progress is written as {}, which load accepts; a null
    // would fail its is_object test.
    json object = json::object();
    for (const auto& [index, info] : data_) object[std::to_string(index)] = info.save();
    return object;
}

bool achievement_info_manager::load_from_server(const std::vector<std::array<std::int64_t, 3>>& in_triples) {
    std::map<std::int32_t, achievement_info_data> loaded;
    for (const auto& [index, level, value] : in_triples) {
        // The narrowing relies on the caller: on_get_ans lets through only columns that fit 32
        // bits.
        const auto key = static_cast<std::int32_t>(index);
        achievement_info_data entry(key);
        entry.load_from_server(static_cast<std::int32_t>(level), static_cast<double>(value));
        loaded.insert_or_assign(key, entry);
    }
    // An achievement absent from the triples has no entry afterwards and reads as level 0 with
    // value 0.
    data_ = std::move(loaded);
    save_data::getInstance().save();
    return true;
}

bool achievement_info_manager::reset() {
    data_.clear();
    save_data::getInstance().save();
    return true;
}

}  // namespace logic::achievement
