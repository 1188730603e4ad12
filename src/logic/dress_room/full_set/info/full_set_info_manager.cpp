/*
 * Owns the progress records of an account's sets and is the way other code reads and changes them.
 * Records are made on demand by get_data, which also rejects unknown indexes for the other
 * methods. They are filled from the dress store by load or replaced as a whole by load_by_server.
 * Buying, resetting and a server answer end in save_data::save, which calls back into save here,
 * so the records must be up to date before it is called.
 */
#include "logic/dress_room/full_set/info/full_set_info_manager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/dress_room/save_data.h"
#include "logic/game/offline_changes.h"
#include "logic/network/PacketIDManager.h"
#include "logic/util/answer_reader.h"
#include "logic/util/decimal_key.h"
#include "logic/util/server_bounds.h"

namespace logic::dress_room::full_set::info {

namespace {
// The listener is kept with the application and not with the account, so it does not depend on
// which account's manager is current.
full_set_info_manager::level_up_fn& listener_slot() {
    return common_lib::owner::value_in<full_set_info_manager::level_up_fn, full_set_info_manager>(
        common_lib::owner::application());
}
}  // namespace

full_set_info_manager& full_set_info_manager::getInstance() {
    return common_lib::owner::account().get<full_set_info_manager>(
        [] { return std::unique_ptr<full_set_info_manager>(new full_set_info_manager(guard{})); });
}

full_set_info* full_set_info_manager::get_data(std::uint32_t in_index) {
    if (in_index >= SET_COUNT) return nullptr;
    // try_emplace builds a record only when the index is absent, so an existing one is never
    // overwritten. The map keeps its elements in place as it grows, so the pointer stays good
    // until load_by_server clears the map.
    return &data_.try_emplace(in_index, in_index).first->second;
}

std::uint32_t full_set_info_manager::get_level(std::uint32_t in_full_set_index) {
    const full_set_info* set = get_data(in_full_set_index);
    return set ? set->level() : 0;
}

std::int64_t full_set_info_manager::get_exp(std::uint32_t in_full_set_index) {
    const full_set_info* set = get_data(in_full_set_index);
    // -1 cannot be confused with real experience, which is clamped to 0 or more.
    return set ? set->exp() : -1;
}

std::int64_t full_set_info_manager::get_prev_exp(std::uint32_t in_full_set_index) {
    const full_set_info* set = get_data(in_full_set_index);
    return set ? set->prev_exp() : -1;
}

bool full_set_info_manager::set_exp(std::uint32_t in_full_set_index, std::int64_t in_exp) {
    full_set_info* set = get_data(in_full_set_index);
    if (!set) return false;
    set->set_exp(in_exp);
    return true;
}

std::uint32_t full_set_info_manager::score_add(std::uint32_t in_full_set_index) {
    const full_set_info* set = get_data(in_full_set_index);
    // A negative bonus is cut to 0 before the cast; -1 would otherwise become 4294967295.
    return set ? static_cast<std::uint32_t>(std::max(0, set->score_add())) : 0;
}

std::uint32_t full_set_info_manager::gold_add(std::uint32_t in_full_set_index) {
    const full_set_info* set = get_data(in_full_set_index);
    return set ? static_cast<std::uint32_t>(std::max(0, set->gold_add())) : 0;
}

bool full_set_info_manager::buy(std::uint32_t in_full_set_index) {
    full_set_info* set = get_data(in_full_set_index);
    if (!set) return false;
    set->set_is_bought(true);
    save_data::getInstance().save();
    return true;
}

bool full_set_info_manager::is_bought(std::uint32_t in_full_set_index) {
    // Asking creates a missing record, which starts unowned except for set 0. This is why the
    // method is not const.
    const full_set_info* set = get_data(in_full_set_index);
    return set && set->is_bought();
}

full_set_info_manager::json full_set_info_manager::save() const {
    json object = json::object();
    // Experience gathered on an unowned set is not written, so it is gone after a restart. The
    // keys are decimal text, as load expects: set 3 is stored under "3".
    for (const auto& [index, set] : data_)
        if (set.is_bought()) object[std::to_string(index)] = set.save();
    return object;
}

bool full_set_info_manager::load(const json& in_data) {
    if (!in_data.is_object()) return false;
    for (const auto& [name, value] : in_data.items()) {
        // A name that is no decimal number and a number of 5 or more both end up as null here.
        // Members read before such a name keep what they loaded.
        const std::optional<std::uint32_t> index = util::decimal_key<std::uint32_t>(name);
        full_set_info* set = index ? get_data(*index) : nullptr;
        if (!set) return false;
        set->load(value);
    }
    return true;
}

// Pairs (set index, experience) after the unread element 0, read whole: a
// pair cut short, a value that is no number or out of range, a set twice
// with other figures or a body that could not be read leaves the owned
// sets as they are. A set the game does not know is left out.
bool full_set_info_manager::load_by_server(const std::vector<std::string>& in_answer) {
    // The 1 skips element 0. An answer of x, 0, 1500, 3, 200 gives set 0 with 1500 experience and
    // set 3 with 200.
    const auto listed = util::answer_reader(in_answer).records<2>({{{0, UINT32_MAX}, {0, util::server_bounds::MAX_COUNT}}},
                                                                  1, network::PacketIDManager::PACKET_GET_DRESSROOM_HAVE_REQ);
    if (!listed) return false;
    game::offline_changes::took(game::record_family::dress);
    // Dropping every record, and not just updating the listed ones, is what takes away sets the
    // server no longer lists; they are made again as new when next asked for. It happens only
    // after the whole answer has been read successfully.
    data_.clear();
    for (const auto& [index, exp] : *listed)
        if (full_set_info* set = get_data(static_cast<std::uint32_t>(index))) set->load_by_server(exp);
    save_data::getInstance().save();
    return true;
}

game::record_merge::table full_set_info_manager::owned_sets() const {
    // The two numbers of an entry stand in the order of OWNED_SET_RULES: 1 for owned, then the
    // experience. At 100000 or less, the experience is exact as a double.
    game::record_merge::table sets;
    for (const auto& [index, set] : data_)
        if (set.is_bought()) sets[index] = {1, static_cast<double>(set.exp())};
    return sets;
}

bool full_set_info_manager::reset() {
    // get_data also makes the records that are still absent, so all five exist afterwards. The
    // bound keeps it from returning null, and one save after the loop covers them all.
    for (std::uint32_t index = 0; index < SET_COUNT; ++index) get_data(index)->reset();
    save_data::getInstance().save();
    return true;
}

void full_set_info_manager::set_level_up_listener(level_up_fn in_listener) { listener_slot() = std::move(in_listener); }

const full_set_info_manager::level_up_fn& full_set_info_manager::level_up_listener() { return listener_slot(); }

}  // namespace logic::dress_room::full_set::info
