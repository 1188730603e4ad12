/*
 * Builds the pets from the equipped cards and keeps them both as display children and in pets_,
 * whose order decides the side they run on. refresh empties the list and calls make_pet for the
 * matching cards; update then steps the pets and places them.
 */
#include "obj/pet/pet_list.h"

#include <algorithm>
#include <cmath>

#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "obj/character/hero/ihero.h"
#include "obj/pet/pet.h"
#include "obj/pet/pet_enum.h"
#include "obj/pet/pet_factory.h"
#include "stages/game/istage_field.h"

namespace obj::pet {

pet_list::pet_list(stages::game::istage_field& in_field) : field_(in_field) { set_touchable(false); }

pet_list::~pet_list() { clear(); }

bool pet_list::refresh() {
    // Has to come first: make_pet refuses a kind that is still in the list.
    clear();
    // A companion card in either slot brings its pet, slot 0's first.
    const logic::card::card_manager& cards = logic::card::card_manager::getInstance();
    for (std::uint32_t slot = 0; slot < logic::card::card_enum::MAX_SLOT; ++slot) {
        const logic::card::card_data* card =
            logic::card::local_data::getInstance().get_data_using_index(cards.get_equip_index(slot));
        if (!card) continue;
        if (logic::card::card_enum::ABILITY_TYPE_APPEAR_COOK == card->ability_type()) make_pet(pet_enum::TYPE_COOK);
        if (logic::card::card_enum::ABILITY_TYPE_APPEAR_LOCK_KILLER == card->ability_type())
            make_pet(pet_enum::TYPE_LOCK_KILLER);
    }
    return true;
}

bool pet_list::make_pet(std::uint32_t in_type) {
    // Two slots with the same companion ability thus bring one pet.
    const bool already = std::any_of(pets_.begin(), pets_.end(),
                                     [in_type](const std::shared_ptr<pet>& in_pet) { return in_pet->type() == in_type; });
    if (already) return false;
    std::shared_ptr<pet> made = pet_factory::getInstance().make(in_type);
    if (!made) return false;
    made->set_owner(this);
    made->refresh();
    // On stage this can fire ADDED_TO_STAGE, which starts the skeleton load and calls reset(), so
    // the owner is set and refresh() has run before it.
    add_child(made);
    pets_.push_back(made);
    return true;
}

bool pet_list::update(double in_seconds) {
    if (pets_.empty()) return false;
    for (const auto& each : pets_) each->update(in_seconds);
    update_pos_along_hero();
    return true;
}

bool pet_list::update_pos_along_hero() {
    obj::character::hero::ihero* hero = field_.hero();
    if (!hero || pets_.empty()) return false;
    for (std::size_t i = 0; i < pets_.size(); ++i) {
        // Index 1 runs at the left, any other at the right. With the heroine at x 200.7, pet 0
        // lands on 295 and pet 1 on 115, the fractions cut off.
        const double offset_x = 1 == i ? LEFT_OFFSET_X : RIGHT_OFFSET_X;
        pets_[i]->set_x(std::trunc(hero->x() + offset_x));
        pets_[i]->set_y(std::trunc(hero->y() + OFFSET_Y));
    }
    return true;
}

bool pet_list::set_fps(double in_fps) {
    if (pets_.empty()) return false;
    for (const auto& each : pets_) each->set_fps(in_fps);
    return true;
}

void pet_list::show() { set_visible(!pets_.empty()); }

void pet_list::hide() { set_visible(false); }

bool pet_list::clear() {
    for (const auto& each : pets_) {
        // Cleared as well as detached, since another holder of the pointer could keep the pet
        // alive.
        each->clear();
        each->remove_from_parent();
    }
    pets_.clear();
    return true;
}

}  // namespace obj::pet
