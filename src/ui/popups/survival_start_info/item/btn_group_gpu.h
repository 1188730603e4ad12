#pragma once
// An item slot bar: a passive row and an active row. The survival start
// information has one passive slot and three active slots; the stage start
// information hands in its own two titled rows of three. A refresh clears
// every item's choice for the run, then lets each slot of the stage's
// offered items write its own.
#include <cstdint>
#include <memory>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/survival_start_info/item/group/group_active.h"
#include "ui/popups/survival_start_info/item/group/group_passive.h"

namespace ui::popups::survival_start_info::item {

class btn_group_gpu : public rt::container {
public:
    // The survival bar: one passive slot at (11, 6), three active at (143, 6).
    explicit btn_group_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // False without a stage or when it offers no items (every slot empty,
    // no item taken into the run).
    bool refresh(const logic::stage_data::data::stage_data* in_stage_data);
    // The slot holding that item shows its state again. True.
    bool refresh_item(std::uint32_t in_item_index);
    bool ready_show_ani();
    // False, doing nothing, while the bar is hidden.
    bool show_ani();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const std::shared_ptr<group::group_abstract>& passive() const { return group_passive_; }
    const std::shared_ptr<group::group_abstract>& active() const { return group_active_; }

protected:
    // A bar of the given rows, already placed; they are added in this order.
    btn_group_gpu(std::shared_ptr<group::group_abstract> in_passive, std::shared_ptr<group::group_abstract> in_active);

private:
    std::shared_ptr<group::group_abstract> group_passive_;
    std::shared_ptr<group::group_abstract> group_active_;
};

}  // namespace ui::popups::survival_start_info::item
