#pragma once
// One slot of the slot-choice popups (7 and 76): the big face of the card
// worn in that slot (the back when none) and a change button under it,
// whose press hands the slot index to the popup.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::card_select_to_equip {

class card_slot : public rt::container {
public:
    using equip_fn = std::function<void(std::int32_t in_slot_index)>;

    card_slot(std::int32_t in_slot_index, equip_fn in_on_equip);
    ~card_slot() override;
    // Builds the pieces; call once owned by a shared_ptr.
    void init();
    // Shows the card the slot holds now; true.
    bool set_info();
    bool clear();

    std::int32_t slot_index() const { return slot_index_; }
    const std::shared_ptr<card_frame::big::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<util::gpu::text_button>& change_button() const { return btn_change_; }

private:
    std::int32_t slot_index_;
    equip_fn on_equip_;
    std::shared_ptr<card_frame::big::card_frame> frame_;
    std::shared_ptr<util::gpu::text_button> btn_change_;
};

}  // namespace ui::popups::card_select_to_equip
