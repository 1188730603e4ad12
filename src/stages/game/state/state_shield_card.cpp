/*
 * Holds the run for a moment after an absorbed hit, then hands it back to the state that was
 * interrupted. The enemy must be set through collision_monster before the change to this state,
 * because enter reads it at once. When it is set and a card can be shown, enter throws the enemy
 * and execute counts the time; otherwise enter itself moves on to the previous state. Both ways
 * end in next_state, and exit drops the enemy pointer and the pictures.
 */
#include "stages/game/state/state_shield_card.h"

#include <memory>
#include <string>

#include "common_lib/image/image_manager.h"
#include "common_lib/owner/owners.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/tile_list.h"
#include "ui/card_frame/small/card_pic.h"
#include "ui/tween/tween_scale_brief.h"
#include "ui/util/gpu/util.h"

namespace stages::game::state {

state_shield_card& state_shield_card::getInstance() {
    return common_lib::owner::run().get<state_shield_card>(
        [] { return std::unique_ptr<state_shield_card>(new state_shield_card(guard{})); });
}

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_enum;
}  // namespace

// The object is used again for every absorbed hit, so the clock and an old card are cleared first.
void state_shield_card::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    clear_card();
    if (!collision_monster_) {
        next_state(in_owner);
        return;
    }
    // Without a card the enemy must go before next_state: the change of state leads to exit, which
    // drops the pointer remove_monster needs.
    if (!show_card(in_owner)) {
        remove_monster(in_owner);
        next_state(in_owner);
        return;
    }
    // The count is an extra: when init_img_count finds no picture its false is ignored, and the
    // card still shows for its full time.
    collision_monster_->throw_effect();
    if (auto* heroine = in_owner.hero()) init_img_count(*heroine);
}

void state_shield_card::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // The player may still swipe and drag tiles.
    if (auto* board = in_owner.tile_list()) board->update_tile_list_touch(in_elapsed);
    total_time_ += in_elapsed;
    // With frames of 0.4 seconds the sums 0.4 and 0.8 wait, and 1.2 ends the state.
    if (total_time_ < DURATION) return;
    // It goes before its flight ends.
    remove_monster(in_owner);
    next_state(in_owner);
}

// The enemy is held by plain pointer and not owned. Clearing it here matters because the setter
// ignores null and so cannot clear it; a pointer left over would be taken for the next hit's
// enemy.
void state_shield_card::exit(stages::game::stage_field&) {
    collision_monster_ = nullptr;
    img_count_ = gpu_util::clear_img(img_count_, false);
    clear_card();
}

// The worn card whose shield was spent; a charge no worn card gave came
// from a random box, whose card stands in.
bool state_shield_card::show_card(stage_field& in_stage) {
    auto* heroine = in_stage.hero();
    if (!heroine) return false;
    // The heroine remembers which kind of shield was spent last; only three kinds have a card, and
    // any other makes enter take the short way.
    const int kind = heroine->recent_used_shield_monster_type();
    if (card_enum::ABILITY_TYPE_DEFEND_SICKLE != kind && card_enum::ABILITY_TYPE_DEFEND_BIG_MONSTER != kind &&
        card_enum::ABILITY_TYPE_DEFEND_ALL_MONSTER != kind)
        return false;
    std::int32_t card =
        logic::card::card_manager::getInstance().get_equip_card_index_using_ability_type(static_cast<std::uint32_t>(kind));
    // The manager answers -1 when no worn card has this ability, so index 55 is looked up instead.
    if (-1 == card) card = RANDOM_BOX_CARD;
    return init_card(logic::card::local_data::getInstance().get_data_using_index(card), *heroine);
}

bool state_shield_card::init_card(const logic::card::card_data* in_card, obj::character::hero::hero& in_hero) {
    if (!in_card) return false;
    auto& images = common_lib::image::image_manager::getInstance();
    const char* outgame = common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME;
    auto shadow = images.get_texture_from_atlas(outgame, "card_small/shadow");
    auto back = images.get_texture_from_atlas(outgame, "card_small/bg");
    auto front = images.get_texture_from_atlas(outgame, "card_small/front");
    // The textures are all tested before anything is built, so a failure leaves card_pic_ empty
    // and nothing hanging on the heroine.
    if (!shadow || !back || !front) return false;
    card_pic_ = std::make_shared<ui::card_frame::small::card_pic>(shadow, back, front);
    card_pic_->init();
    card_pic_->set_position(CARD_X, CARD_Y);
    in_hero.add_child(card_pic_);
    card_pic_->set_pic_using_url(in_card->filename_small());
    ui::tween::tween_scale_brief::play_tween(card_pic_, POP_SECONDS, 0, 0, 1, true);
    return true;
}

void state_shield_card::clear_card() {
    // Both enter and exit come here, so a second call has to do nothing. The reset stands last
    // because the calls before it still use the card.
    if (!card_pic_) return;
    // Disposing stops its pop-in.
    card_pic_->remove_from_parent();
    card_pic_->clear();
    card_pic_->dispose();
    card_pic_.reset();
}

bool state_shield_card::init_img_count(obj::character::hero::hero& in_hero) {
    img_count_ = gpu_util::clear_img(img_count_, false);
    // The -1 stays for an unknown kind and gives an empty texture name, which ends the method
    // without a picture.
    int count = -1;
    switch (in_hero.recent_used_shield_monster_type()) {
        case card_enum::ABILITY_TYPE_DEFEND_SICKLE: count = in_hero.shield_sickle_count(); break;
        case card_enum::ABILITY_TYPE_DEFEND_BIG_MONSTER: count = in_hero.shield_big_monster_count(); break;
        case card_enum::ABILITY_TYPE_DEFEND_ALL_MONSTER: count = in_hero.shield_all_monster_count(); break;
        default: break;
    }
    const std::string name = get_count_texture_name(count);
    if (name.empty()) return false;
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", name);
    if (!texture) return false;
    img_count_ = gpu_util::init_img_using_texture(in_hero.self<rt::container>(), texture, COUNT_X, COUNT_Y);
    gpu_util::set_big_scale(img_count_.get());
    return true;
}

std::string state_shield_card::get_count_texture_name(int in_count) {
    // Only single digits have a picture: 3 gives "text/combo_big/score/3", 0 is valid and shows
    // that the last charge is gone, while 10 gives "".
    if (in_count < 0 || 9 < in_count) return "";
    return "text/combo_big/score/" + std::to_string(in_count);
}

void state_shield_card::remove_monster(stage_field& in_stage) {
    // The pointer is forgotten right after the removal, so a repeated call finds nothing to
    // remove.
    if (auto* enemies = in_stage.monster_list(); enemies && collision_monster_) enemies->remove_item(collision_monster_);
    collision_monster_ = nullptr;
}

// The interrupted state starts again: play re-chooses her column, a
// struggle or a time stop begins its full time anew.
void state_shield_card::next_state(stage_field& in_stage) {
    auto* machine = in_stage.state_machine();
    if (machine && machine->prev_state()) machine->change_state(machine->prev_state());
}

}  // namespace stages::game::state
