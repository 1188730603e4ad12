#pragma once
// The view of an item taken along: its picture breathes; a passive item
// shows a check mark and a tap on the card leaves it home, an active item
// always goes along and its card does not react.
#include <memory>

#include "ui/popups/survival_start_info/item/slot/item_btn_abstract_gpu.h"
#include "ui/tween/tween_scale_repeat.h"

namespace ui::popups::survival_start_info::item::slot {

class item_btn_used_gpu : public item_btn_abstract_gpu {
public:
    using item_btn_abstract_gpu::item_btn_abstract_gpu;
    void show() override;
    void hide() override;
    bool clear() override;
    const std::shared_ptr<rt::image>& check() const { return img_check_; }
    bool is_breathing() const { return tween_breath_ && tween_breath_->is_playing(); }

protected:
    std::shared_ptr<rt::texture> card_texture() const override { return card_use_; }
    bool is_grey() const override { return false; }
    // Above the check mark as well.
    int picture_order() const override { return 2; }
    void init_view() override;
    void on_click_card() override;
    void apply_info(logic::item::item_info_data& in_info) override;

private:
    std::shared_ptr<rt::image> img_check_;
    std::unique_ptr<ui::tween::tween_scale_repeat> tween_breath_;
    double breath_scale_ = 1;
};

}  // namespace ui::popups::survival_start_info::item::slot
