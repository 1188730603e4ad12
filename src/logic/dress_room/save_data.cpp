/*
 * Moves the set records and the worn set between their managers and the local store. Both managers
 * are read afresh on each save, so a caller changes them first and then saves.
 */
#include "logic/dress_room/save_data.h"

#include <cstdint>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"

namespace logic::dress_room {

bool save_data::save() {
    rt::local_store& store = record();
    store.set(KEY_FULL_SET_INFO, full_set::info::full_set_info_manager::getInstance().save());
    store.set(KEY_CURRENT_FULL_SET_INDEX, full_set::full_set_manager::getInstance().current_full_set_index());
    return store.flush();
}

bool save_data::load() {
    rt::local_store& store = record();
    if (!store.load()) return false;
    const rt::local_store::value sets = store.get(KEY_FULL_SET_INFO);
    if (!sets.is_object()) return false;
    // The records must come before the worn set, since set_current_full_set refuses a set that is
    // not owned.
    full_set::info::full_set_info_manager::getInstance().load(sets);
    const rt::local_store::value worn = store.get(KEY_CURRENT_FULL_SET_INDEX);
    // The range is checked at 64 bits, before the value is narrowed. The three false flags keep
    // loading from saving, dispatching or sending anything.
    if (worn.is_number_unsigned() && worn.get<std::uint64_t>() < full_set::info::full_set_info_manager::SET_COUNT)
        full_set::full_set_manager::getInstance().set_current_full_set(static_cast<std::uint32_t>(worn.get<std::uint64_t>()),
                                                                       false, false, false);
    return true;
}

}  // namespace logic::dress_room
