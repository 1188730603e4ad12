#pragma once
// One item slot before a run: it shows one offered booster item in one of
// five states (none held, left home, taken along, locked, or no item at
// all), lets the player take a passive item along or leave it home, opens
// the item shop for it, and writes the item's use state for the next run.
// All four views are built once; a state change only picks the visible one.
#include <array>
#include <cstdint>
#include <memory>

#include "logic/item/item_info_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_abstract_gpu.h"

namespace ui::popups::survival_start_info::item::slot {

class btn_slot_gpu : public rt::container {
public:
    static constexpr unsigned TYPE_DONT_HAVE = 0;
    static constexpr unsigned TYPE_UNUSED = 1;
    static constexpr unsigned TYPE_USED = 2;
    static constexpr unsigned TYPE_LOCK = 3;
    static constexpr unsigned TYPE_EMPTY = 4;

    // The textures of the owning bar's atlas; the views know the slot
    // weakly, so a slot is always made shared.
    static std::shared_ptr<btn_slot_gpu> create(std::shared_ptr<rt::texture> in_empty,
                                                std::shared_ptr<rt::texture> in_card,
                                                std::shared_ptr<rt::texture> in_card_use,
                                                std::shared_ptr<rt::texture> in_info,
                                                std::shared_ptr<rt::texture> in_check);
    btn_slot_gpu() = default;

    // No item: the empty picture, every view hidden. True.
    bool reset();
    // False (and reset) for an item the table lacks; otherwise chooses the
    // state, shows it and writes the item's use state.
    bool set_info(std::uint32_t in_item_index, std::uint32_t in_use_type);
    // The state chosen again for the item held; an empty slot stays so.
    bool refresh();
    // The item shop for the slot's item; false when empty or when no shop
    // can open.
    bool buy_item();
    // The player takes the item along / leaves it home.
    bool set_use();
    bool set_unused();
    bool clear();

    // The level of the stage whose first clear opens the item; -1 for none.
    static std::int32_t get_enable_stage_lv(std::uint32_t in_item_index);

    std::uint32_t item_index() const;
    bool is_empty() const;
    std::uint32_t use_type() const { return use_type_; }
    unsigned state() const { return state_; }
    // The view of a state 0 to 3; null for any other.
    std::shared_ptr<item_btn_abstract_gpu> view(unsigned in_state) const;

private:
    void init(std::shared_ptr<rt::texture> in_empty, std::shared_ptr<rt::texture> in_card,
              std::shared_ptr<rt::texture> in_card_use, std::shared_ptr<rt::texture> in_info,
              std::shared_ptr<rt::texture> in_check);
    unsigned choose_state() const;
    void apply_state(unsigned in_state);

    std::array<std::shared_ptr<item_btn_abstract_gpu>, 4> views_;
    std::shared_ptr<rt::image> img_empty_;
    logic::item::item_info_data* info_ = nullptr;
    std::uint32_t use_type_ = 1;
    unsigned state_ = TYPE_EMPTY;
};

}  // namespace ui::popups::survival_start_info::item::slot
