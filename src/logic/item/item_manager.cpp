/*
 * Decides whether an item may be used, changes the owned counts and tells listeners about both.
 * The counts and flags live in the item_info_manager table, and no copy is kept here. use_item
 * checks the item, marks it used, raises the event and then settles the cost: a free item loses
 * its free flag, an offline use goes through use_item_client, and an online use becomes a request.
 * Count changes pass through set_item, which does not save, so take_item and use_item_client save
 * after it.
 */
#include "logic/item/item_manager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/Session.h"
#include "logic/item/item_connect_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"

namespace logic::item {

namespace {

item_info_manager& table() { return item_info_manager::getInstance(); }

std::uint32_t to_uint(const rt::payload& in_value) { return static_cast<std::uint32_t>(in_value.as_uint()); }

}  // namespace

item_manager& item_manager::getInstance() {
    return common_lib::owner::account().get<item_manager>(
        [] { return std::unique_ptr<item_manager>(new item_manager(guard{})); });
}

bool item_manager::buy_ahead_of_time(std::uint32_t in_index, std::uint32_t in_count) {
    item_info_data* info = table().get_info(in_index);
    if (item_enum::ITEM_NONE == in_index || !info) return false;
    // The selection is written first with the old count; take_item then writes the store again
    // with the new one. Clearing the used mark lets the bought item be used in a run where one was
    // already spent. No refresh event is raised on this path.
    info->set_use_state(item_enum::IS_USED_STATE);
    info->set_did_used(false);
    return take_item(in_index, in_count, false);
}

bool item_manager::set_item(std::uint32_t in_index, std::uint32_t in_count, bool in_need_refresh) {
    // The result is not checked: an index without a row changes nothing, still returns true, and a
    // requested refresh reports a count of 0.
    table().set_count(in_index, in_count);
    if (in_need_refresh) dispatch_refresh_item(in_index);
    return true;
}

bool item_manager::take_item(std::uint32_t in_index, std::uint32_t in_count, bool in_need_refresh) {
    // Added in 64 bits so that a full count stays full: 4294967295 plus 1 gives 4294967295 instead
    // of wrapping to 0.
    const std::uint64_t sum = std::uint64_t{table().get_count(in_index)} + in_count;
    set_item(in_index, static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max())),
             in_need_refresh);
    save_data::getInstance().save();
    return true;
}

bool item_manager::is_enable_use_item(std::uint32_t in_index) {
    const item_info_data* info = table().get_info(in_index);
    if (!info) return false;
    // The free flag is tested first because a free item needs neither a selection nor an owned
    // count. The tests after it apply to paid uses, where a locked item fails as well, since only
    // state 0 passes.
    if (info->is_free()) return true;
    if (info->did_used()) return false;
    if (item_enum::IS_USED_STATE != info->use_state()) return false;
    return 0 != info->count();
}

bool item_manager::use_item(std::uint32_t in_index) {
    item_info_data* info = table().get_info(in_index);
    if (!info || !is_enable_use_item(in_index)) return false;
    const bool is_online = logic::Session::getInstance().did_login();
    // An online use is paid for by the server against the current stage:
    // without one nothing could be spent, so the item is not applied either.
    if (is_online && !info->is_free() && !logic::stage_data::stage_data_manager::getInstance().current_stage())
        return false;
    // Marked before the event goes out, so a listener that asks about a paid item already finds it
    // used and cannot start a second use.
    info->set_did_used(true);
    rt::payload record;
    record.set(KEY_TYPE, in_index);
    dispatch_event(USE_ITEM, std::move(record));
    logic::stage_data::info::fail_info_manager::getInstance().use_item(in_index);
    // A free use ends here, before the achievement count and before anything is spent. The used
    // mark stays set, so an owned one cannot follow in the same run until the mark is cleared.
    if (info->is_free()) {
        info->set_free(false);
        return true;
    }
    // A paid use counts for the achievements when the run ends.
    achievement::achievement_manager::getInstance().add_value_use_item(static_cast<std::int32_t>(in_index));
    // Offline the count drops here and now. Online it is left untouched and the result is whatever
    // the request call returns.
    if (!is_online) return use_item_client(in_index);
    return item_connect_manager::getInstance().send_use_item_req(
        in_index, logic::stage_data::stage_data_manager::getInstance().current_stage_lv());
}

bool item_manager::use_item_client(std::uint32_t in_index) {
    const std::uint32_t count = table().get_count(in_index);
    // Tested before the subtraction, since 0 - 1 would wrap to the largest count. Using the last
    // one leaves the item selected with a count of 0, which is_enable_use_item refuses.
    if (0 == count) return false;
    set_item(in_index, count - 1, true);
    save_data::getInstance().save();
    return true;
}

void item_manager::dispatch_refresh_all_item() { dispatch_event(REFRESH_ALL_ITEM, rt::payload(rt::payload_record{})); }

void item_manager::dispatch_refresh_item(std::uint32_t in_index) {
    rt::payload record;
    record.set(KEY_TYPE, in_index);
    // The count is read from the table at this moment, so the event must be raised after the
    // change it reports.
    record.set(KEY_COUNT, table().get_count(in_index));
    dispatch_event(REFRESH_ITEM, std::move(record));
}

rt::subscription item_manager::listen_refresh_all_item(std::function<void()> in_fn) {
    return add_listener(REFRESH_ALL_ITEM, [fn = std::move(in_fn)](rt::event&) { fn(); });
}

rt::subscription item_manager::listen_refresh_item(std::function<void(std::uint32_t, std::uint32_t)> in_fn) {
    // Unpacks the same two keys that dispatch_refresh_item fills; the sender and this listener
    // have to change together.
    return add_listener(REFRESH_ITEM, [fn = std::move(in_fn)](rt::event& in_event) {
        fn(to_uint(in_event.data[KEY_TYPE]), to_uint(in_event.data[KEY_COUNT]));
    });
}

rt::subscription item_manager::listen_use_item(std::function<void(std::uint32_t)> in_fn) {
    return add_listener(USE_ITEM, [fn = std::move(in_fn)](rt::event& in_event) { fn(to_uint(in_event.data[KEY_TYPE])); });
}

}  // namespace logic::item
