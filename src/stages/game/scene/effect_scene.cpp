/*
 * Builds the effect layers when the scene reaches the display tree and hands them out through
 * getters; it does not animate them itself. Several layers receive the game screen by reference,
 * so the build needs stage_field_ set. clear() ends that link for good: the scene does not build
 * again afterwards.
 */
#include "stages/game/scene/effect_scene.h"

#include "stages/game/effect/attack_effect.h"
#include "stages/game/effect/coin_effect.h"
#include "stages/game/effect/dust.h"
#include "stages/game/effect/gain_item_effect.h"
#include "stages/game/effect/pet_effect.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/istage_field.h"
#include "stages/game/scene/clear_child.h"

namespace stages::game::scene {

effect_scene::effect_scene(istage_field& in_owner) : stage_field_(&in_owner) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

effect_scene::~effect_scene() { clear(); }

// Made in this order; all but the gain-item layer are drawn here in it.
void effect_scene::build() {
    // Ends the listening after one build, so a return to the tree adds no second set of layers.
    added_.reset();
    istage_field& owner = *stage_field_;
    coin_effect_ = std::make_shared<effect::coin_effect>(owner);
    add_child(coin_effect_);
    gain_item_effect_ = std::make_shared<effect::gain_item_effect>();
    // The HUD layer is built before this one, so the layer lands above
    // every HUD widget.
    if (rt::container* hud = owner.ui_scene()) hud->add_child(gain_item_effect_);
    score_effect_ = std::make_shared<effect::score_effect>();
    add_child(score_effect_);
    tile_effect_ = std::make_shared<effect::tile_effect>(owner);
    add_child(tile_effect_);
    attack_effect_ = std::make_shared<effect::attack_effect>(owner);
    add_child(attack_effect_);
    pop_effect_ = std::make_shared<effect::pop_effect>();
    add_child(pop_effect_);
    pet_effect_ = std::make_shared<effect::pet_effect>(owner);
    add_child(pet_effect_);
    dust_ = std::make_shared<effect::dust>();
    add_child(dust_);
    // The dust starts hidden, until something else shows it.
    dust_->hide();
}

bool effect_scene::clear() {
    added_.reset();
    clear_child(coin_effect_);
    // The score, gain-item and pop-up layers are only detached; the others have their own clear()
    // run first.
    detach_child(score_effect_);
    clear_child(tile_effect_);
    clear_child(attack_effect_);
    // Detaching asks the layer for its present parent, so it leaves the HUD without this scene
    // needing to reach the HUD again.
    detach_child(gain_item_effect_);
    clear_child(pet_effect_);
    detach_child(pop_effect_);
    clear_child(dust_);
    stage_field_ = nullptr;
    return true;
}

}  // namespace stages::game::scene
