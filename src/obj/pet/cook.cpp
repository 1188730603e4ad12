/*
 * Puts the cook back to idle when her attack animation ends; other endings change nothing.
 */
#include "obj/pet/cook.h"

#include "obj/pet/body.h"
#include "obj/pet/pet_enum.h"

namespace obj::pet {

cook::cook() : pet(pet_enum::TYPE_COOK, NAME) {}

void cook::on_ani_complete(const std::string& in_ani_name) {
    if (in_ani_name == body::ANI_NAME_ATTACK) set_idle_ani();
}

}  // namespace obj::pet
