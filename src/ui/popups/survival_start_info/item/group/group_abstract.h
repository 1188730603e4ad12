#pragma once
// A row of item slots for one item type (passive or active): it fills its
// slots from a stage's offered items of its type in table order and pops
// its filled slots in one after another. The survival bar's rows are its
// two kinds; the stage start information's titled rows build on it with
// their own textures and spacing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/stage_data/data/enable_item_data.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"

namespace ui::popups::survival_start_info::item::group {

// The texture names of a bar's slots and how its slots stand in a row.
struct slot_look {
    std::string empty = "empty";
    std::string card = "item_card";
    std::string card_use = "item_card_use";
    std::string info = "btn_info";
    std::string check = "check";
    double first_x = 0;
    double step_x = 131;
};

class group_abstract : public rt::container {
public:
    static constexpr double POP_SECONDS = 0.3;
    static constexpr double POP_STEP_SECONDS = 0.1;

    group_abstract(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::uint32_t in_type, std::size_t in_slot_count,
                   const slot_look& in_look = {});

    bool reset();
    // Fills the slots from the entries of the group's type; false for an
    // empty list.
    bool refresh(const std::vector<logic::stage_data::data::enable_item_data>& in_list);
    // Refreshes the first slot holding the item; false when none does.
    bool refresh_item(std::uint32_t in_item_index);
    // Filled slots to scale 0, ready to pop in. True.
    bool ready_show_ani();
    // Pops the filled slots in from the delay, one every 0.1 s; gives the
    // delay at which the next group may start.
    double show_ani(double in_delay);
    virtual bool clear();

    std::uint32_t type() const { return type_; }
    const std::vector<std::shared_ptr<slot::btn_slot_gpu>>& slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<slot::btn_slot_gpu>> filled() const;

    std::uint32_t type_;
    std::vector<std::shared_ptr<slot::btn_slot_gpu>> slots_;
};

}  // namespace ui::popups::survival_start_info::item::group
