#pragma once
// The view of a locked item: grey, with a padlock whose bubble says when
// the item opens; it opens by itself once per player.
#include <memory>

#include "ui/popups/survival_start_info/item/slot/item_btn_abstract_gpu.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"

namespace ui::popups::survival_start_info::item::slot {

class item_btn_lock_gpu : public item_btn_abstract_gpu {
public:
    using item_btn_abstract_gpu::item_btn_abstract_gpu;
    void show() override;
    void hide() override;
    bool clear() override;
    const std::shared_ptr<lock_small>& lock() const { return lock_; }

protected:
    bool is_grey() const override { return true; }
    void init_view() override;
    void on_click_card() override {}  // a locked card does not react
    void apply_info(logic::item::item_info_data& in_info) override;

private:
    std::shared_ptr<lock_small> lock_;
};

}  // namespace ui::popups::survival_start_info::item::slot
