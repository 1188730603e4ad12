#pragma once
// Where the equipped cards come into the ready step. The row of the two
// card slots, the equipped cards and their score bonus belong to the
// cards, which this game does not have yet: until they register a maker,
// the step shows the card background alone, no card is equipped and the
// cards add no score bonus.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/display_object.h"
#include "runtime/display/texture_atlas.h"

namespace ui::popups::start_info::ready_item {

class card_row {
public:
    virtual ~card_row() = default;
    // The row's display, placed by the step.
    virtual std::shared_ptr<rt::display_object> view() = 0;
    // Shows the cards in the two equip slots (-1 for an empty slot).
    virtual void refresh(bool in_check_lock) = 0;
    // The hint bubble on the first unlocked empty slot.
    virtual void check_slot_empty() = 0;
    // The equipped cards' score bonus in percent.
    virtual std::uint32_t score_add() const = 0;
};

using card_row_maker = std::function<std::unique_ptr<card_row>(const std::shared_ptr<rt::texture_atlas>& in_atlas)>;

// Set by the cards when they are installed; empty until then.
card_row_maker& card_row_hook();

}  // namespace ui::popups::start_info::ready_item
