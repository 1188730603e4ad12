/*
 * Spreads a stage's offered items over a passive and an active row. A refresh has a fixed order:
 * the item table is validated and its use states reset, both rows are emptied, and only then do
 * the rows fill, so that what the slots write to the item records is not wiped again. Both rows
 * are reached through their shared base, which lets a derived bar hand in rows of its own.
 */
#include "ui/popups/survival_start_info/item/btn_group_gpu.h"

#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item {

namespace {

std::shared_ptr<group::group_abstract> placed(std::shared_ptr<group::group_abstract> in_group, double in_x, double in_y) {
    in_group->set_position(in_x, in_y);
    return in_group;
}

}  // namespace

btn_group_gpu::btn_group_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas)
    : btn_group_gpu(placed(std::make_shared<group::group_passive>(in_atlas, 1), 11, 6),
                    placed(std::make_shared<group::group_active>(in_atlas, 3), 143, 6)) {}

btn_group_gpu::btn_group_gpu(std::shared_ptr<group::group_abstract> in_passive,
                             std::shared_ptr<group::group_abstract> in_active)
    : group_passive_(std::move(in_passive)), group_active_(std::move(in_active)) {
    add_child(group_passive_);
    add_child(group_active_);
}

bool btn_group_gpu::refresh(const logic::stage_data::data::stage_data* in_stage_data) {
    if (!in_stage_data) return false;
    auto& items = logic::item::item_info_manager::getInstance();
    items.validate();
    // Every item is locked for the run; each filled slot then writes its own.
    items.reset_use_state();
    // Emptying comes before the check of the list, so a stage without items does not keep the last
    // stage's slots on show.
    group_passive_->reset();
    group_active_->reset();
    const auto& list = in_stage_data->enable_item_vec();
    if (list.empty()) return false;
    group_active_->refresh(list);
    group_passive_->refresh(list);
    return true;
}

bool btn_group_gpu::refresh_item(std::uint32_t in_item_index) {
    // Any type but TYPE_AUTO goes to the active row; an item no slot holds changes nothing and
    // still gives true.
    if (logic::item::item_enum::TYPE_AUTO == logic::item::item_info_manager::getInstance().get_type(in_item_index))
        group_passive_->refresh_item(in_item_index);
    else
        group_active_->refresh_item(in_item_index);
    return true;
}

bool btn_group_gpu::ready_show_ani() {
    group_passive_->ready_show_ani();
    group_active_->ready_show_ani();
    return true;
}

bool btn_group_gpu::show_ani() {
    if (!visible()) return false;
    // The passive row's result is the active row's starting delay: 0.1 with one passive slot
    // filled, 0 with none.
    group_active_->show_ani(group_passive_->show_ani(0));
    return true;
}

bool btn_group_gpu::clear() {
    for (const auto& group : {group_passive_, group_active_})
        if (group) group->clear();
    group_passive_ = ui::util::gpu::util::clear_sprite(group_passive_);
    group_active_ = ui::util::gpu::util::clear_sprite(group_active_);
    return true;
}

}  // namespace ui::popups::survival_start_info::item
