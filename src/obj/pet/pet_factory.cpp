/*
 * Turns a kind number into a new pet; the application-wide owner keeps the one factory.
 */
#include "obj/pet/pet_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/pet/cook.h"
#include "obj/pet/lock_killer.h"
#include "obj/pet/pet_enum.h"

namespace obj::pet {

// Uses a plain new because std::make_unique cannot reach the private constructor.
pet_factory& pet_factory::getInstance() {
    return common_lib::owner::application().get<pet_factory>(
        [] { return std::unique_ptr<pet_factory>(new pet_factory()); });
}

std::shared_ptr<pet> pet_factory::make(std::uint32_t in_type) const {
    if (pet_enum::TYPE_LOCK_KILLER == in_type) return std::make_shared<lock_killer>();
    if (pet_enum::TYPE_COOK == in_type) return std::make_shared<cook>();
    return nullptr;
}

}  // namespace obj::pet
