/*
 * Converts one item's count and use state to and from stored JSON and keeps the two in step with
 * each other. set_use_state, reset and validate_use_state write the whole store through save_data,
 * which in turn calls save() on the records it keeps, so a record must hold its new values before
 * it asks for the write. load only fills the record and writes nothing.
 */
#include "logic/item/item_info_data.h"

#include <cmath>
#include <limits>
#include <utility>

#include "logic/item/item_enum.h"
#include "logic/item/save_data.h"

namespace logic::item {

namespace {

// The range is checked before the cast because converting a double outside the target's range is
// undefined in C++. A stored 2.7 reads as 2, -1 or text as 0, and 5000000000 as 4294967295.
std::uint32_t read_count(const item_info_data::json& in_value) {
    if (!in_value.is_number()) return 0;
    const double value = in_value.get<double>();
    if (!std::isfinite(value) || 0 > value) return 0;
    return value >= std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                               : static_cast<std::uint32_t>(value);
}

}  // namespace

item_info_data::item_info_data(std::uint32_t in_index, std::uint32_t in_type, std::string in_name,
                               std::string in_name_ticket_shop, std::string in_filename_gpu)
    : index_(in_index),
      type_(in_type),
      name_(std::move(in_name)),
      name_ticket_shop_(std::move(in_name_ticket_shop)),
      filename_gpu_(std::move(in_filename_gpu)) {}

void item_info_data::set_use_state(std::uint32_t in_state) {
    // Locking twice must not replace the remembered choice with the lock itself. Selected (0),
    // then locked, then locked again still leaves 0 in prev_use_state_, and save() writes that 0.
    if (item_enum::IS_LOCKED_STATE != use_state_) prev_use_state_ = use_state_;
    use_state_ = in_state;
    save_data::getInstance().save();
}

item_info_data::json item_info_data::save() const {
    json object = json::object();
    object[KEY_COUNT] = count_;
    object[KEY_USE_STATE] = item_enum::IS_LOCKED_STATE == use_state_ ? prev_use_state_ : use_state_;
    return object;
}

bool item_info_data::load(const json& in_value) {
    if (!in_value.is_object()) return false;
    count_ = in_value.contains(KEY_COUNT) ? read_count(in_value[KEY_COUNT]) : 0;
    std::uint32_t state = item_enum::IS_UNUSED_STATE;
    if (in_value.contains(KEY_USE_STATE) && in_value[KEY_USE_STATE].is_number_integer()) {
        const auto value = in_value[KEY_USE_STATE].get<std::int64_t>();
        // Compared as a 64-bit value before narrowing: 4294967296 would otherwise wrap to 0 and
        // select the item.
        if (0 <= value && item_enum::IS_LOCKED_STATE >= value) state = static_cast<std::uint32_t>(value);
    }
    use_state_ = state;
    prev_use_state_ = state;
    return true;
}

void item_info_data::reset() {
    count_ = 0;
    use_state_ = item_enum::IS_UNUSED_STATE;
    prev_use_state_ = item_enum::IS_UNUSED_STATE;
    save_data::getInstance().save();
}

void item_info_data::validate() {
    is_free_ = false;
    validate_use_state();
}

void item_info_data::validate_use_state() {
    // A count above zero leaves the state alone. With none owned even a locked item becomes
    // unselected, and the remembered choice is dropped with it.
    if (0 != count_) return;
    use_state_ = item_enum::IS_UNUSED_STATE;
    prev_use_state_ = item_enum::IS_UNUSED_STATE;
    save_data::getInstance().save();
}

}  // namespace logic::item
