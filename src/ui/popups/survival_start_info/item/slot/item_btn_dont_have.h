#pragma once
// The view of an item the player holds none of: grey, with the gold coin
// when the item is sold for gold; a tap on the card opens the item shop.
#include <memory>

#include "ui/popups/survival_start_info/item/slot/item_btn_abstract_gpu.h"

namespace ui::popups::survival_start_info::item::slot {

class item_btn_dont_have : public item_btn_abstract_gpu {
public:
    using item_btn_abstract_gpu::item_btn_abstract_gpu;
    bool clear() override;
    const std::shared_ptr<rt::image>& gold() const { return img_gold_; }

protected:
    bool is_grey() const override { return true; }
    void init_view() override;
    void on_click_card() override;
    void apply_info(logic::item::item_info_data& in_info) override;

private:
    std::shared_ptr<rt::image> img_gold_;
};

}  // namespace ui::popups::survival_start_info::item::slot
