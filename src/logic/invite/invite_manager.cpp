/*
 * Splits its state between two owners: the invite count lives in the account's instance, the
 * platform index with the application.
 */
#include "logic/invite/invite_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::invite {

namespace {
struct platform_index_tag {};
// Returns a reference into the application's store, so the getter and the setter below work on one
// value.
std::int32_t& platform_index() {
    return common_lib::owner::value_in<std::int32_t, platform_index_tag>(common_lib::owner::application());
}
}  // namespace

invite_manager& invite_manager::getInstance() {
    return common_lib::owner::account().get<invite_manager>([] { return std::make_unique<invite_manager>(guard{}); });
}

std::int32_t invite_manager::invite_platform_index() const { return platform_index(); }

void invite_manager::set_invite_platform_index(std::int32_t in_value) { platform_index() = in_value; }

bool invite_manager::reset() {
    invite_count_ = 0;
    return true;
}

}  // namespace logic::invite
