/*
 * Builds a fixed number of slots in a line, deals a stage's entries of one type out to them in
 * order, and runs their pop-in. Filling does not empty slots left over from an earlier list, so
 * reset comes before refresh. The pop-in takes two calls, ready_show_ani to shrink the filled
 * slots and show_ani to grow them.
 */
#include "ui/popups/survival_start_info/item/group/group_abstract.h"

#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "ui/tween/tween_scale_brief.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::group {

namespace {
std::shared_ptr<rt::texture> texture_of(const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}
}  // namespace

group_abstract::group_abstract(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::uint32_t in_type,
                               std::size_t in_slot_count, const slot_look& in_look)
    : type_(in_type) {
    for (std::size_t i = 0; i < in_slot_count; ++i) {
        auto one = slot::btn_slot_gpu::create(texture_of(in_atlas, in_look.empty), texture_of(in_atlas, in_look.card),
                                              texture_of(in_atlas, in_look.card_use), texture_of(in_atlas, in_look.info),
                                              texture_of(in_atlas, in_look.check));
        // With the default look, slots 0, 1 and 2 stand at x 0, 131 and 262.
        one->set_position(in_look.first_x + in_look.step_x * static_cast<double>(i), 0);
        add_child(one);
        slots_.push_back(std::move(one));
    }
}

bool group_abstract::reset() {
    for (const auto& one : slots_) one->reset();
    return true;
}

bool group_abstract::refresh(const std::vector<logic::stage_data::data::enable_item_data>& in_list) {
    if (in_list.empty()) return false;
    auto& items = logic::item::item_info_manager::getInstance();
    std::size_t next = 0;
    for (const auto& entry : in_list) {
        // Only entries of the row's type move the slot count on: for one passive entry followed by
        // two active ones, the active row fills slots 0 and 1.
        if (items.get_type(entry.index()) != type_) continue;
        // Entries past the last slot stay locked for the run; an item the
        // table lacks still takes its slot, which stays empty.
        if (next < slots_.size()) slots_[next]->set_info(entry.index(), entry.use_type());
        ++next;
    }
    return true;
}

bool group_abstract::refresh_item(std::uint32_t in_item_index) {
    for (const auto& one : slots_) {
        if (one->item_index() != in_item_index) continue;
        one->refresh();
        return true;
    }
    return false;
}

std::vector<std::shared_ptr<slot::btn_slot_gpu>> group_abstract::filled() const {
    std::vector<std::shared_ptr<slot::btn_slot_gpu>> list;
    for (const auto& one : slots_)
        if (!one->is_empty()) list.push_back(one);
    return list;
}

bool group_abstract::ready_show_ani() {
    // Empty slots keep their size, since show_ani grows only the filled ones and would leave the
    // others at scale 0.
    for (const auto& one : filled()) one->set_scale(0);
    return true;
}

double group_abstract::show_ani(double in_delay) {
    const auto list = filled();
    ui::tween::tween_scale_brief::object_list objects(list.begin(), list.end());
    ui::tween::tween_scale_brief::play_tween_queue(&objects, POP_SECONDS, in_delay, POP_STEP_SECONDS, 0, 1);
    // Two filled slots and a delay of 0.1 give 0.3. This is when a further slot would start, not
    // when the row has finished: the last pop is still running then.
    return in_delay + POP_STEP_SECONDS * static_cast<double>(list.size());
}

bool group_abstract::clear() {
    // Afterwards the row has no slots, and a refresh would place nothing.
    for (auto& one : slots_) {
        one->clear();
        one->remove_from_parent();
    }
    slots_.clear();
    return true;
}

}  // namespace ui::popups::survival_start_info::item::group
