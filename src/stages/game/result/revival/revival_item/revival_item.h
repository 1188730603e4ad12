#pragma once
// One booster item that a revival can buy along: a card that is locked,
// offered with its price, selected, or marked as already in use (the player
// holds it ready for the next run, so it is neither charged nor bought).
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "runtime/display/texture.h"
#include "ui/tween/tween_scale.h"

namespace ui::popups::survival_start_info::item::slot {
class lock_small;
}
namespace ui::util::gpu {
class button;
}

namespace stages::game::result::revival::revival_item {

class revival_item_list;

class revival_item : public rt::container {
public:
    static constexpr double WIDTH = 123;
    static constexpr double HEIGHT = 141;
    // Each half of the flip, in seconds.
    static constexpr double DURATION = 0.1;

    revival_item(revival_item_list* in_owner, std::uint32_t in_item_index, std::shared_ptr<rt::texture> in_card,
                 std::shared_ptr<rt::texture> in_card_select, std::shared_ptr<rt::texture> in_check);
    ~revival_item() override;

    // Chooses the look from the stage's use type, the unlock rule and what
    // the player holds. True.
    bool refresh(std::uint32_t in_use_type);
    // The locked look. True.
    bool reset();
    bool play_ani();
    bool clear();

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    bool is_select() const;
    bool is_using() const { return is_using_; }
    std::uint32_t item_index() const { return item_index_; }
    std::uint32_t cost() const { return cost_; }

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<ui::popups::survival_start_info::item::slot::lock_small>& lock() const { return lock_; }
    const std::shared_ptr<rt::image>& img_cost_icon() const { return img_cost_icon_; }
    const std::shared_ptr<rt::image>& img_icon() const { return img_icon_; }

private:
    void build();
    void on_click();
    void set_selected_look(bool in_selected);
    void refresh_cost();
    void stop_ani();

    revival_item_list* owner_;
    std::uint32_t item_index_;
    std::uint32_t cost_ = 0;
    bool is_using_ = false;
    std::shared_ptr<rt::texture> card_;
    std::shared_ptr<rt::texture> card_select_;
    std::shared_ptr<rt::texture> check_;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_icon_;
    std::shared_ptr<rt::image> img_check_;
    std::shared_ptr<rt::image> img_cost_icon_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::popups::survival_start_info::item::slot::lock_small> lock_;
    ui::tween::tween_scale flip_;
    bool has_place_ = false;
    double place_x_ = 0, place_y_ = 0;
};

}  // namespace stages::game::result::revival::revival_item
