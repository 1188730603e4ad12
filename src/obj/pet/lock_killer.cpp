/*
 * Makes the pet shoot at boxes among the board's special tiles. update() runs the timer, has
 * search_target() choose and mark a box, and starts the first attack animation. When that ends,
 * on_ani_complete() starts the second one and calls shoot(), which searches again and sends the
 * bullet. The target fields carry the choice from the search to the shot.
 */
#include "obj/pet/lock_killer.h"

#include <algorithm>
#include <cmath>

#include "logic/tile/tile_enum.h"
#include "logic/util/position.h"
#include "obj/character/hero/ihero.h"
#include "obj/pet/body.h"
#include "obj/pet/pet_enum.h"
#include "obj/pet/pet_list.h"
#include "obj/tile/tile.h"
#include "stages/game/effect/pet_effect.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace obj::pet {

namespace {

// What a level gives: seconds between attacks and whether it hunts boxes.
struct level_values {
    double cooldown;
    bool is_search_box;
};

// Any level other than LEVEL hunts nothing, because search_target() gives up when is_search_box is
// false.
level_values values_of(std::uint32_t in_level) {
    if (lock_killer::LEVEL == in_level) return {5, true};
    return {0, false};
}

}  // namespace

lock_killer::lock_killer() : pet(pet_enum::TYPE_LOCK_KILLER, NAME) {}

bool lock_killer::refresh() {
    level_ = LEVEL;
    const level_values values = values_of(level_);
    cooldown_ = values.cooldown;
    is_search_box_ = values.is_search_box;
    reset();
    return true;
}

void lock_killer::reset() {
    elapsed_ = 0;
    drop_target();
    set_idle_ani();
}

void lock_killer::place_clip(const std::shared_ptr<rt::container>& in_clip) {
    in_clip->set_scale(CLIP_SCALE);
    add_child(in_clip);
}

bool lock_killer::update(double in_seconds) {
    if (!visible() || !owner()) return false;
    stages::game::ibrain& brain = owner()->field().brain();
    // In other modes the timer stands still but keeps its value, so the wait goes on where it
    // stopped.
    if (!brain.is_normal_mode() && !brain.is_struggle_mode()) return false;
    if (elapsed_ < cooldown_) elapsed_ += in_seconds;
    if (elapsed_ >= cooldown_) {
        if (search_target(true)) {
            set_attack_ani();
            // The wait runs from the start of the attack, not from the shot, and only a successful
            // search clears it.
            elapsed_ = 0;
        } else {
            // A failed search takes only RETRY_BACKOFF off the timer, so the next try waits for
            // that much time to build up again instead of starting from zero.
            elapsed_ -= RETRY_BACKOFF;
        }
    }
    return true;
}

bool lock_killer::search_target(bool in_need_mark) {
    if (!is_search_box_ || !owner()) return false;
    stages::game::istage_field& field = owner()->field();
    stages::game::tile::tile_list* board = field.tile_list();
    obj::character::hero::ihero* hero = field.hero();
    if (!board || !hero || board->tile_length() < static_cast<std::size_t>(MIN_BOARD_ROWS)) return false;
    // A heroine above the board has a negative row and counts as row 0. With her at row 3, a box
    // in row 2 is passed over and one in row 3 qualifies.
    const int hero_row = std::max(0, hero->current_tile_y());
    for (const auto& box : board->container_special_tiles()->tiles()) {
        if (!box || box->array_pos_y() < hero_row) continue;
        const auto index = box->index();
        if (index != logic::tile::tile_enum::TILE_SPECIAL_TILE && index != logic::tile::tile_enum::TILE_SPECIAL_TILEx2)
            continue;
        // The first box that fits in the container's order is taken, not the nearest one.
        target_x_ = box->array_pos_x();
        target_y_ = box->array_pos_y();
        target_type_ = logic::tile::to_number(index);
        // The mark is optional: without an effect layer the target is still recorded and the
        // search succeeds.
        if (in_need_mark && field.pet_effect()) field.pet_effect()->make_lock_on(target_x_, target_y_, board->y());
        return true;
    }
    return false;
}

// Only the end of the first attack animation fires; any other ending, the second attack included,
// leads back to idle.
void lock_killer::on_ani_complete(const std::string& in_ani_name) {
    if (in_ani_name == body::ANI_NAME_ATTACK) {
        if (pet_body()) pet_body()->set_attack2_ani();
        shoot();
        return;
    }
    set_idle_ani();
}

void lock_killer::shoot() {
    // The board may have changed since the mark: look again.
    if (!search_target(false)) return;
    // The search has just succeeded, so the owner and the board are known to exist. It may have
    // chosen another box than the marked one.
    stages::game::istage_field& field = owner()->field();
    stages::game::tile::tile_list* board = field.tile_list();
    auto box = board->container_special_tiles()->get_tile(target_x_, target_y_);
    // The kind is copied out first because drop_target() sets it to 0, and the bullet still needs
    // it.
    const std::uint32_t kind = target_type_;
    drop_target();
    if (!box || !field.pet_effect()) return;
    field.pet_effect()->make_bullet(box, logic::util::position(x() + BULLET_OFFSET_X, y()), board->y(), kind);
}

void lock_killer::drop_target() {
    target_type_ = 0;
    target_x_ = -1;
    target_y_ = -1;
}

}  // namespace obj::pet
