/*
 * Collects the start items that are in the used state, lays them out and runs their animations one
 * after another. refresh() fills data_ and starts the scale-in, whose last finished tween calls
 * appear_ani() for the first item. From then on an item's onComplete calls appear_ani() again, so
 * appear_ani_index_ walks through data_ until a call finds no item left and sets did_complete_.
 */
#include "stages/game/game_ui/item_appear/item_appear_group.h"

#include "common_lib/image/image_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/item_appear/item_appear_abstract.h"
#include "stages/game/game_ui/item_appear/item_appear_factory.h"
#include "stages/game/istage_field.h"
#include "ui/tween/tween_scale_brief.h"

namespace stages::game::game_ui::item_appear {

namespace {
using logic::item::item_enum;

// The dice and the tile minus change nothing in a survival run.
bool is_skipped_in_survival(std::uint32_t in_index) {
    return item_enum::ITEM_MAGIC_DICE == in_index || item_enum::ITEM_TILE_MINUS == in_index;
}
}  // namespace

item_appear_group::item_appear_group(stages::game::istage_field& in_owner)
    : owner_(&in_owner), factory_(std::make_unique<item_appear_factory>()) {
    if (auto texture = common_lib::image::image_manager::getInstance().get_texture("bg_white", false)) {
        backdrop_ = std::make_shared<rt::image>(texture);
        backdrop_->set_color(0);
        backdrop_->set_alpha(BACKDROP_ALPHA);
        backdrop_->set_width(logic::enums::WIDTH);
        backdrop_->set_height(logic::enums::HEIGHT);
        add_child_at(backdrop_, 0);
    }
    rt::container::set_visible(false);
}

item_appear_group::~item_appear_group() { remove_items(); }

bool item_appear_group::refresh() {
    if (!owner_ || logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set()) return false;
    remove_items();
    const bool survival = owner_->game_data().is_survival_mode();
    for (auto& [index, info] : logic::item::item_info_manager::getInstance().data()) {
        if (item_enum::TYPE_AUTO != info.type() || item_enum::ITEM_THUNDER == index) continue;
        if (item_enum::IS_USED_STATE != info.use_state()) continue;
        // The factory makes a presenter for the tile minus alone and survival skips that item, so
        // a survival run ends with an empty data_ and a false result.
        if (survival && is_skipped_in_survival(index)) continue;
        auto made = factory_->make(*this, index);
        if (!made) continue;
        add_child(made);
        data_.push_back(made);
    }
    if (data_.empty()) return false;
    did_complete_ = false;
    appear_ani_index_ = 0;
    lay_out();
    // The base method is called by name because this class's own set_visible ignores true.
    rt::container::set_visible(true);
    scale_in();
    return true;
}

void item_appear_group::lay_out() {
    const double count = static_cast<double>(data_.size());
    for (std::size_t k = 0; k < data_.size(); ++k) {
        const auto& each = data_[k];
        // Spreads the centres evenly: one item stands at half of WIDTH, two at one third and two
        // thirds.
        const double centre_x = static_cast<double>(k + 1) * logic::enums::WIDTH / (count + 1);
        each->set_position(centre_x - each->width() / 2, (logic::enums::HEIGHT - each->height()) / 2);
    }
}

void item_appear_group::scale_in() {
    const ui::tween::tween_scale_brief::object_list items(data_.begin(), data_.end());
    // data_ must not be empty here; refresh has checked that. The callback holds weak pointers, so
    // a running tween does not keep the group alive through it.
    std::weak_ptr<rt::display_object> last = data_.back();
    std::weak_ptr<item_appear_group> me = self<item_appear_group>();
    ui::tween::tween_scale_brief::play_tween_queue(
        &items, SCALE_IN_SECONDS, 0, SCALE_IN_GAP_SECONDS, 0, 1,
        [me, last](const std::shared_ptr<rt::display_object>& in_done) {
            auto group = me.lock();
            if (group && in_done == last.lock()) group->appear_ani();
        });
}

bool item_appear_group::appear_ani() {
    if (did_complete_) return false;
    if (appear_ani_index_ >= data_.size()) {
        did_complete_ = true;
        return false;
    }
    // The index moves on before the item starts, so the item's onComplete finds the next one. With
    // one item, the first call plays it and the second completes the sequence.
    data_[appear_ani_index_++]->appear_ani();
    return true;
}

void item_appear_group::remove_items() {
    for (const auto& each : data_) {
        // clear() comes first: it cuts the item's pointer back to this group and cancels its
        // pending step before the item is let go.
        each->clear();
        each->remove_from_parent();
    }
    data_.clear();
}

bool item_appear_group::hide() {
    remove_items();
    rt::container::set_visible(false);
    return true;
}

bool item_appear_group::clear() {
    remove_items();
    if (backdrop_) backdrop_->remove_from_parent(true);
    backdrop_.reset();
    factory_.reset();
    // A later refresh() stops at its owner_ test, before it would reach the released factory_.
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui::item_appear
