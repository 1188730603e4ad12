/*
 * Owns the column warnings and decides when one may start. show checks the mode and the column,
 * then creates an item and starts it; update steps the items and drops one that has ended.
 * Removals go through remove_item, which keeps data_ and the display children in step.
 */
#include "stages/game/game_ui/danger/danger_list.h"

#include "logic/help/help_enum.h"
#include "obj/monster/monster_data.h"
#include "obj/monster/monster_enum.h"
#include "stages/game/game_ui/danger/danger_item.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"

namespace stages::game::game_ui::danger {

danger_list::danger_list(istage_field& in_owner) : owner_(&in_owner) {
    set_touchable(false);
    set_visible(false);
}

danger_list::~danger_list() { clear(); }

logic::help::help_type danger_list::convert_monster_type(std::uint32_t in_type) {
    if (obj::monster::monster_enum::TYPE_SICKLE == in_type) return logic::help::help_enum::TYPE_MONSTER_SICKLE;
    return logic::help::help_enum::TYPE_NONE;
}

bool danger_list::show(std::uint32_t in_type, std::uint32_t in_tile_x, const obj::monster::monster_data* in_data,
                       bool in_is_fake) {
    if (!in_data || !is_enable_mode()) return false;
    // One warning a column is what lets remove_item_using_tile_x stop at its first match.
    for (const auto& item : data_)
        if (item->enemy_tile_x() == static_cast<int>(in_tile_x)) return false;
    set_visible(true);
    // Only the sickle kind has a help entry here; the others convert to TYPE_NONE and skip the
    // popup.
    if (const logic::help::help_type help = convert_monster_type(in_type);
        logic::help::help_enum::TYPE_NONE != help && owner_)
        owner_->check_show_help_popup(help, false);
    auto item = std::make_shared<danger_item>(*this, in_type, in_tile_x, *in_data, in_is_fake);
    add_child(item);
    data_.push_back(item);
    // Runs after the item is owned and added, because init takes shared pointers to it.
    item->init();
    return true;
}

bool danger_list::update(double in_dt) {
    if (!visible() || data_.empty()) return false;
    for (std::size_t i = 0; i < data_.size(); ++i)
        if (data_[i]->update(in_dt)) {
            // Erasing shifts the later items down, so the loop ends here. If the second of three
            // warnings ends, the third is not counted down in that frame.
            remove_item(i);
            break;
        }
    return true;
}

bool danger_list::is_enable_mode() const {
    if (!owner_) return false;
    ibrain& brain = owner_->brain();
    return !brain.is_fever_mode() && !brain.is_fastup_mode() && !brain.is_time_stop_mode();
}

bool danger_list::remove_item_using_tile_x(int in_tile_x) {
    for (std::size_t i = 0; i < data_.size(); ++i)
        if (data_[i]->enemy_tile_x() == in_tile_x) {
            remove_item(i);
            return true;
        }
    return false;
}

bool danger_list::hide() {
    if (!visible()) return false;
    remove_all();
    set_visible(false);
    return true;
}

bool danger_list::clear() {
    remove_all();
    // Without an owner is_enable_mode returns false, so show adds nothing from here on.
    owner_ = nullptr;
    return true;
}

void danger_list::remove_item(std::size_t in_index) {
    // This copy keeps the item alive after the erase, for the clear and the detach that follow.
    std::shared_ptr<danger_item> item = data_[in_index];
    data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(in_index));
    item->clear();
    item->remove_from_parent();
}

void danger_list::remove_all() {
    while (!data_.empty()) remove_item(0);
}

}  // namespace stages::game::game_ui::danger
