/*
 * Writes one card's copy count to a stored object and reads it back; the card index is left out.
 */
#include "logic/card/card_info.h"

#include <cmath>

namespace logic::card {

card_info::json card_info::save() const { return json{{KEY_COUNT, count_}}; }

bool card_info::load(const json& in_object) {
    if (in_object.is_null()) return false;
    const auto found = in_object.is_object() ? in_object.find(KEY_COUNT) : in_object.end();
    count_ = 0;
    if (in_object.is_object() && found != in_object.end() && found->is_number()) {
        // Fractions are cut toward zero: 2.9 reads as 2, -2.9 as -2.
        const double value = found->get<double>();
        if (std::isfinite(value)) count_ = static_cast<std::int64_t>(std::trunc(value));
    }
    return true;
}

}  // namespace logic::card
