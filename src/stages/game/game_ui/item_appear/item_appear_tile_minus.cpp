/*
 * Plays the tile-minus turn as a chain of delayed steps, each scheduling the next through
 * after_step(). From appear_ani(), the banned tile replaces the card after 0.5 s, bursts at 1.0 s
 * and the turn ends at 1.5 s. Without enabled-tile data the turn ends at the first step, and
 * without a tile to burst at the second. step_ holds the pending step and tiles_ the tiles made,
 * and clear() drops both.
 */
#include "stages/game/game_ui/item_appear/item_appear_tile_minus.h"

#include "logic/item/item_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "runtime/anim/juggler.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/item_appear/item_appear_group.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "ui/popups/new_item/item_card.h"

namespace stages::game::game_ui::item_appear {

item_appear_tile_minus::item_appear_tile_minus(item_appear_group& in_owner)
    : item_appear_abstract(in_owner, logic::item::item_enum::ITEM_TILE_MINUS) {}

bool item_appear_tile_minus::appear_ani() {
    after_step(&item_appear_tile_minus::show_ban_tile);
    return true;
}

void item_appear_tile_minus::after_step(void (item_appear_tile_minus::*in_next)()) {
    // The callback captures a plain this, so clear() has to cancel step_ before the item goes
    // away.
    step_ = rt::juggler::main().delayed_call_sec(STEP_SECONDS, [this, in_next] { (this->*in_next)(); });
}

void item_appear_tile_minus::show_ban_tile() {
    if (card()) card()->hide();
    istage_field* field = owner_ ? owner_->stage_field() : nullptr;
    const auto enabled = field ? field->brain().get_enable_tile_count_dic() : std::nullopt;
    if (!enabled) {
        onComplete();
        return;
    }
    const logic::tile::tile_index banned = field->game_data().ban_tile_index();
    for (const auto& [kind, chapters] : *enabled) {
        if (kind != logic::tile::to_number(banned)) continue;
        auto made = obj::tile::logic::tile_generator::getInstance().make_new_tile(banned, *this);
        if (!made) continue;
        // Centred where the card stood.
        if (card()) made->set_position((card()->width() - made->width()) / 2, (card()->height() - made->height()) / 2);
        made->show();
        tiles_.push_back(made);
        ban_tile_ = made;
    }
    after_step(&item_appear_tile_minus::burst_ban_tile);
}

void item_appear_tile_minus::burst_ban_tile() {
    if (!ban_tile_) {
        onComplete();
        return;
    }
    istage_field* field = owner_ ? owner_->stage_field() : nullptr;
    if (auto* effects = field ? field->tile_effect() : nullptr) {
        // The burst plays on the effect layer, over the tile's own place.
        const auto at = effects->global_to_local(ban_tile_->local_to_global({0, 0}));
        const auto banned = ban_tile_->index();
        for (const bool fade : {true, false})
            effects->make_item_using_pos(banned, BURST_BREAK_TYPE, static_cast<int>(at.x), static_cast<int>(at.y),
                                         fade);
    }
    ban_tile_->hide();
    sound::SoundManager::getInstance().play_matching_efect(sound::sound_enum::SOUND_TILE_EXPLOSION_TILE3);
    // The member is named through this class because C++ does not let a derived class form a
    // pointer to a protected base member through the base's name.
    after_step(&item_appear_tile_minus::onComplete);
}

void item_appear_tile_minus::remove_tiles() {
    for (const auto& each : tiles_) {
        each->clear();
        each->remove_from_parent();
    }
    tiles_.clear();
    ban_tile_.reset();
}

bool item_appear_tile_minus::clear() {
    step_.cancel();
    remove_tiles();
    return item_appear_abstract::clear();
}

}  // namespace stages::game::game_ui::item_appear
