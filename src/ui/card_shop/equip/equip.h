#pragma once
// The card shop's equip panel: its title and two slots, each the mid face
// of the card worn there (an empty face when none) with a lock while the
// slot is not open yet, whose bubble, on a tap, names the stage that opens
// it. A tap on a slot opens the equip popup, locked or not.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/mid/card_frame.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"

namespace ui::card_shop::equip {

class equip : public rt::container {
public:
    using tap_fn = std::function<void()>;
    explicit equip(tap_fn in_tap);
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // Slot 0, slot 1, or both for any other value.
    void refresh(std::int32_t in_slot);
    void clear();

    const std::shared_ptr<card_frame::mid::card_frame>& slot(std::uint32_t in_slot) const { return frames_[in_slot]; }
    const std::shared_ptr<popups::survival_start_info::item::slot::lock_small>& lock(std::uint32_t in_slot) const {
        return locks_[in_slot];
    }

private:
    void refresh_slot(std::uint32_t in_slot);

    tap_fn tap_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::array<std::shared_ptr<card_frame::mid::card_frame>, 2> frames_;
    std::array<std::shared_ptr<popups::survival_start_info::item::slot::lock_small>, 2> locks_;
};

}  // namespace ui::card_shop::equip
