/*
 * Copies the survival progress between its two managers and the store. Saving takes no arguments:
 * it reads the values from the managers, so they must hold the new ones before save is called.
 */
#include "logic/survival/save_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"

namespace logic::survival {

namespace {

// A whole number held within 0..uint32; anything else reads 0.
std::uint32_t read_number(const rt::local_store::value& in_value) {
    if (!in_value.is_number()) return 0;
    const double number = in_value.get<double>();
    // Written as a negated test so that NaN also reads 0. Fractions are cut: 2.7 gives 2.
    if (!(number > 0)) return 0;
    return static_cast<std::uint32_t>(std::min<double>(number, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

bool save_data::save() {
    const survival_manager& manager = survival_manager::getInstance();
    rt::local_store& store = record();
    store.set(KEY_CURRENT_LEVEL, manager.current_level());
    store.set(KEY_ENABLE_LEVEL, manager.enable_level());
    store.set(KEY_BEST_SCORE, survival_my_info::getInstance().best_score());
    return store.flush();
}

bool save_data::load() {
    rt::local_store& store = record();
    if (!store.load() || !store.has(KEY_CURRENT_LEVEL)) return false;
    // The opened level is settled first because it bounds the chosen one: a stored 12 opened and
    // 10 chosen become 8 and 8, and a 0 becomes 1.
    const std::uint32_t enable = std::clamp<std::uint32_t>(read_number(store.get(KEY_ENABLE_LEVEL)), 1, survival_enum::MAX_LEVEL);
    const std::uint32_t current = std::clamp<std::uint32_t>(read_number(store.get(KEY_CURRENT_LEVEL)), 1, enable);
    survival_manager::getInstance().load_level_info(current, enable);
    survival_my_info::getInstance().load(read_number(store.get(KEY_BEST_SCORE)));
    return true;
}

}  // namespace logic::survival
