#pragma once
// The view of a held passive item left home: a tap on the card takes it
// along.
#include <memory>

#include "ui/popups/survival_start_info/item/slot/item_btn_abstract_gpu.h"

namespace ui::popups::survival_start_info::item::slot {

class item_btn_unused_gpu : public item_btn_abstract_gpu {
public:
    using item_btn_abstract_gpu::item_btn_abstract_gpu;

protected:
    bool is_grey() const override { return false; }
    void on_click_card() override;
};

}  // namespace ui::popups::survival_start_info::item::slot
