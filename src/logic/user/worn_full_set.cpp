/*
 * Passes each request on to the functions the dress room supplied; until they are set, the worn
 * index is the default and both setters answer false.
 */
#include "logic/user/worn_full_set.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::user {

worn_full_set& worn_full_set::getInstance() {
    return common_lib::owner::application().get<worn_full_set>(
        [] { return std::unique_ptr<worn_full_set>(new worn_full_set(guard{})); });
}

std::uint32_t worn_full_set::current_full_set_index() const {
    // Calling an empty std::function would throw, hence the test first.
    return room_.current_full_set_index ? room_.current_full_set_index() : DEFAULT_FULL_SET_INDEX;
}

bool worn_full_set::set_exp(std::uint32_t in_set, double in_exp) {
    return room_.set_exp && room_.set_exp(in_set, in_exp);
}

bool worn_full_set::set_current_full_set(std::uint32_t in_set) {
    return room_.set_current_full_set && room_.set_current_full_set(in_set);
}

}  // namespace logic::user
