/*
 * Maps full sets to trial clear types and back by shifting between two ranges of equal length.
 */
#include "logic/dress_room/full_set/full_set_enum.h"

#include "logic/stage_data/stage_data_enum.h"

namespace logic::dress_room::full_set {

namespace {

using stage_data::stage_data_enum;

// The trial clear types follow the sets in order.
constexpr std::int64_t FIRST_TRIAL_CLEAR_TYPE = stage_data_enum::CLEAR_TYPE_TRIAL_MAGICIAN;
constexpr std::int64_t LAST_TRIAL_CLEAR_TYPE = stage_data_enum::CLEAR_TYPE_TRIAL_KNIGHT;
// This compares the ranges' lengths only; the types between the ends must also keep the order of
// the sets for the shift to be right.
static_assert(LAST_TRIAL_CLEAR_TYPE - FIRST_TRIAL_CLEAR_TYPE == full_set_enum::TYPE_KNIGHT - full_set_enum::TYPE_MAGICIAN);

}  // namespace

std::int32_t full_set_enum::convert_to_stage_clear_type(std::int64_t in_type) {
    if (TYPE_MAGICIAN > in_type || TYPE_KNIGHT < in_type) return -1;
    // Set 3 gives 3 - 1 + 6 = 8; the reverse turns 8 into 8 - 6 + 1 = 3.
    return static_cast<std::int32_t>(in_type - TYPE_MAGICIAN + FIRST_TRIAL_CLEAR_TYPE);
}

std::int32_t full_set_enum::convert_from_stage_clear_type(std::int64_t in_clear_type) {
    if (FIRST_TRIAL_CLEAR_TYPE > in_clear_type || LAST_TRIAL_CLEAR_TYPE < in_clear_type) return -1;
    return static_cast<std::int32_t>(in_clear_type - FIRST_TRIAL_CLEAR_TYPE + TYPE_MAGICIAN);
}

}  // namespace logic::dress_room::full_set
