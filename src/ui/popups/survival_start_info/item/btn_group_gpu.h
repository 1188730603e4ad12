#pragma once
// An item slot bar: a passive row and an active row. The survival start
// information has one passive slot and three active slots; the stage start
// information lays out two rows of three with its own textures. A refresh
// clears every item's choice for the run, then lets each slot of the
// stage's offered items write its own.
#include <cstdint>
#include <memory>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/survival_start_info/item/group/group_active.h"
#include "ui/popups/survival_start_info/item/group/group_passive.h"

namespace ui::popups::survival_start_info::item {

// How many slots each row has, where the rows stand and the slots' textures.
struct bar_layout {
    std::size_t passive_count = 1;
    double passive_x = 11, passive_y = 6;
    std::size_t active_count = 3;
    double active_x = 143, active_y = 6;
    group::slot_look look = {};
};

class btn_group_gpu : public rt::container {
public:
    explicit btn_group_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas, const bar_layout& in_layout = {});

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

    const std::shared_ptr<group::group_passive>& passive() const { return group_passive_; }
    const std::shared_ptr<group::group_active>& active() const { return group_active_; }

private:
    std::shared_ptr<group::group_passive> group_passive_;
    std::shared_ptr<group::group_active> group_active_;
};

}  // namespace ui::popups::survival_start_info::item
