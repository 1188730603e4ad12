/*
 * Keeps the factory in the application's owner, which gets a lambda to build it, and maps a kind
 * number to a new boss.
 */
#include "obj/boss/boss_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/boss/boss1.h"
#include "obj/boss/boss_enum.h"

namespace obj::boss {

boss_factory& boss_factory::getInstance() {
    return common_lib::owner::application().get<boss_factory>(
        [] { return std::unique_ptr<boss_factory>(new boss_factory(guard{})); });
}

std::shared_ptr<boss> boss_factory::make(std::uint32_t in_type, std::uint32_t in_col) const {
    if (boss_enum::TYPE_1 == in_type) return std::make_shared<boss1>(in_col);
    // boss_list::make_item relies on this null to report failure.
    return nullptr;
}

}  // namespace obj::boss
